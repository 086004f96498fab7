#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Data/Journey/XPLevelsConfig.h"

// One level-up of an XP table, applied when it is built: the new level is worked out from the balance,
// the rewards of the levels reached are granted, the level is stored and the "levelUp" call is queued.
class LevelUpInfo {
public:
    // `maxToLevel` below 0 means no cap; a cap applies only to tables whose levels the player claims, and
    // never takes the level below where it was.
    LevelUpInfo(std::shared_ptr<XPLevelsConfig> source, const std::string& location, std::int32_t maxToLevel);

    const std::shared_ptr<XPLevelsConfig> Source;
    const std::int32_t FromLevel;
    std::int32_t ToLevel;
    ResourceList rewardsToShow;

private:
    std::int32_t HighestReachedLevel() const;
    ResourceList RewardsOfReachedLevels() const;
    ResourceList GrantRewards(const std::string& location) const;
};
