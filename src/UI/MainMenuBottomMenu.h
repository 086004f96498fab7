#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"
#include "UI/MainMenuConfig.h"

class NotificationCircle;
namespace engine {
class GameObject;
class Material;
class Transform;
}  // namespace engine
namespace ui {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace ui

class MainMenuBottomMenu;

// One tab of the main menu's bottom row: greyed and refusing while its feature is locked (a press tells at
// which XP level it unlocks), with a count badge and its glow.
class MainMenuTabButton : public engine::Script {
public:
    // The pressed colour of an accessible tab; a locked tab does not darken when pressed.
    static constexpr engine::Color PressedColor{200.0F / 255.0F, 200.0F / 255.0F, 200.0F / 255.0F, 1.0F};
    // How a locked tab and its icon are drawn, where the material's grey does not reach.
    static constexpr engine::Color LockedTint{0.33F, 0.38F, 0.40F, 1.0F};

    engine::Ref<ui::RectTransform> rectTransform;
    engine::Ref<ui::Button> Button;
    engine::Ref<ui::Image> Icon;
    engine::Ref<ui::Text> Label;
    engine::Ref<::NotificationCircle> m_Notification;
    engine::Ref<engine::GameObject> m_NotificationGlow;
    // Shown while the tab is locked: what a player reading the screen in words sees of the grey.
    engine::Ref<engine::GameObject> m_LockedMark;

    MainMenuButtonID ID = MainMenuButtonID::None;
    engine::Ref<MainMenuBottomMenu> Menu;
    bool Accessible = false;

    void Init(MainMenuBottomMenu& menu, MainMenuButtonID id);
    void InitNotificationValueSource(int offset);
    void UpdateState();
    void SetEnabledActive(bool active);
    void UpdateNotification();
    void OnClick();
    // The XP level at which the locked tab opens; none when no level of the XP table gives its feature.
    std::string UnlockLevelText() const;

protected:
    void Awake() override;

private:
    void ShowNotAccessibleFloater() const;
    void OpenFeature();

    std::shared_ptr<engine::Material> m_BluepiaMaterial;
    // The tab's own colour, which it takes back once it opens.
    engine::Color m_FaceColor = engine::Color::white();
};

// The row of tabs along the bottom of the main menu, in the order the configuration's "bottom" lists them.
class MainMenuBottomMenu : public engine::Script {
public:
    engine::Ref<MainMenuTabButton> MainMenuTabButtonPrefab;
    engine::Ref<ui::RectTransform> ButtonsParent;
    engine::Ref<ui::CanvasGroup> Group;

    // Builds the tabs of the configuration once; nothing once there is any.
    void CreateButtons(const std::vector<std::string>& bottom);
    // A row of its own under `parent`, placed, sized and coloured as this one, with the same tabs in the same
    // order: what another screen shows to point at a tab while the menu is away.
    MainMenuBottomMenu* MakeCopy(engine::Transform& parent) const;
    MainMenuTabButton* Get(MainMenuButtonID id) const;
    bool AnyAccessible() const;
    const std::vector<engine::Ref<MainMenuTabButton>>& Buttons() const { return m_Buttons; }
    void UpdateUI();
    // The tabs share the parent's width equally, the row centred on it.
    void UpdateLayout();
    void UpdateNotificationsOnButtons();

protected:
    void OnDestroy() override;

private:
    std::vector<engine::Ref<MainMenuTabButton>> m_Buttons;
    std::int32_t m_SafeAreaToken = 0;
};
