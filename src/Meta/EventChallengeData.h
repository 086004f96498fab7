#pragma once

#include <cstdint>
#include <string>

#include "Data/Journey/XPLevelsConfig.h"

class PlayerTask;
class Resource;

// The player's progress on one challenge of an event run. Each hook answers whether the challenge's data
// changed; the base changes nothing. The hooks are those the economy and the journey call.
class EventChallengeData {
public:
    virtual ~EventChallengeData() = default;

    bool AlreadyFinished = false;

    virtual bool CalculateFinished() const { return false; }
    // The check that the events run now and then (at sign-in, when the events screen refreshes).
    virtual bool DoRegularCheck() { return false; }
    virtual bool ResourceGranted(const Resource& /*resource*/, const std::string& /*location*/,
                                 const std::string& /*source*/) {
        return false;
    }
    virtual bool OnLevelUp(std::int32_t /*previousLevel*/, std::int32_t /*newLevel*/,
                           XPLevelsConfig::XPType /*levelUpType*/) {
        return false;
    }
    // After the claim of a task of the journey.
    virtual bool GameTaskComplete(const PlayerTask& /*task*/) { return false; }
};
