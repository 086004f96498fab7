#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"

namespace ui {
class Image;
class Sprite;
}  // namespace ui

// The small no-connection icon of the UI hub: shown while the request queue retries a call, blinking at every
// failed attempt. While it lives its glow turns and breathes, its alert flashes and its wifi image cycles.
class NoWifiIndicator : public engine::Script {
public:
    static constexpr float GlowTurnSeconds = 20.0f;
    static constexpr float GlowBreathSeconds = 4.5f;
    static constexpr float AlertHiddenSeconds = 1.6f;
    static constexpr float AlertShownSeconds = 0.6f;
    static constexpr float WifiCycleSeconds = 2.2f;
    static constexpr const char* AlertSequenceId = "NoWifiIndicator";

    engine::Ref<ui::Image> m_Glow;
    engine::Ref<ui::Image> m_WifiIcon;
    engine::Ref<ui::Image> m_AlertIcon;
    std::vector<ui::Sprite*> m_AnimationSprites;

    // Activates or deactivates the icon's object.
    void Show(bool visible);
    // Flashes the wifi image red three times.
    void Blink();
    std::int32_t BlinkCount() const { return blinkCount_; }
    // The sprite of the wifi image's cycle at its progress f in [0, 1]: index floor((count + 1) * f), clamped to
    // the last one.
    static std::size_t CycleIndex(std::size_t count, float progress);

protected:
    void Awake() override;

private:
    void StartGlow();
    void StartAlertFlash();
    void StartWifiCycle();

    std::int32_t blinkCount_ = 0;
};
