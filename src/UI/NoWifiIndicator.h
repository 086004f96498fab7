#pragma once

#include <cstdint>
#include <vector>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"

namespace ui {
class Image;
class Sprite;
}  // namespace ui

// The small no-connection icon of the UI hub: shown while the request queue retries a call, blinking at every
// failed attempt.
class NoWifiIndicator : public engine::Script {
public:
    engine::Ref<ui::Image> m_Glow;
    engine::Ref<ui::Image> m_WifiIcon;
    engine::Ref<ui::Image> m_AlertIcon;
    std::vector<ui::Sprite*> m_AnimationSprites;

    // Activates or deactivates the icon's object.
    void Show(bool visible);
    // Flashes the wifi image red three times.
    void Blink();
    std::int32_t BlinkCount() const { return blinkCount_; }

private:
    std::int32_t blinkCount_ = 0;
};
