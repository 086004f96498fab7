#include "Gameplay/Level/LevelSideButton.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/UI/RectTransform.h"
#include "Utilities/DoTween.h"

ui::RectTransform& LevelSideButton::Rect() const { return *gameObject()->GetComponent<ui::RectTransform>(); }

float LevelSideButton::X() const { return Rect().anchoredPosition().x; }

void LevelSideButton::SetX(float x) {
    auto position = Rect().anchoredPosition();
    position.x = x;
    Rect().SetAnchoredPosition(position);
}

tween::TweenPtr LevelSideButton::SlideTo(float x, float duration, bool easeIn, std::function<void()> arrived) {
    auto slide = DoTween::DOUpdate(this, X(), x, duration, [this](float value) { SetX(value); });
    slide->SetEase(easeIn ? tween::Ease::InSine : tween::Ease::OutSine);
    if (arrived) {
        slide->OnComplete(std::move(arrived));
    }
    return slide;
}

bool LevelSideButton::IsActive() const { return gameObject()->activeInHierarchy(); }

void LevelSideButton::SetActive(bool active) { gameObject()->SetActive(active); }
