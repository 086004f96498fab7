/*
 * Shows, hides and animates the upgrade widget of one orb. The button's object is switched on
 * before the fade in and off only after the fade out, while the arrow has its own fade and
 * movement on top of the group's. The arrow's resting place, kept in m_ArrowPosition, is the point
 * from which both its entrance and its purchase animation are measured.
 */
#include "Gameplay/Words/LetterOrbUpgradeButton.h"

#include <fmt/format.h>

#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/UITweens.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Utilities/DoTween.h"

void LetterOrbUpgradeButton::SetUpgradeActive(bool active) {
    if (active) {
        Show();
    } else {
        Hide();
    }
}

void LetterOrbUpgradeButton::Show() {
    ui::Button* button = Button.Get();
    if (button == nullptr) {
        return;
    }
    button->SetInteractable(true);
    button->gameObject()->SetActive(true);
    if (ui::CanvasGroup* group = CanvasGroup.Get()) {
        DoTween::DoFade(group, 1.0f, kFadeTime);
    }
    ui::Image* arrow = Arrow.Get();
    if (arrow == nullptr) {
        return;
    }
    // Hide and the purchase animation take the arrow's own alpha to 0, so fading in the group
    // alone would not bring it back.
    DoTween::DoFade(arrow, 1.0f, kFadeTime);
    ui::RectTransform* rect = arrow->rectTransform();
    if (m_ArrowPosition == engine::Vector2::zero()) {
        m_ArrowPosition = rect->anchoredPosition();
    }
    // The arrow starts 50 units low: with a resting y of 10 it climbs from -40 to 10.
    rect->SetAnchoredPosition({m_ArrowPosition.x, m_ArrowPosition.y - kArrowRise});
    tween::DOAnchorPos(*rect, m_ArrowPosition, kArrowTime)->SetEase(tween::Ease::OutCubic);
}

void LetterOrbUpgradeButton::Hide() {
    ui::Button* button = Button.Get();
    if (button == nullptr || !button->gameObject()->activeInHierarchy()) {
        return;
    }
    // The instance ID in the name keeps the sequences of different orbs apart.
    auto sequence = DoTween::Sequence(this, fmt::format("LetterOrb.SetUpgradeActive.{0}", GetInstanceID()));
    if (ui::Image* arrow = Arrow.Get()) {
        sequence->Join(DoTween::DoFade(arrow, 0.0f, kFadeTime));
    }
    if (ui::CanvasGroup* group = CanvasGroup.Get()) {
        sequence->Join(DoTween::DoFade(group, 0.0f, kFadeTime));
    }
    // Appended after the joined fades, so the object goes inactive once they end. The reference is
    // resolved again then, as the button may be gone.
    sequence->AppendCallback(this, [button = Button] {
        if (ui::Button* live = button.Get()) {
            live->gameObject()->SetActive(false);
        }
    });
}

tween::TweenPtr LetterOrbUpgradeButton::OnPurchaseAnimation() {
    auto sequence = tween::NewSequence();
    if (ui::Image* arrow = Arrow.Get()) {
        ui::RectTransform* rect = arrow->rectTransform();
        // The height counts from the resting place, not from where the arrow is now; the rise and
        // the fade follow each other, 0.4 seconds in all. Without an arrow the caller gets an
        // empty sequence.
        const engine::Vector2 raised{rect->anchoredPosition().x, m_ArrowPosition.y + kArrowRise};
        auto rise = tween::DOAnchorPos(*rect, raised, kArrowTime);
        rise->SetEase(tween::Ease::InCubic);
        sequence->Append(rise);
        sequence->Append(DoTween::DoFade(arrow, 0.0f, kArrowTime));
    }
    return sequence;
}
