#pragma once

// The events feature as a whole.
class EventsManager {
public:
    // True when the title data switches events on and the player has unlocked them.
    static bool IsFeatureUnlocked();
};
