#pragma once

// The device's vibrator for a short haptic pop.
class Vibration {
public:
    // On unless the settings switched it off.
    static inline bool m_DoVibration = true;

    // Asks the device whether it offers vibration effects; asked again before every vibration.
    static void Init();
    // A one-shot pop of 30 ms at amplitude 50; a plain 20 ms vibration on devices without effects.
    static void VibratePop();

private:
    static inline bool s_HasVibrationEffects = false;
};
