/*
 * Plays a short pop unless vibration is switched off, choosing the call by what the device
 * supports.
 */
#include "Utilities/Vibration.h"

#include "Platform/Engine/StaticState.h"
#include "Platform/Engine/Vibrator.h"

namespace {

// Registers a callback that puts the switch back to its initial value, on.
const bool g_registered = engine::StaticState::Register([] { Vibration::m_DoVibration = true; });

}  // namespace

void Vibration::Init() { s_HasVibrationEffects = engine::Vibrator::HasVibrationEffects(); }

void Vibration::VibratePop() {
    if (!m_DoVibration) {
        return;
    }
    Init();
    if (s_HasVibrationEffects) {
        engine::Vibrator::VibrateOneShot(30, 50);
    } else {
        engine::Vibrator::Vibrate(20);
    }
}
