/*
 * Runs the forced-update notice and its info panel. `Show` records the reason, picks the header
 * and message from lists of terms, sets the info text's callback and fits the layout; after that
 * `LateUpdate` watches for size changes and lays out again. `Awake` wires the buttons to the
 * store, the support conversation and the info panel. Both scripts hide themselves in `Awake`
 * unless they were shown or hidden before it, which their initialised flags record.
 */
#include "UI/ForcedUpdateScreen.h"

#include <algorithm>
#include <array>

#include "Data/Player/UserData.h"
#include "GameSetup/ServicesHandler.h"
#include "Platform/Engine/EnumNames.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/Localization.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "PlayFab/AppVersion.h"
#include "PlayFab/PlayFabManager.h"
#include "UI/SafeArea.h"
#include "Utilities/LVDebug.h"
#include "Utilities/Strings.h"
#include "Utilities/TMP_Texts.h"

namespace {

// A missing translation counts as empty, which lets callers go on to their next term.
std::string Translation(std::string_view term) { return loc::Localization::GetTranslation(term).value_or(""); }

// The first of `terms` with a translation; empty when none has one.
template <std::size_t N>
std::string FirstTranslation(const std::array<std::string, N>& terms) {
    for (const std::string& term : terms) {
        if (std::string text = Translation(term); !text.empty()) {
            return text;
        }
    }
    return {};
}

// Clearing the listeners first keeps a button to one action, however often it is wired.
void Replace(ui::Button* button, std::function<void()> action) {
    if (button != nullptr) {
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener(std::move(action));
    }
}

void OpenSupportConversation() {
    if (ServicesHandler* hub = ServicesHandler::Instance()) {
        hub->ShowSupportConversation();
    }
}

// The major, minor and build of the oldest version the backend serves; "?" each while none is known.
std::array<std::string, 3> MinimumParts() {
    std::array<std::string, 3> parts = {"?", "?", "?"};
    const PlayFabManager* manager = PlayFabManager::GetInstance();
    if (manager != nullptr && manager->MinimumAppVersion().has_value()) {
        const AppVersion& minimum = *manager->MinimumAppVersion();
        for (std::size_t part = 0; part < parts.size(); ++part) {
            parts[part] = std::to_string(minimum.parts[part]);
        }
    }
    return parts;
}

// A translation that does not fit its seven arguments shows as it is written.
std::string InfoText(ForcedUpdateReason reason) {
    const std::string format = Translation(ForcedUpdateScreen::ReasonTerm(reason, "_info"));
    const AppVersion& app = AppVersion::Current();
    const std::array<std::string, 3> minimum = MinimumParts();
    const UserData* user = UserData::GetInstance();
    // The arguments are this version's three parts, the minimum's three parts and the player's id,
    // in that order; translations depend on it. Without user data the id is empty.
    try {
        return Strings::Format(format, std::to_string(app.parts[0]), std::to_string(app.parts[1]),
                               std::to_string(app.parts[2]), minimum[0], minimum[1], minimum[2], user != nullptr ? user->PlayFabId : std::string());
    } catch (const engine::text::FormatError& error) {
        LVDebug::LogWarning(LogTag::UI, std::string("The forced update's info cannot be formatted: ") + error.what());
        return format;
    }
}

ui::RectTransform* RectOf(engine::Transform* transform) { return dynamic_cast<ui::RectTransform*>(transform); }

}  // namespace

void InfoContainer::Awake() {
    if (!m_IsInitialized) {
        gameObject()->SetActive(false);
    }
    Replace(CloseButton.Get(), [this] { Hide(); });
}

void InfoContainer::Show() {
    // Set before the object is activated: if that activation runs `Awake`, an unset flag would
    // make it hide the panel again.
    m_IsInitialized = true;
    gameObject()->SetActive(true);
}

void InfoContainer::Hide() {
    m_IsInitialized = true;
    gameObject()->SetActive(false);
    if (DestroyOnlose) {
        engine::Object::Destroy(gameObject());
    }
}

// Defined here because the header only declares `ScreenSizeChangeObserver`, and the `unique_ptr`
// needs the complete type to destroy it.
ForcedUpdateScreen::ForcedUpdateScreen() = default;

ForcedUpdateScreen::~ForcedUpdateScreen() = default;

void ForcedUpdateScreen::Awake() {
    if (!m_IsInitialized) {
        gameObject()->SetActive(false);
    }
    Replace(m_UpdateButton.Get(), [] { ServicesHandler::OpenStore(); });
    Replace(InfoButton.Get(), [this] {
        if (m_InfoContainer) {
            m_InfoContainer->Show();
        }
    });
    if (m_InfoContainer) {
        // Also marks the panel as initialised, so its own `Awake` will not hide it later, after
        // the player has opened it.
        m_InfoContainer->Hide();
        Replace(m_InfoContainer->Button1.Get(), OpenSupportConversation);
        Replace(m_InfoContainer->Button2.Get(), [] { ServicesHandler::OpenStore(); });
    }
}

std::string ForcedUpdateScreen::ReasonName(ForcedUpdateReason reason) {
    return Strings::ToLowercaseUnderscores(engine::EnumName(reason));
}

std::string ForcedUpdateScreen::ReasonTerm(ForcedUpdateReason reason, std::string_view suffix) {
    return "forced_update_" + ReasonName(reason) + std::string(suffix);
}

std::string ForcedUpdateScreen::Message(ForcedUpdateReason reason) {
    const AppVersion& app = AppVersion::Current();
    const std::string major = std::to_string(app.parts[0]);
    // From the most to the least specific: version 2.5.1 tries "forced_update_description_2.5",
    // then "forced_update_description_2", then the plain term.
    const std::array<std::string, 3> terms = {"forced_update_description_" + major + "." + std::to_string(app.parts[1]),
                                              "forced_update_description_" + major, "forced_update_description"};
    return FirstTranslation(terms) + "\n\n" + Translation(ReasonTerm(reason));
}

void ForcedUpdateScreen::Show(ForcedUpdateReason reason) {
    // As in the info panel, this must come before the activation, or `Awake` could hide the notice
    // being shown.
    m_IsInitialized = true;
    shown_ = reason;
    gameObject()->SetActive(true);
    if (m_UpdateButton) {
        m_UpdateButton->gameObject()->SetActive(true);
    }
    // For `PlayerData` this tries "forced_update_header_player_data" before the general header.
    const std::array<std::string, 2> headers = {"forced_update_header_" + ReasonName(reason), "forced_update_header"};
    if (m_HeaderText) {
        m_HeaderText->SetText(FirstTranslation(headers));
    }
    if (m_MessageText) {
        m_MessageText->SetText(Message(reason));
    }
    ShowInfoText(reason);
    UpdateLayout();
}

// The info text follows the language, unlike the header and message, which were translated once.
void ForcedUpdateScreen::ShowInfoText(ForcedUpdateReason reason) {
    if (!m_InfoContainer || !m_InfoContainer->TextContent) {
        return;
    }
    // The callback outlives this call, so it holds the reason by value. It also reads the minimum
    // version and the player's id afresh whenever it runs.
    TMP_Texts::SetTextCallback(*m_InfoContainer->TextContent, [reason] { return InfoText(reason); });
}

// The notice fits the safe area; its background, a square on the longer side of the whole screen, covers the
// screen in either orientation.
void ForcedUpdateScreen::UpdateLayout() {
    ui::RectTransform* own = RectOf(transform());
    const ::SafeArea* safeArea = gameObject()->GetComponentInParent<::SafeArea>(true);
    ui::RectTransform* safe = safeArea != nullptr ? RectOf(safeArea->transform()) : nullptr;
    // The grandparent stands for the whole screen, so the notice has to sit directly under a child
    // of the full-screen holder.
    engine::Transform* parent = transform()->parent();
    ui::RectTransform* full = parent != nullptr ? RectOf(parent->parent()) : nullptr;
    // A zero width or height would be a divisor below. With anything missing the layout stays as
    // it was.
    if (own == nullptr || safe == nullptr || full == nullptr || own->rect().width <= 0.0f ||
        own->rect().height <= 0.0f) {
        return;
    }
    const engine::Rect safeRect = safe->rect();
    const engine::Rect fullRect = full->rect();
    // The smaller ratio keeps the whole notice inside: 1080x1920 in a safe area of 1080x1824 gives
    // min(1, 0.95) = 0.95.
    const float scale = std::min(safeRect.width / own->rect().width, safeRect.height / own->rect().height);
    if (scale <= 0.0f) {
        return;
    }
    own->SetLocalScale({scale, scale, 1.0f});
    if (m_Background) {
        // The background inherits the notice's scale, so sizes are divided by it: on a 1080x1920
        // screen 1920 / 0.95 is about 2021, which shows as 1920 again.
        const float side = std::max(fullRect.width, fullRect.height) / scale;
        m_Background->SetSizeDelta({side, side});
        // Half the height lost to the safe area, again undoing the scale: (1920 - 1824) / 0.95 *
        // 0.5 is about 50.5, or 48 on the screen. The horizontal position is kept.
        m_Background->SetAnchoredPosition(
            {m_Background->anchoredPosition().x, (fullRect.height - safeRect.height) / scale * 0.5f});
    }
}

void ForcedUpdateScreen::LateUpdate() {
    // Made at the first late update and then checked in each one; `Show` does its own layout, so
    // the notice does not wait for a change.
    if (!m_ScreenSizeChangeObserver) {
        m_ScreenSizeChangeObserver = std::make_unique<ScreenSizeChangeObserver>([this] { UpdateLayout(); }, nullptr);
    }
    m_ScreenSizeChangeObserver->Check();
}
