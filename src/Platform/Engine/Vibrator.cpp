/*
 * Records vibrations in a list instead of driving hardware. The list and the device kind live in
 * one resettable state, so a static reset empties the list and turns effects on again.
 */
#include "Platform/Engine/Vibrator.h"

#include <algorithm>

#include "Platform/Engine/StaticState.h"

namespace engine {
namespace {

struct VibratorState {
    bool hasEffects = true;
    std::vector<Vibrator::Vibration> vibrations;
};

VibratorState& State() {
    return StaticState::Fresh<VibratorState>();
}

}  // namespace

bool Vibrator::HasVibrationEffects() { return State().hasEffects; }
void Vibrator::SetHasVibrationEffects(bool has) { State().hasEffects = has; }

void Vibrator::VibrateOneShot(std::int64_t milliseconds, int amplitude) {
    if (State().hasEffects) {
        // An amplitude of 0 is stored as 1 and 300 as 255, so a one-shot never looks like a plain
        // vibration, which is stored with 0.
        State().vibrations.push_back({milliseconds, std::clamp(amplitude, 1, 255)});
    }
}

void Vibrator::Vibrate(std::int64_t milliseconds) { State().vibrations.push_back({milliseconds, 0}); }

const std::vector<Vibrator::Vibration>& Vibrator::Vibrations() { return State().vibrations; }

}  // namespace engine
