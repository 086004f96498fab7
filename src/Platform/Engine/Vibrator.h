#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// The device's vibrator. Devices with vibration effects take one-shot effects (duration and amplitude
// 1..255); older ones only a plain timed vibration. Every vibration is recorded.
class Vibrator {
public:
    struct Vibration {
        std::int64_t milliseconds = 0;
        int amplitude = 0;  // 0 for a plain timed vibration
        friend bool operator==(const Vibration&, const Vibration&) = default;
    };

    static bool HasVibrationEffects();
    // What the device offers; tests pick the older kind this way.
    static void SetHasVibrationEffects(bool has);
    // Ignored (and not recorded) on a device without vibration effects.
    static void VibrateOneShot(std::int64_t milliseconds, int amplitude);
    static void Vibrate(std::int64_t milliseconds);
    static const std::vector<Vibration>& Vibrations();
};

}  // namespace engine
