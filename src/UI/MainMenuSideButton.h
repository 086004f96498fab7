#pragma once

#include <cstdint>
#include <functional>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"
#include "UI/MainMenuConfig.h"

class IDItem;
namespace engine {
class GameObject;
}
namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui

// A button of the main menu's side columns (and the in-level piggy bank): its id, whether the feature behind
// it is on, a slide off screen to the left while it is hidden, its click, an optional timer and count badge.
// The features derive from it and answer the virtual operations.
class MainMenuSideButton : public engine::Script {
public:
    // How far left of its place a hidden button parks.
    static constexpr float OffscreenOffset = -270.0F;
    static constexpr float SlideSeconds = 0.4F;

    engine::Ref<ui::RectTransform> rectTransform;
    engine::Ref<ui::Button> Button;
    engine::Ref<ui::Image> Background;
    engine::Ref<ui::Image> Icon;
    engine::Ref<engine::GameObject> Timer;
    engine::Ref<ui::Text> TimerLabel;
    engine::Ref<engine::GameObject> NotificationCircle;
    engine::Ref<ui::Text> NotificationText;

    MainMenuButtonID ID() const { return m_ID; }
    bool IsFeatureEnabledAndUnlocked = true;

    virtual bool IsHidden() const { return false; }
    virtual void OnInit() {}
    virtual void OnClick() {}
    // The right column hands each button its item (an event track or a shop widget).
    virtual void ConfigureForItem(const IDItem* /*item*/) {}
    virtual std::int64_t GetNotificationAmount(std::int64_t /*serverTime*/) { return 0; }
    // The subclass's state (timers, unlock) before each placement.
    virtual void UpdateStatus(std::int64_t /*serverTime*/) {}

    void Init(MainMenuButtonID id);
    // The place the button returns to is where it stands now (a button placed in a scene, not in a column).
    void RecordInitialPosition();
    void UpdateButton(std::int64_t serverTime, bool animated);
    void UpdateX(bool animated);
    bool IsAtVisiblePosition() const { return m_IsAtVisiblePosition; }

    // Shows the amount on the badge ("1 500", groups joined by a hair space) once `serverTime` has reached
    // `startDate` and the amount is above 0; hides the badge otherwise.
    static void UpdateNotificationAmount(engine::GameObject* notificationCircle, ui::Text* notificationText,
                                         const std::function<std::int64_t(std::int64_t)>& getNotificationAmount,
                                         std::int64_t serverTime, std::int64_t startDate);

protected:
    void Awake() override;

private:
    MainMenuButtonID m_ID = MainMenuButtonID::None;
    float m_InitialX = 0.0F;
    bool m_IsAtVisiblePosition = true;
};
