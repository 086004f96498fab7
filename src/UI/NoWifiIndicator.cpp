/*
 * Runs the icon's animations: three endless ones started in Awake for the glow, the alert mark and
 * the wifi image, and a short red flash at each Blink. They don't depend on one another, and each
 * is left out when its image is missing.
 */
#include "UI/NoWifiIndicator.h"

#include <algorithm>
#include <cstdint>

#include "Platform/Engine/GameObject.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/UITweens.h"
#include "Platform/UI/Image.h"
#include "Utilities/DoTween.h"

void NoWifiIndicator::Show(bool visible) { gameObject()->SetActive(visible); }

// The image references and the sprite list must be filled before this runs, since each start
// method checks them just once.
void NoWifiIndicator::Awake() {
    StartGlow();
    StartAlertFlash();
    StartWifiCycle();
}

// A clockwise turn every 20 s, and a breath between 0.4 and 0.6 alpha, both for ever.
void NoWifiIndicator::StartGlow() {
    ui::Image* glow = m_Glow.Get();
    if (glow == nullptr) {
        return;
    }
    // FastBeyond360 makes the full circle count as a turn; by the shortest way -360 degrees equals
    // the starting angle. Linear easing hides the seam between rounds.
    auto turn = tween::DOLocalRotate(*glow->transform(), {0.0f, 0.0f, -360.0f}, GlowTurnSeconds,
                                     tween::RotateMode::FastBeyond360);
    turn->SetEase(tween::Ease::Linear);
    turn->SetLoops(-1, tween::LoopType::Restart);
    // The fade starts from the current alpha, so 0.4 is set first. Each way takes 4.5 s, a whole
    // breath 9 s.
    engine::Color faint = glow->color();
    faint.a = 0.4f;
    glow->SetColor(faint);
    auto breath = tween::DOFade(*glow, 0.6f, GlowBreathSeconds);
    breath->SetLoops(-1, tween::LoopType::Yoyo);
}

void NoWifiIndicator::StartAlertFlash() {
    ui::Image* alert = m_AlertIcon.Get();
    if (alert == nullptr) {
        return;
    }
    const auto setAlpha = [icon = engine::Ref<ui::Image>(alert)](float alpha) {
        return [icon, alpha] {
            if (icon) {
                engine::Color color = icon->color();
                color.a = alpha;
                icon->SetColor(color);
            }
        };
    };
    // One round lasts 1.6 + 0.6 = 2.2 s, the same as a round of the wifi image.
    tween::SequencePtr flash = DoTween::Sequence(this, AlertSequenceId);
    flash->AppendCallback(this, setAlpha(0.0f));
    flash->AppendInterval(AlertHiddenSeconds);
    flash->AppendCallback(this, setAlpha(1.0f));
    flash->AppendInterval(AlertShownSeconds);
    flash->SetLoops(-1);
}

std::size_t NoWifiIndicator::CycleIndex(std::size_t count, float progress) {
    if (count == 0) {
        return 0;
    }
    // With 3 sprites, progress 0.3 gives 4 * 0.3 = 1.2, so index 1. From 0.75 on the result is 3
    // or more and is cut to 2, so the last sprite holds for half the round.
    const auto index = static_cast<std::size_t>(static_cast<float>(count + 1) * std::clamp(progress, 0.0f, 1.0f));
    return std::min(index, count - 1);
}

void NoWifiIndicator::StartWifiCycle() {
    if (!m_WifiIcon || m_AnimationSprites.empty()) {
        return;
    }
    auto cycle = DoTween::DOUpdate(this, 0.0f, 1.0f, WifiCycleSeconds, [this](float progress) {
        if (m_WifiIcon) {
            m_WifiIcon->SetSprite(m_AnimationSprites[CycleIndex(m_AnimationSprites.size(), progress)]);
        }
    });
    cycle->SetEase(tween::Ease::Linear);
    cycle->SetLoops(-1, tween::LoopType::Restart);
}

// Each flash goes to red and back in 0.1 s each way.
void NoWifiIndicator::Blink() {
    ++blinkCount_;
    if (!m_WifiIcon) {
        return;
    }
    constexpr int kFlashes = 3;
    // Starting from white makes white the colour the yoyo returns to; six legs, an even number,
    // end there after 0.6 s.
    m_WifiIcon->SetColor(engine::Color::white());
    auto blink = tween::DOColor(*m_WifiIcon, engine::Color::red(), 0.1f);
    blink->SetLoops(kFlashes * 2, tween::LoopType::Yoyo);
    blink->SetEase(tween::Ease::InOutSine);
    blink->SetId("BlinkColor");
}
