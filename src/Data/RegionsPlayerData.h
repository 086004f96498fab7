#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Data/PlayerTask.h"
#include "Data/RegionConfig.h"

// The player's progress in one region. Holds the members the task conditions read so far.
class RegionPlayerData {
public:
    std::string id;
    // Ids of the claimed tasks, in the order of claiming.
    std::vector<std::string> completedTasks;
    // The unlocked player tasks, in the order of unlocking.
    std::vector<std::shared_ptr<PlayerTask>> unlockedTasks;
    // The region's configuration, linked when the progress is loaded.
    std::shared_ptr<RegionConfig> Region;

    bool HasCompletedTask(std::string_view taskId) const;
    // The unlocked task with that id, or nullptr.
    std::shared_ptr<PlayerTask> GetPlayerTask(std::string_view taskId) const;
};

// The saved section "regionsData": the player's progress in every region.
class RegionsPlayerData {
public:
    std::vector<std::shared_ptr<RegionPlayerData>> regions;

    // The first region progress whose configuration defines the task, or nullptr.
    std::shared_ptr<RegionPlayerData> GetForTask(std::string_view taskId) const;
};
