#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Engine/EnumNames.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"

namespace ui {
class Button;
class RectTransform;
class Text;
}
class ScreenSizeChangeObserver;

// Why the game cannot go on with this version; its lower_underscore name picks the terms.
enum class ForcedUpdateReason : std::int32_t { UnsupportedVersion = 0, PlayerData = 1 };

constexpr auto EnumTable(ForcedUpdateReason) {
    using R = ForcedUpdateReason;
    return std::to_array<engine::EnumEntry<R>>({{R::UnsupportedVersion, "UnsupportedVersion"},
                                                 {R::PlayerData, "PlayerData"}});
}

// The forced-update screen's info panel: version details, the player's id, support and the store.
class InfoContainer : public engine::Script {
public:
    void Show();
    void Hide();

    engine::Ref<ui::Text> TextContent;
    engine::Ref<ui::Button> CloseButton;
    engine::Ref<ui::Button> Button1;
    engine::Ref<ui::Button> Button2;
    bool DestroyOnlose = false;

protected:
    void Awake() override;

private:
    bool m_IsInitialized = false;
};

// The notice that stops loading when the backend no longer serves this version or the player's data was
// saved by a newer one: texts chosen by the reason and this version, the store button and the info panel.
// Nothing closes it; it keeps filling the screen as the screen turns or its safe area changes.
class ForcedUpdateScreen : public engine::Script {
public:
    ForcedUpdateScreen();
    ~ForcedUpdateScreen() override;

    void Show(ForcedUpdateReason reason);
    void UpdateLayout();
    std::optional<ForcedUpdateReason> Shown() const { return shown_; }

    // "unsupported_version", "player_data".
    static std::string ReasonName(ForcedUpdateReason reason);
    // The term "forced_update_" + the reason's name + suffix.
    static std::string ReasonTerm(ForcedUpdateReason reason, std::string_view suffix = {});
    // The first translation among the message terms of this version, then the reason's own paragraph.
    static std::string Message(ForcedUpdateReason reason);

    engine::Ref<ui::RectTransform> m_Background;
    engine::Ref<ui::Button> m_UpdateButton;
    engine::Ref<ui::Text> m_HeaderText;
    engine::Ref<ui::Text> m_MessageText;
    engine::Ref<ui::Button> InfoButton;
    engine::Ref<InfoContainer> m_InfoContainer;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void ShowInfoText(ForcedUpdateReason reason);

    std::unique_ptr<ScreenSizeChangeObserver> m_ScreenSizeChangeObserver;
    bool m_IsInitialized = false;
    std::optional<ForcedUpdateReason> shown_;
};
