/*
 * Loads the configuration of the regions and answers questions about their tasks and how these
 * depend on each other. Loading takes the task lists out of the JSON, reads the regions without
 * them, then reads the tasks one by one, so that an unreadable task costs only itself. Link comes
 * last, because the lists are matched to regions by position and Link removes null regions.
 * Lookups by id go through the regions in order and the first match wins. The parent and child
 * walks follow the task ids named in conditions, in opposite directions, and yield their results
 * lazily.
 */
#include "Data/Journey/RegionsConfig.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <typeinfo>
#include <unordered_set>

#include "Data/Journey/Conditions.h"
#include "Platform/Json/RecordCodec.h"
#include "Platform/Json/Serial.h"
#include "Utilities/LVDebug.h"
#include "Utilities/Strings.h"

namespace {

using TaskPtr = RegionsConfig::TaskPtr;

// Calls visit with the task id of each condition that names one; null conditions and those without
// a task id are passed over. Unlock conditions are included in any case, activation conditions on
// request. An id named by two conditions is visited twice, so visitors must cope with repeats.
template <class Visit>
void ForEachFinishedTaskCondition(const TaskData& task, bool includeActivateConditions, Visit&& visit) {
    auto visitAll = [&visit](const std::vector<std::shared_ptr<Condition>>& conditions) {
        for (const auto& condition : conditions) {
            if (condition == nullptr) {
                continue;
            }
            if (auto taskId = condition->TaskID()) {
                visit(*taskId);
            }
        }
    };
    if (includeActivateConditions) {
        visitAll(task.activateConditions);
    }
    visitAll(task.unlockConditions);
}

bool DependsOn(const TaskData& task, std::string_view parentId, bool includeActivateConditions) {
    bool found = false;
    ForEachFinishedTaskCondition(task, includeActivateConditions,
                                 [&](const std::string& taskId) { found = found || taskId == parentId; });
    return found;
}

// Reads the entries unchecked, so the list must hold no nulls; AllTasks provides one like that.
TaskPtr FirstWithId(const std::vector<TaskPtr>& tasks, std::string_view taskId) {
    const auto it = std::find_if(tasks.begin(), tasks.end(), [&](const TaskPtr& task) { return task->id == taskId; });
    return it != tasks.end() ? *it : nullptr;
}

// Compares addresses, not ids: two definitions with the same id count as different tasks.
bool Contains(const std::vector<const TaskData*>& seen, const TaskPtr& task) {
    return std::find(seen.begin(), seen.end(), task.get()) != seen.end();
}

// Each region's "tasks" list, taken out of the document so that the regions are read without them; an entry
// is null where a region has no list to take (the reader then sees what the region holds, and fails on a
// "tasks" that is no list).
std::vector<serial::Doc> TakeTaskLists(serial::Doc& document) {
    std::vector<serial::Doc> taken;
    const auto regions = document.is_object() ? document.find("regions") : document.end();
    if (regions == document.end() || !regions->is_array()) {
        return taken;
    }
    // One slot per region, in document order, because ReadTaskLists pairs lists and regions by
    // index. Regions without a list keep a null slot.
    taken.resize(regions->size());
    for (std::size_t region = 0; region < regions->size(); ++region) {
        serial::Doc& regionDocument = (*regions)[region];
        const auto tasks = regionDocument.is_object() ? regionDocument.find("tasks") : regionDocument.end();
        if (tasks != regionDocument.end() && tasks->is_array()) {
            // Moving spares a copy of the list. The field is then set to null, so the region
            // reader meets a defined value and not a moved-from one.
            taken[region] = std::move(*tasks);
            *tasks = nullptr;
        }
    }
    return taken;
}

// Thousands of tasks pay the same few rewards ("CO" 25, "xp" 10...). Granting never changes a configuration
// resource in place, and the desktop form that does leaves one it has already rewritten as it is, so equal
// rewards can share one object and the journey keeps one copy of each instead of one per task.
class SharedRewards {
public:
    // Points equal rewards at the first object seen with the same type, amount and id. The list
    // keeps its length and order; only the objects behind the pointers change.
    void Share(ResourceList& rewards) {
        for (ResourcePtr& reward : rewards) {
            // Only the exact class Resource is shared. A derived reward may carry data that the
            // key doesn't cover, and merging by key would lose it.
            if (reward == nullptr || typeid(*reward) != typeid(Resource)) {
                continue;
            }
            // try_emplace leaves an existing entry alone and returns it. For the second of two
            // equal rewards, added is false and the reward is replaced by the held one.
            auto [held, added] = held_.try_emplace(Key{reward->Type(), reward->Amount, reward->ID()}, reward);
            if (!added) {
                reward = held->second;
            }
        }
        rewards.shrink_to_fit();
    }

private:
    using Key = std::tuple<ResType, std::int32_t, std::string>;
    std::map<Key, ResourcePtr> held_;
};

// Reads each task definition once; one that cannot be read (a condition of an unknown class, a value of the
// wrong type) is reported and left out.
void ReadTaskLists(RegionsConfig& config, std::vector<serial::Doc>& taskLists) {
    // Lives across all regions, so rewards are shared between them and not just within one.
    SharedRewards sharedRewards;
    // Both sizes are tested because the list is empty when the document has no array of regions.
    for (std::size_t region = 0; region < taskLists.size() && region < config.regions.size(); ++region) {
        if (config.regions[region] == nullptr || !taskLists[region].is_array()) {
            continue;
        }
        auto& tasks = config.regions[region]->tasks;
        tasks.reserve(taskLists[region].size());
        for (std::size_t index = 0; index < taskLists[region].size(); ++index) {
            // The try stands inside the loop so that one failure skips one task. Reading throws
            // before push_back runs, so no half-read entry is left behind.
            try {
                tasks.push_back(serial::FromJson<TaskPtr>(taskLists[region][index]));
                // A null entry stays in the list at this point, so there are no rewards to share.
                if (tasks.back() != nullptr) {
                    sharedRewards.Share(tasks.back()->rewards);
                }
            } catch (const serial::Error& error) {
                LVDebug::Verify(false, LogTag::TitleData,
                                fmt::format("regions[{}].tasks[{}] is left out: {}", region, index, error.what()));
            }
        }
        // Frees the JSON of this region before the next is read, which keeps the peak memory down.
        taskLists[region] = nullptr;
    }
}

}  // namespace

std::shared_ptr<RegionConfig> RegionsConfig::GetRegion(std::string_view regionId) const {
    for (const auto& region : regions) {
        if (region != nullptr && region->id == regionId) {
            return region;
        }
    }
    return nullptr;
}

// If two regions define the same task id, the earlier region is returned, in line with GetTask;
// Link reports such ids.
std::shared_ptr<RegionConfig> RegionsConfig::GetForTask(std::string_view taskId) const {
    for (const auto& region : regions) {
        if (region != nullptr && region->GetTask(taskId) != nullptr) {
            return region;
        }
    }
    return nullptr;
}

TaskPtr RegionsConfig::GetTask(std::string_view taskId) const {
    for (const auto& region : regions) {
        if (region == nullptr) {
            continue;
        }
        if (auto task = region->GetTask(taskId)) {
            return task;
        }
    }
    return nullptr;
}

// Leaves out null regions and null tasks, so the walks below can read each entry unchecked. The
// tasks themselves are shared, not copied.
std::vector<TaskPtr> RegionsConfig::AllTasks() const {
    std::vector<TaskPtr> all;
    for (const auto& region : regions) {
        if (region == nullptr) {
            continue;
        }
        for (const auto& task : region->tasks) {
            if (task != nullptr) {
                all.push_back(task);
            }
        }
    }
    return all;
}

// Follows conditions upwards from the task. Pending is used as a stack, so the direct parents come
// first and the walk goes on from the last one found: if T needs A and B, and B needs C, the order
// is A, B, C. The task is taken by value because the coroutine outlives the call that creates it.
engine::Generator<TaskPtr> RegionsConfig::GetParentsOf(TaskPtr task, bool includeSelf, bool includeActivateConditions,
                                                       TaskFilter shouldContinue) const {
    if (task == nullptr) {
        co_return;
    }
    if (includeSelf) {
        co_yield task;
    }
    const std::vector<TaskPtr> candidates = AllTasks();
    std::vector<TaskPtr> pending{task};
    std::vector<const TaskData*> seen{task.get()};
    while (!pending.empty()) {
        const TaskPtr current = pending.back();
        pending.pop_back();
        // Collected first and yielded after the visit, because co_yield inside the lambda would
        // not belong to this coroutine.
        std::vector<TaskPtr> found;
        ForEachFinishedTaskCondition(*current, includeActivateConditions, [&](const std::string& taskId) {
            TaskPtr parent = FirstWithId(candidates, taskId);
            // A parent refused by shouldContinue is neither yielded nor followed, so ancestors
            // that can be reached only through it stay out as well. Ids with no matching task are
            // skipped.
            if (parent == nullptr || (shouldContinue && !shouldContinue(parent)) || Contains(seen, parent)) {
                return;
            }
            // Marked when found, not when taken from the stack; this prevents double results and
            // ends the walk on circular conditions.
            seen.push_back(parent.get());
            pending.push_back(parent);
            found.push_back(parent);
        });
        for (auto& parent : found) {
            co_yield parent;
        }
    }
}

// Tasks hold no links to their children, so all candidates are tested against each parent taken
// from the stack. The cost grows with the number of tasks times the number of children found.
engine::Generator<TaskPtr> RegionsConfig::GetChildrenOf(TaskPtr task, bool includeSelf, bool includeActivateConditions,
                                                        TaskFilter shouldContinue) const {
    if (task == nullptr) {
        co_return;
    }
    if (includeSelf) {
        co_yield task;
    }
    std::vector<TaskPtr> candidates = AllTasks();
    // Filtering up front asks shouldContinue once per task. Refused tasks are neither yielded nor
    // followed, as in GetParentsOf; the starting task is not subject to the filter.
    if (shouldContinue) {
        std::erase_if(candidates, [&](const TaskPtr& candidate) { return !shouldContinue(candidate); });
    }
    std::vector<TaskPtr> pending{task};
    std::vector<const TaskData*> seen{task.get()};
    while (!pending.empty()) {
        // Copied out, since pop_back destroys the entry and later push_back calls may move the
        // storage.
        const TaskPtr parent = pending.back();
        pending.pop_back();
        for (const auto& candidate : candidates) {
            if (Contains(seen, candidate) || !DependsOn(*candidate, parent->id, includeActivateConditions)) {
                continue;
            }
            seen.push_back(candidate.get());
            pending.push_back(candidate);
            co_yield candidate;
        }
    }
}

// Problems are collected and returned rather than thrown, so the configuration stays usable with
// duplicates in it. Duplicates are reported, not removed.
std::vector<std::string> RegionsConfig::Link() {
    std::vector<std::string> problems;
    // Must come first, as the loop below reads each region unchecked.
    if (const std::size_t dropped = std::erase(regions, nullptr)) {
        problems.push_back("The regions list has " + std::to_string(dropped) + " empty entries");
        LVDebug::Verify(false, LogTag::TitleData, problems.back());
    }
    // The sets hold views into the ids of regions and tasks, so those strings must not change
    // while this runs.
    std::unordered_set<std::string_view> regionIds;
    std::unordered_set<std::string_view> taskIds;
    for (const auto& region : regions) {
        for (auto& problem : region->Link()) {
            problems.push_back(std::move(problem));
        }
        if (!regionIds.insert(region->id).second) {
            problems.push_back("Region " + Strings::Quoted(region->id) + " is listed twice");
            LVDebug::Verify(false, LogTag::TitleData, problems.back());
        }
        std::unordered_set<std::string_view> ownTaskIds;
        for (const auto& task : region->tasks) {
            // A repeat within one region fails the first insert and is not reported here. For an
            // id listed twice in region 1 and once in region 2, only the entry in region 2 passes
            // the first insert and fails the second, which gives one message.
            if (ownTaskIds.insert(task->id).second && !taskIds.insert(task->id).second) {
                problems.push_back("Task " + Strings::Quoted(task->id) + " of region " + Strings::Quoted(region->id) +
                                   " is also defined in an earlier region");
                LVDebug::Verify(false, LogTag::TitleData, problems.back());
            }
        }
    }
    return problems;
}

void RegionsConfig::UpdateForWindows() {
    for (const auto& region : regions) {
        // Tested here because a configuration that has not been through Link can still hold null
        // regions.
        if (region != nullptr) {
            region->UpdateForWindows();
        }
    }
}

// Takes the document by value because the task lists are moved out of it. A null configuration is
// returned as it is.
std::shared_ptr<RegionsConfig> RegionsConfig::FromJson(serial::Doc document) {
    std::vector<serial::Doc> taskLists = TakeTaskLists(document);
    auto config = serial::FromJson<std::shared_ptr<RegionsConfig>>(document);
    if (config != nullptr) {
        // Must run before Link: once null regions are removed, the positions no longer match those
        // of the lists.
        ReadTaskLists(*config, taskLists);
        config->Link();
    }
    return config;
}

std::shared_ptr<RegionsConfig> RegionsConfig::FromText(std::string_view text) {
    return FromJson(serial::ParseText(text));
}

SERIAL_DEFINE(RegionsConfig)
