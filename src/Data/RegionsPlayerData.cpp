#include "Data/RegionsPlayerData.h"

#include <algorithm>

bool RegionPlayerData::HasCompletedTask(std::string_view taskId) const {
    return std::find(completedTasks.begin(), completedTasks.end(), taskId) != completedTasks.end();
}

std::shared_ptr<PlayerTask> RegionPlayerData::GetPlayerTask(std::string_view taskId) const {
    for (const auto& task : unlockedTasks) {
        if (task != nullptr && task->id == taskId) {
            return task;
        }
    }
    return nullptr;
}

std::shared_ptr<RegionPlayerData> RegionsPlayerData::GetForTask(std::string_view taskId) const {
    for (const auto& region : regions) {
        if (region != nullptr && region->Region != nullptr && region->Region->GetTask(taskId) != nullptr) {
            return region;
        }
    }
    return nullptr;
}
