#pragma once

#include <cstdint>
#include <memory>

#include "Data/TaskData.h"
#include "Utilities/IDItem.h"

// How far a player task has come toward its goal.
class RequirementStatus {
public:
    int32_t currentAmount = 0;
    int32_t levelsPlayed = 0;
};

// The saved state of one task the player has unlocked, linked to its definition. Holds the members the
// task conditions read so far.
class PlayerTask : public IDItem {
public:
    RequirementStatus status;
    // Server time when the task was unlocked; 0 until set.
    int64_t unlockMs = 0;
    // The linked definition.
    std::shared_ptr<TaskData> Task;
};
