/*
 * Switches a label between its own font and a dyslexia-friendly face by font name. The loaded
 * assets sit in shared state, while each switcher remembers its label's original font and the face
 * chosen for it.
 */
#include "UI/FontSwitcher.h"

#include "Platform/Assets/DataAssets.h"
#include "Platform/Engine/StaticState.h"
#include "Platform/UI/Text.h"
#include "UI/SettingsController.h"
#include "Utilities/LVAddressables.h"
#include "Utilities/Strings.h"

namespace {

struct DyslexicFonts {
    engine::Ref<assets::Font> regular;
    engine::Ref<assets::Font> bold;
};

DyslexicFonts& Fonts() { return engine::StaticState::Fresh<DyslexicFonts>(); }

// Loaded the first time a switcher needs it; the face's name, or nothing when the asset is missing.
std::string FaceOf(engine::Ref<assets::Font>& font, const char* address) {
    if (!font) {
        font = LVAddressables::LoadAssetObject<assets::Font>(address, false);
    }
    return font ? font->name() : std::string();
}

}  // namespace

void FontSwitcher::UpdateFont() {
    ui::Text* label = GetComponent<ui::Text>();
    if (label == nullptr) {
        return;
    }
    // Read once, before the first `SetFont`; a later read could return the dyslexic face and lose
    // the original.
    if (!m_SawOriginal) {
        m_SawOriginal = true;
        m_OriginalFont = label->font();
    }
    if (!SettingsController::DyslexiaMode()) {
        label->SetFont(m_OriginalFont);
        return;
    }
    // Stays empty after a failed load, so the next update tries again. "Title-BOLD" picks the bold
    // face.
    if (m_DyslexicFont.empty()) {
        const bool bold = Strings::ToLowercase(m_OriginalFont).find("bold") != std::string::npos;
        m_DyslexicFont = bold ? FaceOf(Fonts().bold, m_DyslexicBoldAddress)
                              : FaceOf(Fonts().regular, m_DyslexicRegularAddress);
    }
    label->SetFont(m_DyslexicFont.empty() ? m_OriginalFont : m_DyslexicFont);
}
