/*
 * Answers task and quest lookups across the player's regions by scanning them in stored order and
 * stopping at the first match. An entry that is null or has no linked configuration is passed over
 * in each lookup, so its progress stays invisible until the link is made. The region-returning
 * lookups search the configuration, while the other two ask the player's own progress.
 */
#include "Data/RegionsPlayerData.h"

#include <algorithm>

namespace {

// The entry is tested first because the second test reads through it.
bool IsLoaded(const RegionsPlayerData::RegionPtr& region) { return region != nullptr && region->Region != nullptr; }

}  // namespace

RegionsPlayerData::RegionPtr RegionsPlayerData::GetForTask(std::string_view taskId) const {
    for (const auto& region : regions) {
        if (IsLoaded(region) && region->Region->GetTask(taskId) != nullptr) {
            return region;
        }
    }
    return nullptr;
}

RegionsPlayerData::RegionPtr RegionsPlayerData::GetForQuest(std::string_view questId) const {
    for (const auto& region : regions) {
        if (!IsLoaded(region)) {
            continue;
        }
        const auto& tasks = region->Region->tasks;
        if (std::any_of(tasks.begin(), tasks.end(), [questId](const auto& task) { return task->questTaskId == questId; })) {
            return region;
        }
    }
    return nullptr;
}

std::shared_ptr<PlayerTask> RegionsPlayerData::GetPlayerTask(std::string_view taskId) const {
    for (const auto& region : regions) {
        if (!IsLoaded(region)) {
            continue;
        }
        if (auto task = region->GetPlayerTask(taskId)) {
            return task;
        }
    }
    return nullptr;
}

// With no regions, or none loaded, the answer is false.
bool RegionsPlayerData::IsPlayerTaskCompleted(std::string_view taskId) const {
    return std::any_of(regions.begin(), regions.end(),
                       [taskId](const RegionPtr& region) { return IsLoaded(region) && region->HasCompletedTask(taskId); });
}

std::string RegionsPlayerData::GetJson(bool /*markNotDirty*/) const { return serial::ToText(*this, serial::Mode::Sparse); }
