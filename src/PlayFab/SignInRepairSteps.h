#pragma once

#include <cstdint>
#include <functional>

#include "Data/Economy/Resource.h"

// The repairs at sign-in that belong to the owners of the data they mend (letter powers, friends, sticker
// collections, events, journals): each owner sets its step when the game starts, and the sign-in repair runs
// them in its fixed order among its own. A step left unset has nothing to mend.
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

    // The steps of the running game.
    static SignInRepairSteps& Current();
};
