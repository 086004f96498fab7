#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Journey/RegionConfig.h"

// RegionsConfig is defined in two files:
//   RegionsConfig.cpp       reading and linking, lookups, the walks up and down the task dependencies
//   RegionsConfigOrder.cpp  the dependency order of the tasks

// The journey's map, the title-data key "regionsConfig": every region with its landmarks, track and tasks.
class RegionsConfig {
public:
    using TaskPtr = RegionConfig::TaskPtr;
    using TaskFilter = RegionConfig::TaskFilter;

    std::vector<std::shared_ptr<RegionConfig>> regions;

    std::shared_ptr<RegionConfig> GetRegion(std::string_view regionId) const;
    std::shared_ptr<RegionConfig> GetForTask(std::string_view taskId) const;
    TaskPtr GetTask(std::string_view taskId) const;

    // Numbers the tasks in dependency order from `orderingIndex` on and sorts the list by that number.
    // Tasks caught in a dependency cycle keep the number they had.
    static void SortTasks(std::vector<TaskPtr>& allTasks, int32_t orderingIndex);

    // The tasks the given task depends on, transitively, each once.
    engine::Generator<TaskPtr> GetParentsOf(TaskPtr task, bool includeSelf, bool includeActivateConditions,
                                            TaskFilter shouldContinue = {}) const;
    // The tasks that depend on the given task, transitively, each once.
    engine::Generator<TaskPtr> GetChildrenOf(TaskPtr task, bool includeSelf, bool includeActivateConditions,
                                             TaskFilter shouldContinue = {}) const;

    // Links every region and checks that ids are unique across regions; returns the problems reported.
    std::vector<std::string> Link();

    // The desktop build's rewards for every task of every region.
    void UpdateForWindows();

    // Reads the title-data key "regionsConfig" and links it. A task definition that cannot be read (a
    // condition of an unknown class, a value of the wrong type) is reported and left out, so that one bad
    // task does not stop the journey; anything else unreadable throws serial::Error. A null document gives
    // nullptr.
    static std::shared_ptr<RegionsConfig> FromJson(serial::Doc document);
    static std::shared_ptr<RegionsConfig> FromText(std::string_view text);

    // The tasks of every region, regions in order, each region's tasks in order.
    std::vector<TaskPtr> AllTasks() const;

    static auto SerialMembers() { return serial::Members(serial::Field("regions", &RegionsConfig::regions)); }
    SERIAL_RECORD(RegionsConfig);
};
