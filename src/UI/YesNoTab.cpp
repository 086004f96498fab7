/*
 * Runs a question dialog from its texts to its answer. Awake wires the buttons, Show stores the
 * callbacks and fills the parts, and the Make methods then strip the dialog down to a message or a
 * notice. Both answers end in Clicked, which locks the input, runs the stored callback and closes
 * the dialog if it still exists. Parts are tested before use, so a layout may leave some unbound.
 */
#include "UI/YesNoTab.h"

#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Localization/Localization.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/InputField.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "UI/UIController.h"
#include "Utilities/GameObjects.h"
#include "Utilities/TMP_Texts.h"

namespace {

// The translation in the current language, right-to-left fixed; nothing for an untranslated term.
std::optional<std::string> Translation(const std::string& term) {
    std::optional<std::string> translation = loc::Localization::GetTranslation(term);
    if (translation && loc::Localization::IsRight2Left()) {
        translation = loc::Localization::ApplyRTLfix(*translation);
    }
    return translation;
}

template <class T>
void SetActive(const engine::Ref<T>& part, bool active) {
    if (part) {
        part->gameObject()->SetActive(active);
    }
}

// Clears the button first, so wiring it again replaces the action instead of running it twice for
// one press.
template <class Press>
void OnlyListener(const engine::Ref<ui::Button>& button, Press press) {
    if (button) {
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener(std::move(press));
    }
}

}  // namespace

void YesNoTab::Awake() {
    // The listeners hold a Ref and test it on each press, as they may be called when the dialog is
    // gone.
    const engine::Ref<YesNoTab> self(this);
    OnlyListener(m_DontShowAgain, [self] {
        if (self && self->m_DontShowAgain) {
            UIController::ToggleButton(*self->m_DontShowAgain);
        }
    });
    OnlyListener(m_Yes, [self] {
        if (self) {
            self->OnYesPressed();
        }
    });
    OnlyListener(m_No, [self] {
        if (self) {
            self->Clicked(self->m_OnNo);
        }
    });
}

void YesNoTab::OnYesPressed() {
    // A wrong text returns before anything is locked, so the player can correct it and press
    // again: with "12345" expected, "1234" does nothing.
    if (m_Inputfield && m_Inputfield->text() != m_ConfirmationText) {
        return;
    }
    // This runs before the answer, which may destroy the dialog and its toggle. Pressing no skips
    // it, even with the toggle on.
    if (m_DontShowAgainCallback && m_DontShowAgain && UIController::IsToggleButtonOn(*m_DontShowAgain)) {
        m_DontShowAgainCallback();
    }
    Clicked(m_OnYes);
}

void YesNoTab::Show(const std::string& header, const std::string& text, std::function<void()> yes,
                    std::function<void()> no, std::function<void()> dontShowAgainCallback) {
    m_OnYes = std::move(yes);
    m_OnNo = std::move(no);
    if (m_Header) {
        if (!header.empty()) {
            m_Header->SetText(Translation(header).value_or(header));
        } else if (!text.empty()) {
            // With no header, a body term "UI/quit" looks up "UI/quit_header"; if that has no
            // translation, the header keeps the text it had.
            if (const auto derived = Translation(text + "_header")) {
                m_Header->SetText(*derived);
            }
        }
    }
    if (m_DontShowAgain) {
        SetActive(m_DontShowAgain, static_cast<bool>(dontShowAgainCallback));
        if (dontShowAgainCallback) {
            m_DontShowAgainCallback = std::move(dontShowAgainCallback);
            if (m_Background) {
                const engine::Vector2 size = m_Background->sizeDelta();
                // The extra height makes room for the toggle: a panel 560 high becomes 690.
                m_Background->SetSizeDelta({size.x, size.y + kToggleHeight});
            }
        }
    }
    if (m_Text) {
        m_Text->SetText(Translation(text).value_or(text));
    }
    // Activated last, so the dialog appears with its texts, toggle and size already set.
    gameObject()->SetActive(true);
}

void YesNoTab::MakeMessageTab() {
    SetActive(m_No, false);
    if (m_Yes) {
        // Only x changes: the button moves to the middle and keeps its height and depth.
        const engine::Vector3 at = m_Yes->transform()->localPosition();
        m_Yes->transform()->SetLocalPosition({0.0F, at.y, at.z});
    }
    SetYesLabelTerm("UI/button_ok");
    SetActive(m_DontShowAgain, false);
}

void YesNoTab::MakeBlockingTab() {
    SetActive(m_Yes, false);
    SetActive(m_No, false);
    SetActive(m_DontShowAgain, false);
}

void YesNoTab::HideDontShowAgain() { SetActive(m_DontShowAgain, false); }

void YesNoTab::SetText(const std::string& localizedText) {
    if (m_Text) {
        m_Text->SetText(localizedText);
    }
}

void YesNoTab::SetYesLabelTerm(const std::string& term) {
    if (m_YesLabel) {
        TMP_Texts::SetTermCallback(*m_YesLabel, term);
    }
}

void YesNoTab::SetNoLabelTerm(const std::string& term) {
    if (m_NoLabel) {
        TMP_Texts::SetTermCallback(*m_NoLabel, term);
    }
}

void YesNoTab::SetInteractable(bool interactable) {
    for (ui::Button* button : {m_Yes.Get(), m_No.Get(), m_DontShowAgain.Get()}) {
        if (button != nullptr) {
            button->SetInteractable(interactable);
        }
    }
    if (m_Inputfield) {
        m_Inputfield->SetInteractable(interactable);
    }
}

void YesNoTab::ReenableButtons() { SetInteractable(true); }

void YesNoTab::Clicked(const std::function<void()>& func) {
    SetInteractable(false);
    // `func` may refer to m_OnYes or m_OnNo, which the answer can overwrite or destroy while it
    // runs, hence the copy below; this Ref tells afterwards whether the dialog survived.
    const engine::Ref<YesNoTab> self(this);
    // The answer may close or replace this dialog itself.
    const std::function<void()> answer = func;
    if (answer) {
        answer();
    }
    // The flag is read after the answer, so the answer can still decide to keep the dialog open.
    // It then stays locked until ReenableButtons.
    if (self && self->CloseOnButtonClick) {
        self->Close();
    }
}

void YesNoTab::Close() { GameObjects::Destroy(gameObject()); }
