// The read-only questions that the task list, the maps and the journals ask of the region progress.
#include <algorithm>

#include "Data/RegionPlayerData.h"

namespace {

// An empty `questId` matches the tasks whose questTaskId is empty.
bool InQuest(const TaskData& task, std::string_view questId) { return task.questTaskId == questId; }

}  // namespace

// The first task of the quest in configuration order that is not instant wins. Only a quest made
// up of instant tasks alone falls back to the last of them: instant a, instant b, then normal c
// gives c, while a and b alone give b. A quest without tasks gives nullptr.
RegionPlayerData::TaskPtr RegionPlayerData::GetFirstQuestTask(std::string_view questId) const {
    if (Region == nullptr) {
        return nullptr;
    }
    TaskPtr lastInstant;
    for (const auto& task : Region->tasks) {
        if (!InQuest(*task, questId)) {
            continue;
        }
        if (!task->IsInstant()) {
            return task;
        }
        lastInstant = task;
    }
    return lastInstant;
}

int32_t RegionPlayerData::GetNumQuestTasks(std::string_view questId) const {
    if (Region == nullptr) {
        return 0;
    }
    return static_cast<int32_t>(std::count_if(Region->tasks.begin(), Region->tasks.end(), [questId](const TaskPtr& task) {
        return InQuest(*task, questId) && !task->IsInstant();
    }));
}

// Works on the linked definitions of the claimed tasks, so it needs no Region. Instant tasks are
// left out just as in GetNumQuestTasks, which keeps the two numbers comparable.
int32_t RegionPlayerData::GetNumCompletedQuestTasks(std::string_view questId) const {
    return static_cast<int32_t>(std::count_if(CompletedTasksData.begin(), CompletedTasksData.end(),
                                              [questId](const TaskPtr& task) {
                                                  return InQuest(*task, questId) && !task->IsInstant();
                                              }));
}

std::vector<std::string> RegionPlayerData::GetAllActiveTileStates() const {
    std::vector<std::string> states;
    for (const auto& task : CompletedTasksData) {
        for (const auto& state : task->tileStates) {
            // States shared by several tasks are listed once, at the place where they first appear
            // in completed order.
            if (std::find(states.begin(), states.end(), state) == states.end()) {
                states.push_back(state);
            }
        }
    }
    return states;
}

void RegionPlayerData::GetDependingParents(std::set<std::string>& parents, const TaskPtr& start) const {
    if (start == nullptr || Region == nullptr) {
        return;
    }
    // Parents with blockProgressComplete set are not counted. Ids are added to what `parents`
    // already holds, so results of several calls can be gathered in one set.
    const auto countsAsParent = [](const TaskPtr& parent) { return !parent->blockProgressComplete; };
    for (const auto& parent : Region->AllTaskParents(start, countsAsParent)) {
        parents.insert(parent->id);
    }
}
