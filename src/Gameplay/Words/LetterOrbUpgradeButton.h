#pragma once

#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"
#include "Platform/Tween/Tween.h"

namespace ui {
class Button;
class CanvasGroup;
class Image;
}  // namespace ui

// The small upgrade widget of a letter orb (LetterOrbNodes.h), a button with an arrow, shown while the letter
// has letter-power upgrades to do.
class LetterOrbUpgradeButton : public engine::Script {
public:
    static constexpr float kFadeTime = 0.3f;
    static constexpr float kArrowRise = 50.0f;
    static constexpr float kArrowTime = 0.2f;

    engine::Ref<ui::Button> Button;
    engine::Ref<ui::Image> Arrow;
    engine::Ref<ui::CanvasGroup> CanvasGroup;

    // Shows the widget with its arrow rising into place, or fades a shown widget out and hides it.
    void SetUpgradeActive(bool active);
    // The arrow rises and fades out; the orb puts it into its purchase sequence.
    tween::TweenPtr OnPurchaseAnimation();
    engine::Vector2 ArrowPosition() const { return m_ArrowPosition; }

private:
    // The arrow's resting place; (0, 0) until first shown.
    engine::Vector2 m_ArrowPosition;

    void Show();
    void Hide();
};
