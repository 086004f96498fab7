/*
 * Plays a short flash on the image and rectangle of its own object. Awake finds both and hides
 * them; Show goes back to that hidden pose and builds one tween sequence from there. If either
 * part is missing, Show does nothing more.
 */
#include "UI/SparkleHighlight.h"

#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/UITweens.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Utilities/DoTween.h"

namespace {

constexpr float kGrowSeconds = 0.3f;
constexpr float kTurnSeconds = 0.7f;
constexpr float kTurnDegrees = 180;
constexpr float kPunch = 0.5f;
constexpr float kPunchSeconds = 0.3f;
constexpr float kShrinkSeconds = 0.2f;

}  // namespace

void SparkleHighlight::Awake() {
    m_Transform = gameObject()->GetComponent<ui::RectTransform>();
    m_Image = gameObject()->GetComponent<ui::Image>();
    Hide();
}

void SparkleHighlight::Hide() {
    if (ui::Image* image = m_Image.Get()) {
        const engine::Color c = image->color();
        // Only alpha changes, so the fade in Show brings back the image's own tint.
        image->SetColor({c.r, c.g, c.b, 0});
    }
    if (ui::RectTransform* rect = m_Transform.Get()) {
        rect->SetLocalScale({0, 0, 0});
        rect->SetLocalEulerAngles({0, 0, 0});
    }
}

void SparkleHighlight::Show() {
    // A flash started during another one begins again from zero scale, angle and alpha.
    Hide();
    ui::Image* image = m_Image.Get();
    ui::RectTransform* rect = m_Transform.Get();
    if (image == nullptr || rect == nullptr) {
        return;
    }
    // The instance id in the name keeps sparkles shown together from sharing one sequence name.
    auto flash = DoTween::Sequence(this, "SparkleHighlight.Show." + std::to_string(GetInstanceID()),
                                   TweenComplete::Kill);
    auto fade = tween::DOFade(*image, 1, kGrowSeconds);
    fade->SetEase(tween::Ease::Linear);
    auto turn = tween::DOLocalRotate(*rect, {0, 0, kTurnDegrees}, kTurnSeconds, tween::RotateMode::FastBeyond360);
    turn->SetEase(tween::Ease::Linear);
    auto grow = tween::DOScale(*rect, 1.0f, kGrowSeconds);
    grow->SetEase(tween::Ease::OutCubic);
    auto punch = tween::DOPunchScale(*rect, {kPunch, kPunch, kPunch}, kPunchSeconds, 10, 1);
    punch->SetEase(tween::Ease::Linear);
    auto shrink = tween::DOScale(*rect, 0.0f, kShrinkSeconds);
    shrink->SetEase(tween::Ease::InCubic);
    // Fade, turn and grow start at 0; the turn is longest and ends at 0.7 s, where the punch
    // starts. The shrink follows the punch, from 1.0 to 1.2 s, which kFlashSeconds has to match.
    // Alpha ends at 1, so it is the zero scale that hides the sparkle.
    flash->Append(fade).Join(turn).Join(grow).Insert(kTurnSeconds, punch).Append(shrink);
}
