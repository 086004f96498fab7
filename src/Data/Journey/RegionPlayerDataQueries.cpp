// The read-only questions that the task list, the maps and the journals ask of the region progress.
#include <algorithm>
#include <cmath>
#include <limits>

#include "Data/Journey/RegionPlayerData.h"
#include "Platform/Engine/Random.h"

namespace {

bool InQuest(const TaskData& task, std::string_view questId) { return task.questTaskId == questId; }

bool Lists(const std::vector<std::string>& landmarks, std::string_view landmarkId) {
    return std::find(landmarks.begin(), landmarks.end(), landmarkId) != landmarks.end();
}

// RegionTasks hands out a reference, so its empty fallback has to outlive the call; a list built
// inside the method would dangle.
const std::vector<std::shared_ptr<TaskData>> kNoTasks;

}  // namespace

// Lets callers loop without testing Region first: with no region they walk an empty list. Code
// that goes on to read Region itself still needs its own test, or an early return on an empty
// list.
const std::vector<RegionPlayerData::TaskPtr>& RegionPlayerData::RegionTasks() const {
    return Region != nullptr ? Region->tasks : kNoTasks;
}

// Looks for a task that speaks against completion: one of this quest that is neither recorded as
// completed nor unlocked and finished. Null entries and tasks of other quests don't count against
// it. A quest with no task in the list therefore comes out as completed, also when there is no
// region; an empty id is the exception and gives false. A caller can pass its own list in place of
// the region's.
bool RegionPlayerData::IsQuestCompleted(std::string_view questId, const std::vector<TaskPtr>* tasks) const {
    if (questId.empty()) {
        return false;
    }
    const auto& definitions = tasks != nullptr ? *tasks : RegionTasks();
    return std::all_of(definitions.begin(), definitions.end(), [this, questId](const TaskPtr& task) {
        if (task == nullptr || !InQuest(*task, questId) || HasCompletedTask(task->id)) {
            return true;
        }
        // A task can be finished while it still sits among the unlocked ones, so its own state is
        // asked before the quest is called open.
        const auto unlocked = GetUnlockedTask(task->id);
        return unlocked != nullptr && unlocked->IsCompleted();
    });
}

// Instant tasks are left out here, while GetPlayerTasksForQuest keeps them; otherwise the two
// select alike. Both predicates read task.Task unchecked, so they may be given only tasks that
// have a definition.
RegionPlayerData::TaskList RegionPlayerData::GetAllUnlockedTasksForQuest(std::string_view questId) const {
    return UnlockedTasksWhere([questId](const PlayerTask& task) {
        return InQuest(*task.Task, questId) && !task.Task->IsInstant() && !task.IsCompleted();
    });
}

RegionPlayerData::TaskList RegionPlayerData::GetPlayerTasksForQuest(std::string_view questId) const {
    return UnlockedTasksWhere(
        [questId](const PlayerTask& task) { return InQuest(*task.Task, questId) && !task.IsCompleted(); });
}

// Four things must hold together for a task to keep the player in place: its definition forbids
// travel, it lists the current landmark, it is unfinished and its activation conditions are met.
// If several qualify, the first in the list names the reason; nullopt means that nothing holds the
// player.
std::optional<std::string> RegionPlayerData::GetTaskIdPreventingPlayerTravel() const {
    const auto blocking = UnlockedTasksWhere([this](const PlayerTask& task) {
        return task.Task->Rare().cantTravel && Lists(task.Task->landmarks, currentLandmark) && !task.IsCompleted() &&
               task.HasMetActivateConditions();
    });
    return blocking.empty() ? std::nullopt : std::optional<std::string>(blocking.front()->id);
}

// A definition without a fixesLandmarks list counts as one that fixes nothing. The list made by
// value_or is a temporary that lives until the whole expression ends, long enough for Lists to
// search it by reference.
int32_t RegionPlayerData::GetNumberOfTaskFixingLandmark(std::string_view landmarkId) const {
    return static_cast<int32_t>(UnlockedTasksWhere([landmarkId](const PlayerTask& task) {
                                    return !task.IsCompleted() && task.HasMetActivateConditions() &&
                                           Lists(task.Task->Rare().fixesLandmarks.value_or(std::vector<std::string>{}),
                                                 landmarkId);
                                }).size());
}

// Prefers the first task in region order that isn't instant. If the quest has nothing but instant
// tasks, the last of them is returned: instant A, instant B, normal C gives C, while A and B alone
// give B. Null means no region or no task of that quest.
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

// Instant tasks are left out here and in GetNumCompletedQuestTasks alike, so the two numbers count
// the same kind of task and can be set against each other. A change to one filter has to be made
// in the other.
int32_t RegionPlayerData::GetNumQuestTasks(std::string_view questId) const {
    if (Region == nullptr) {
        return 0;
    }
    return static_cast<int32_t>(std::count_if(Region->tasks.begin(), Region->tasks.end(), [questId](const TaskPtr& task) {
        return InQuest(*task, questId) && !task->IsInstant();
    }));
}

// Counts the definitions of the completed tasks rather than the region's list, so it needs no
// region.
int32_t RegionPlayerData::GetNumCompletedQuestTasks(std::string_view questId) const {
    return static_cast<int32_t>(std::count_if(CompletedTasksData.begin(), CompletedTasksData.end(),
                                              [questId](const TaskPtr& task) {
                                                  return InQuest(*task, questId) && !task->IsInstant();
                                              }));
}

// The linear search drops repeats and keeps the states in the order in which the completed tasks
// first bring them; a sorted set would lose that order.
std::vector<std::string> RegionPlayerData::GetAllActiveTileStates() const {
    std::vector<std::string> states;
    for (const auto& task : CompletedTasksData) {
        for (const auto& state : task->Rare().tileStates) {
            if (std::find(states.begin(), states.end(), state) == states.end()) {
                states.push_back(state);
            }
        }
    }
    return states;
}

// Adds to the set without clearing it, so a caller can gather the parents of several tasks with
// repeated calls. Parents whose definition sets blockProgressComplete are refused by the filter.
void RegionPlayerData::GetDependingParents(std::set<std::string>& parents, const TaskPtr& start) const {
    if (start == nullptr || Region == nullptr) {
        return;
    }
    const auto countsAsParent = [](const TaskPtr& parent) { return !parent->Rare().blockProgressComplete; };
    for (const auto& parent : Region->AllTaskParents(start, countsAsParent)) {
        parents.insert(parent->id);
    }
}

// Sums up the region's tasks by quest, in the order in which the quests first appear. A quest is
// active if one of its tasks is unlocked, or if it is begun but not finished. With three tasks,
// one completed and none unlocked, both completed and open are set and the quest counts; once all
// three are completed, open stays false and it drops out unless a task is still unlocked.
std::vector<std::string> RegionPlayerData::GetAllActiveQuestIds() const {
    // The flags speak of at least one task each: completed means that some task is done, not the
    // whole quest, and open that some task is not.
    struct QuestState {
        std::string id;
        bool unlocked = false;
        bool completed = false;
        bool open = false;
    };
    std::vector<QuestState> quests;
    for (const auto& task : RegionTasks()) {
        auto quest = std::find_if(quests.begin(), quests.end(),
                                  [&task](const QuestState& state) { return state.id == task->questTaskId; });
        if (quest == quests.end()) {
            // Inserting may move the vector's storage, so the iterator is taken anew from insert.
            // The flags of the new entry start as false.
            quest = quests.insert(quests.end(), QuestState{task->questTaskId});
        }
        const bool completed = HasCompletedTask(task->id);
        quest->unlocked = quest->unlocked || GetUnlockedTask(task->id) != nullptr;
        quest->completed = quest->completed || completed;
        quest->open = quest->open || !completed;
    }
    std::vector<std::string> active;
    for (const auto& quest : quests) {
        // Tasks without a quest have gathered under the empty id, which is dropped here.
        if (!quest.id.empty() && (quest.unlocked || (quest.completed && quest.open))) {
            active.push_back(quest.id);
        }
    }
    return active;
}

// Landmarks unlocked by their feature count only in a region that has tasks at all.
std::set<std::string> RegionPlayerData::GetAllUnlockedLandmarks() const {
    std::set<std::string> landmarks;
    // This return also covers a missing region, for which RegionTasks is empty; the loop over
    // Region->landmarks below relies on it.
    if (RegionTasks().empty()) {
        return landmarks;
    }
    for (const auto& task : RegionTasks()) {
        if (HasCompletedTask(task->id) || GetUnlockedTask(task->id) != nullptr) {
            landmarks.insert(task->landmarks.begin(), task->landmarks.end());
        }
    }
    for (const auto& landmark : Region->landmarks) {
        if (landmark->IsFeatureUnlocked()) {
            landmarks.insert(landmark->id);
        }
    }
    return landmarks;
}

// Finished tasks that are still held as unlocked are included, unlike in the quest lists above.
RegionPlayerData::TaskList RegionPlayerData::GetUnlockedTasksForLandmark(std::string_view landmarkId) const {
    return UnlockedTasksWhere([landmarkId](const PlayerTask& task) { return Lists(task.Task->landmarks, landmarkId); });
}

// The names come lazily, read from the members as the caller advances, so this object must outlive
// the generator and its lists must not change during the walk. The same landmark can come up
// several times, and the current one is yielded even when empty; callers that need distinct names
// have to filter.
engine::Generator<std::string> RegionPlayerData::EnumAllVisitedLandmarkNames() const {
    co_yield currentLandmark;
    for (const auto& landmark : lastTreasureLandmarks) {
        co_yield landmark;
    }
    if (travelTask != nullptr) {
        co_yield travelTask->startLandmark;
        co_yield travelTask->endLandmark;
    }
    for (const auto& task : unlockedTasks) {
        // An unlocked task counts as visited once a word has been made in its level; being
        // unlocked is not enough.
        const bool played = task != nullptr && task->levelState != nullptr && !task->levelState->wordsMade.empty();
        const auto definition = played ? GetTaskData(task->id) : nullptr;
        if (definition != nullptr) {
            for (const auto& landmark : definition->landmarks) {
                co_yield landmark;
            }
        }
    }
    for (const auto& taskId : completedTasks) {
        if (const auto definition = GetTaskData(taskId)) {
            for (const auto& landmark : definition->landmarks) {
                co_yield landmark;
            }
        }
    }
}

std::shared_ptr<TaskAnimationReference> RegionPlayerData::GetAnimationReferenceForTask(const TaskData& task,
                                                                                     const LandmarkConfig* taskLandmark,
                                                                                     float progress) {
    const auto& references = task.Rare().backgroundAnimationReference;
    if (!references.has_value() || references->empty()) {
        return taskLandmark != nullptr ? taskLandmark->DefaultBackgroundAnimation() : nullptr;
    }
    const auto count = static_cast<int32_t>(references->size());
    if (!task.Rare().sequentialBackground) {
        // The draw is used directly as an index, so the upper bound given to Range has to be
        // exclusive.
        return (*references)[static_cast<std::size_t>(engine::Random::Range(0, count))];
    }
    // A progress that is no number starts at the beginning; past the goal stays at the end.
    const float position = std::isfinite(progress) ? std::floor(static_cast<float>(count) * progress) : 0.0F;
    // The clamp works on the float, before the cast, because casting a negative or oversized float
    // to an unsigned integer is undefined. The early return for an empty list keeps count - 1 from
    // going below zero.
    const auto index = static_cast<std::size_t>(std::clamp(position, 0.0F, static_cast<float>(count - 1)));
    return (*references)[index];
}

namespace {

std::shared_ptr<TaskAnimationReference> DefaultBackgroundOf(const std::shared_ptr<LandmarkConfig>& landmark) {
    return landmark != nullptr ? landmark->DefaultBackgroundAnimation() : nullptr;
}

std::shared_ptr<TaskAnimationReference> AnyOf(const TaskAnimationReferences& references) {
    if (!references.has_value() || references->empty()) {
        return nullptr;
    }
    const auto count = static_cast<int32_t>(references->size());
    return (*references)[static_cast<std::size_t>(engine::Random::Range(0, count))];
}

// A reference with an empty tileId is treated like a missing one, which makes the callers move on
// to their next fallback.
bool ShowsATile(const std::shared_ptr<TaskAnimationReference>& reference) {
    return reference != nullptr && !reference->tileId.empty();
}

}  // namespace

// Tries the active task's own background first and falls back when that shows no tile. The
// fallback is the default of the task's landmark at the player's position, or of the active
// landmark if the task has none there. The result can still be null.
std::shared_ptr<TaskAnimationReference> RegionPlayerData::GetLevelBackgroundAnimationReference() const {
    if (ActiveTask == nullptr) {
        return DefaultBackgroundOf(GetActiveLandmarkData());
    }
    const auto landmark = ActiveTask->GetLandmark(currentLandmark);
    auto chosen = ActiveTaskBackground(*ActiveTask, landmark.get());
    if (ShowsATile(chosen)) {
        return chosen;
    }
    return DefaultBackgroundOf(landmark != nullptr ? landmark : GetActiveLandmarkData());
}

std::shared_ptr<TaskAnimationReference> RegionPlayerData::ActiveTaskBackground(PlayerTask& task,
                                                                               const LandmarkConfig* landmark) const {
    // Tested before the kind of task, so a fully completed travel shows the landmark and no longer
    // the connection.
    if (task.IsFullyCompleted()) {
        return DefaultBackgroundOf(GetActiveLandmarkData());
    }
    if (auto* travel = dynamic_cast<TravelPlayerTask*>(&task)) {
        const auto connection = travel->GetCurrentConnection();
        // The connection's own references come first; the region's defaults step in when there is
        // no connection or the drawn reference shows no tile.
        auto reference = connection != nullptr ? AnyOf(connection->backgroundAnimationReference) : nullptr;
        if (!ShowsATile(reference) && Region != nullptr) {
            reference = AnyOf(Region->defaultBackgroundAnimationReference);
        }
        return reference;
    }
    // The null test also protects the reads of *task.Task below.
    if (task.Task == nullptr || task.Task->IsTreasureType()) {
        return DefaultBackgroundOf(GetActiveLandmarkData());
    }
    // Without an amount to reach the progress is no number, which starts the references at the beginning.
    const int32_t goal = task.GetGoalFromCondition(false);
    // Both amounts are cast before the division, as whole numbers would give 0 until the goal is
    // reached: 3 of 10 must give 0.3.
    const float progress = goal != 0 ? static_cast<float>(task.status.currentAmount) / static_cast<float>(goal)
                                     : std::numeric_limits<float>::quiet_NaN();
    return GetAnimationReferenceForTask(*task.Task, landmark, progress);
}
