/*
 * Lets a task that carries its own task data set and read a goal expressed as an amount.
 */
#include "Data/Journey/PlayerTaskWithOwnTaskData.h"

#include "Data/Journey/Conditions.h"
#include "Platform/Json/RecordCodec.h"

void PlayerTaskWithOwnTaskData::SetAmountGoal(int32_t amount) {
    if (task == nullptr) {
        return;
    }
    auto goal = std::make_shared<TaskCurrentAmountCondition>();
    goal->amount = amount;
    task->goal = std::move(goal);
}

// Returns 0 both without task data and when the goal is of another kind.
int32_t PlayerTaskWithOwnTaskData::AmountGoal() const {
    const auto goal = task != nullptr ? std::dynamic_pointer_cast<TaskCurrentAmountCondition>(task->goal) : nullptr;
    return goal != nullptr ? goal->amount : 0;
}

SERIAL_DEFINE(PlayerTaskWithOwnTaskData)
