#pragma once

// The settings screen's switches that other code reads; each one is a device preference.
class SettingsController {
public:
    // Set while the world map is shown.
    static inline bool m_IsInWorldMap = false;

    // "graphicsQuality"; 2 (high) when unset.
    static int GFXQuality();
    // "vibrations" (1 when unset); on for any stored value but 0. Setting it stores and saves the preference
    // and switches `Vibration` and the publisher framework's haptics to match.
    static bool Vibrations();
    static void SetVibrations(bool on);
    // Puts the stored switches to work at start-up: the framework's haptics follow `Vibrations`.
    static void LoadSettings();
    // "HoldToDeployHint" = 1: a hint button runs its hint only when held. Off when unset.
    static bool HoldToDeployHint();
    // "DontShowHintHand" = 1: the hint hand never shows. Off when unset.
    static bool DontShowHintHand();
    // "CalmMode" is 1: combo effects fade in without moving.
    static bool CalmMode();
};
