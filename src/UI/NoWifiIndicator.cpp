#include "UI/NoWifiIndicator.h"

#include <cstdint>

#include "Platform/Engine/GameObject.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/UITweens.h"
#include "Platform/UI/Image.h"

void NoWifiIndicator::Show(bool visible) { gameObject()->SetActive(visible); }

// Each flash goes to red and back in 0.1 s each way.
void NoWifiIndicator::Blink() {
    ++blinkCount_;
    if (!m_WifiIcon) {
        return;
    }
    constexpr int kFlashes = 3;
    m_WifiIcon->SetColor(engine::Color::white());
    auto blink = tween::DOColor(*m_WifiIcon, engine::Color::red(), 0.1f);
    blink->SetLoops(kFlashes * 2, tween::LoopType::Yoyo);
    blink->SetEase(tween::Ease::InOutSine);
    blink->SetId("BlinkColor");
}
