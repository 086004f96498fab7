/*
 * Shows, hides and slides one button of the main menu's side columns. UpdateButton is the entry
 * point: it refreshes the status, switches the object on or off and lets UpdateX move it between
 * its recorded place and one off the screen.
 */
#include "UI/MainMenuSideButton.h"

#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Tween/Ease.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "UI/AnchorTweens.h"
#include "Utilities/DoTween.h"
#include "Utilities/Strings.h"

void MainMenuSideButton::Awake() {
    if (ui::Button* button = Button.Get()) {
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener([self = engine::Ref<MainMenuSideButton>(this)] {
            if (self) {
                self->OnClick();
            }
        });
    }
    if (Timer) {
        Timer->SetActive(false);
    }
    if (NotificationCircle) {
        NotificationCircle->SetActive(false);
    }
}

void MainMenuSideButton::Init(MainMenuButtonID id) {
    m_ID = id;
    OnInit();
}

// Call this while the button rests in its visible place. Recorded during a slide or while hidden,
// the shifted x would become the new resting place.
void MainMenuSideButton::RecordInitialPosition() {
    if (rectTransform) {
        m_InitialX = rectTransform->anchoredPosition().x;
    }
}

void MainMenuSideButton::UpdateButton(std::int64_t serverTime, bool animated) {
    // The status is updated before the flag and IsHidden are read below.
    UpdateStatus(serverTime);
    gameObject()->SetActive(IsFeatureEnabledAndUnlocked);
    if (Button) {
        Button->SetInteractable(!IsHidden());
    }
    UpdateX(animated);
}

void MainMenuSideButton::UpdateX(bool animated) {
    const bool visible = !IsHidden();
    // An animated call with nothing to change stops here, so repeated updates do not restart the
    // slide. An unanimated call always goes on and snaps into place.
    if (m_IsAtVisiblePosition == visible && animated) {
        return;
    }
    m_IsAtVisiblePosition = visible;
    ui::RectTransform* rect = rectTransform.Get();
    if (rect == nullptr) {
        return;
    }
    const std::string id = "UpdateX." + std::to_string(gameObject()->GetInstanceID());
    auto sequence = DoTween::Sequence(tween::Target(rectTransform), id, TweenComplete::Kill);
    // Both ends are reckoned from the recorded x, not the current one, so an interrupted slide
    // cannot make the button drift.
    auto slide = anchortween::DOAnchorPosX(*rect, visible ? m_InitialX : m_InitialX + OffscreenOffset,
                                           animated ? SlideSeconds : 0.0F);
    slide->SetEase(visible ? tween::Ease::OutCubic : tween::Ease::InCubic);
    sequence->Append(slide);
}

void MainMenuSideButton::UpdateNotificationAmount(
    engine::GameObject* notificationCircle, ui::Text* notificationText,
    const std::function<std::int64_t(std::int64_t)>& getNotificationAmount, std::int64_t serverTime,
    std::int64_t startDate) {
    if (notificationCircle == nullptr) {
        return;
    }
    // Before startDate the amount is 0 without asking the callback: with a start of 100 and a time
    // of 99, the circle is hidden.
    const std::int64_t amount = serverTime >= startDate && getNotificationAmount ? getNotificationAmount(serverTime) : 0;
    if (amount > 0 && notificationText != nullptr) {
        notificationText->SetText(Strings::ToNumberString(amount));
    }
    notificationCircle->SetActive(amount > 0);
}
