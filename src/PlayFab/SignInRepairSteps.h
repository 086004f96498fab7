#pragma once

#include <cstdint>
#include <functional>

#include "Data/Economy/Resource.h"

// The repairs at sign-in that belong to the owners of the data they mend (letter powers, friends, sticker
// collections, events, journals): the services set each owner's step once, when the game starts
// (`ConnectSignInRepairs`), and the sign-in repair runs them in its fixed order among its own. A step left
// unset has nothing to mend.
struct SignInRepairSteps {
    // Converts old per-letter upgrade data; true when anything was converted.
    std::function<bool()> convertOldLetterLevels;
    // Appends the rewards the friends' reward road owes the player.
    std::function<void(ResourceList& owed)> friendsRoadOwed;
    // Appends the rewards of placed stickers that went missing, then removes sticker flags ahead of the album.
    std::function<void(ResourceList& owed)> collectionsOwed;
    // Drops the events and runs ended at `serverTime` (location "login"), then runs the challenges' check.
    std::function<void(std::int64_t serverTime)> purgeEndedEvents;
    // Recomputes the journals' playable chapters.
    std::function<void()> cachePlayableChapters;

    // The steps of the running game. Not fresh state: set once at start-up, every test world keeps them, so a
    // test that replaces a step puts the game's back when it ends.
    static SignInRepairSteps& Current();
};
