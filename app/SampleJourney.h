#pragma once

#include <functional>

// The first scene signs the device in to the backend; once the player's data is loaded (a new player's from
// the default player, a returning player's as the last run left it) and repaired, the journey as it then
// stands is written to the log.
class SampleJourney {
public:
    // Signs in and finishes loading on its own; `onFailed` runs when loading stops (its reason is in the log).
    static void Start(std::function<void()> onFailed);
    // Only logs the journey of a sign-in that the boot sequence drives.
    static void Watch(std::function<void()> onFailed);
    // Whether the player is loaded and the journey logged.
    static bool Started();

private:
    static void LogJourney();
    static void LogProgress();
};
