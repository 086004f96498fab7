/*
 * Gives the task's own definition a new amount goal; holders of the old goal object keep it
 * unchanged.
 */
#include "Data/PlayerTaskWithOwnTaskData.h"

#include "Data/Conditions.h"

void PlayerTaskWithOwnTaskData::SetAmountGoal(int32_t amount) {
    if (task == nullptr) {
        return;
    }
    auto goal = std::make_shared<TaskCurrentAmountCondition>();
    goal->amount = amount;
    task->goal = std::move(goal);
}
