#pragma once

#include <cstdint>
#include <memory>

#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/TaskData.h"

// A task that carries its own definition instead of one from the region configuration.
class PlayerTaskWithOwnTaskData : public PlayerTask {
public:
    std::shared_ptr<TaskData> task = std::make_shared<TaskData>();

    // The own definition's goal becomes an amount of that size.
    void SetAmountGoal(int32_t amount);
    // The amount of the own definition's goal; 0 unless the goal is an amount.
    int32_t AmountGoal() const;

    static auto SerialMembers() {
        return serial::Members(serial::Inherit<PlayerTask>(), serial::Field("task", &PlayerTaskWithOwnTaskData::task));
    }
    SERIAL_RECORD(PlayerTaskWithOwnTaskData);
};
