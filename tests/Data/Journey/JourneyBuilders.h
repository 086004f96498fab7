/*
 * Builds landmarks, connections, conditions, tasks and regions as shared config objects, and turns
 * task sequences into id lists that a test can compare. The small builders feed the larger ones:
 * conditions go into a task, and landmarks, connections and tasks go into a region. Whatever a
 * builder does not set keeps the default of its config class, and a test may still change it
 * through the returned pointer.
 */
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Data/Journey/Conditions.h"
#include "Data/Journey/RegionConfig.h"
#include "Data/Journey/RegionsConfig.h"

// Small builders for journey configuration written in code, so that each test shows only what matters to it.
namespace journey_test {

inline std::shared_ptr<LandmarkConfig> Landmark(const std::string& id, const std::string& junction = "") {
    auto landmark = std::make_shared<LandmarkConfig>();
    landmark->id = id;
    // Derived from the id, so "lm4" stands on "tile_lm4"; tests that check tile names rely on this
    // pattern.
    landmark->tileId = "tile_" + id;
    landmark->junction = junction;
    return landmark;
}

inline std::shared_ptr<ConnectionConfig> Connection(const std::string& start, const std::string& end,
                                                    int32_t distance) {
    auto connection = std::make_shared<ConnectionConfig>();
    connection->start = start;
    connection->end = end;
    connection->distance = distance;
    return connection;
}

inline std::shared_ptr<Condition> Finished(const std::string& taskId) {
    auto condition = std::make_shared<TaskFinishedCondition>();
    condition->taskId = taskId;
    return condition;
}

inline std::shared_ptr<Condition> NotFinished(const std::string& taskId) {
    auto condition = std::make_shared<TaskNotFinishedCondition>();
    condition->taskId = taskId;
    return condition;
}

inline std::shared_ptr<TaskData> Task(const std::string& id, std::vector<std::shared_ptr<Condition>> unlock = {},
                                      std::vector<std::shared_ptr<Condition>> activate = {}) {
    auto task = std::make_shared<TaskData>();
    task->id = id;
    // The lists are taken by value and moved in; left out, they are empty and the task has no
    // conditions.
    task->unlockConditions = std::move(unlock);
    task->activateConditions = std::move(activate);
    return task;
}

inline std::shared_ptr<RegionConfig> Region(const std::string& id,
                                            std::vector<std::shared_ptr<LandmarkConfig>> landmarks = {},
                                            std::vector<std::shared_ptr<ConnectionConfig>> connections = {},
                                            std::vector<std::shared_ptr<TaskData>> tasks = {}) {
    auto region = std::make_shared<RegionConfig>();
    region->id = id;
    // The region shares its parts with the caller, so a landmark pointer kept by a test is the
    // same object the region looks up.
    region->landmarks = std::move(landmarks);
    region->connections = std::move(connections);
    region->tasks = std::move(tasks);
    return region;
}

inline std::vector<std::string> Ids(const std::vector<std::shared_ptr<TaskData>>& tasks) {
    std::vector<std::string> ids;
    for (const auto& task : tasks) {
        ids.push_back(task->id);
    }
    return ids;
}

// The forwarding reference takes temporaries and ranges that can only be iterated when not const.
// The elements must be non-null pointers to something with an id.
template <class Sequence>
std::vector<std::string> CollectIds(Sequence&& sequence) {
    std::vector<std::string> ids;
    for (const auto& task : sequence) {
        ids.push_back(task->id);
    }
    return ids;
}

}  // namespace journey_test
