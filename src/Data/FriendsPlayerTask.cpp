/*
 * Passes false for created whatever the caller gave, then makes the level state.
 */
#include "Data/FriendsPlayerTask.h"

void FriendsPlayerTask::LinkTaskData(std::shared_ptr<TaskData> taskData, bool /*created*/) {
    PlayerTask::LinkTaskData(std::move(taskData), false);
    CreateLevelState("");
}
