#pragma once

#include <cstdint>

// There is no sign-in: the first scene runs sign-in's steps over the game's own content instead: the
// built-in title data and catalogue stand for what the backend serves, a new player is made from the
// default player, the login repair runs, and the journey as it then stands is written to the log.
class SampleJourney {
public:
    // False, with the reason in the log, when the content could not be loaded.
    static bool Start(std::int64_t serverTime);
    // The steps of the login check that every sign-in runs, over the signed-in player's regions.
    static void RunLoginRepair();

private:
    static bool LoadContent();
    static void CreateNewPlayer(std::int64_t serverTime);
    static void LogJourney();
    static void LogProgress();
};
