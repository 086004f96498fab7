#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Data/PlayerTask.h"
#include "Data/RegionConfig.h"

// The player's progress in one region: where the train stands, the claimed tasks, the unlocked player tasks
// and the broken state of the landmarks that the claimed tasks drive.
class RegionPlayerData {
public:
    using Route = RegionConfig::Route;
    using TaskPtr = std::shared_ptr<TaskData>;
    using PlayerTaskPtr = std::shared_ptr<PlayerTask>;

    static constexpr std::string_view FirstTaskName = "lm1_1";
    static constexpr std::string_view FirstLandmark = "lm1";
    static constexpr std::string_view FirstTravelLandmark = "lm2";
    static constexpr int32_t MaxLandmarksBetweenTreasure = 4;

    std::string id;
    std::string currentActiveTask;
    // Never "train".
    std::string currentLandmark;
    // Ids of the claimed tasks, in the order of claiming, without repeats.
    std::vector<std::string> completedTasks;
    // The unlocked player tasks not yet purged, in the order of unlocking.
    std::vector<PlayerTaskPtr> unlockedTasks;
    // Player tasks whose definition left the configuration, kept unchanged.
    std::vector<PlayerTaskPtr> removedTasks;
    // Landmarks of recently opened treasure chests, oldest first.
    std::vector<std::string> lastTreasureLandmarks;

    // Never saved.
    PlayerTaskPtr ActiveTask;
    std::shared_ptr<RegionConfig> Region;
    std::shared_ptr<LandmarkConfig> CurrentLandmarkData;
    // The definitions of the completed ids, in completed order, without repeats.
    std::vector<TaskPtr> CompletedTasksData;

    RegionPlayerData() = default;
    explicit RegionPlayerData(std::string regionId) : id(std::move(regionId)) {}

    // Landmarks.
    void SetCurrentLandmark(std::string_view landmarkName);
    std::shared_ptr<LandmarkConfig> GetLandmark(std::string_view landmarkName) const;

    // The completed list.
    bool HasCompletedTask(std::string_view taskId) const;
    bool AddCompletedTask(std::string_view taskId);
    bool HasCompletedMainTasks() const;
    void BuildCompletedTaskDataState(bool onLoad);
    bool PurgeUnlockedTasksInCompletedTasksList();

    // The unlocked task with that id, or nullptr.
    PlayerTaskPtr GetPlayerTask(std::string_view taskId) const;

    // Routes.
    Route SearchForShortestPath(std::string_view start, std::string_view end, bool tryUnbroken,
                                int32_t& shortestDistance) const;
    Route SearchForShortestPath(std::string_view start, std::string_view end, bool tryUnbroken) const;
    // The start, then both ends of each connection in route order, each landmark once.
    static std::vector<std::string> FlattenPath(std::string_view start, const Route& path);
    // The first broken landmark of the region on the route from `start` to `end`, or nullptr.
    std::shared_ptr<LandmarkConfig> GetBlockingLandmark(std::string_view start, std::string_view end) const;
    // The landmark closest to `targetLM` that the train reaches from "lm1" without passing a broken landmark:
    // the target itself when nothing is broken on the way, else the last usable landmark before the first
    // broken one ("lm1" when there is none). An empty `forbiddenLandmark` forbids nothing.
    std::string CheckReachability(std::string_view targetLM, std::string_view forbiddenLandmark) const;

    // Quest queries.
    TaskPtr GetFirstQuestTask(std::string_view questId) const;
    int32_t GetNumQuestTasks(std::string_view questId) const;
    int32_t GetNumCompletedQuestTasks(std::string_view questId) const;

    // Landmark and tile queries.
    std::vector<std::string> GetAllActiveTileStates() const;
    void GetDependingParents(std::set<std::string>& parents, const TaskPtr& start) const;

private:
    TaskPtr GetTaskData(std::string_view taskId) const;
    bool IsBrokenLandmark(std::string_view landmarkId) const;
    bool HasBrokenLandmark(const std::vector<std::string>& landmarkIds) const;
    std::vector<std::string> LandmarkIds(bool unbrokenOnly) const;
    void ApplyBrokenState(const TaskPtr& completed);
    void SendMainTasksCompletedEvent() const;
};
