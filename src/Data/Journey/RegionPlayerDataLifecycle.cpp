// Loading and linking the region's progress, the active task and its repair, activation, giving up a travel
// and the unlocking of new tasks.
#include <algorithm>

#include "Data/Journey/RegionPlayerData.h"
#include "Data/ModelEvents.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/StateFlagManager.h"
#include "Data/Player/UserData.h"
#include "Data/ServerClock.h"
#include "Utilities/LVDebug.h"

namespace {

bool Lists(const std::vector<std::string>& landmarks, std::string_view landmarkId) {
    return std::find(landmarks.begin(), landmarks.end(), landmarkId) != landmarks.end();
}

}  // namespace

// The region must not be null, since unlocked tasks are prelinked against it. Saved tasks are
// linked first and the travel afterwards, so a playable saved active task takes precedence over
// the travel.
void RegionPlayerData::Load(std::shared_ptr<RegionConfig> regionData,
                            std::shared_ptr<::CollectionsPlayerData> collectionsPlayerData) {
    Region = std::move(regionData);
    CollectionsPlayerData = std::move(collectionsPlayerData);
    // The landmark is set before the tasks are loaded, because LoadUnlockedTask compares a chest's
    // landmarks with it.
    SetCurrentLandmark(GetLandmarkForMap());
    // The loops below dereference every entry, so empty ones have to go first.
    std::erase(unlockedTasks, nullptr);
    for (const auto& task : unlockedTasks) {
        task->PrelinkTask(*Region, task->id);
    }
    for (const auto& task : TaskList(unlockedTasks)) {
        LoadUnlockedTask(task);
    }
    // Only tasks whose definition is gone leave: one whose definition came back keeps its progress.
    std::erase_if(unlockedTasks, [this](const PlayerTaskPtr& task) {
        // Both conditions must hold: a task leaves the unlocked list only once removedTasks keeps
        // it, so its progress is not lost.
        return GetTaskData(task->id) == nullptr && FindRemovedTask(task->id) != nullptr;
    });
    if (travelTask != nullptr) {
        travelTask->task->PostDeserialization();
        travelTask->LinkTaskData(travelTask->task, false);
        // No active task at this point means that none of the saved ones took the place, so the
        // travel does.
        if (ActiveTask == nullptr) {
            SetActiveTask(travelTask, true);
        }
    }
    BuildCompletedTaskDataState(true);
}

void RegionPlayerData::LoadUnlockedTask(const PlayerTaskPtr& task) {
    // Linking fails when the region no longer has the definition. The task is then kept in
    // removedTasks, once per id, however often the progress is loaded.
    if (!LinkPlayerTask(task, nullptr, false)) {
        if (FindRemovedTask(task->id) == nullptr) {
            removedTasks.push_back(task);
        }
        return;
    }
    if (task->id != currentActiveTask) {
        return;
    }
    // A travel under way stays the active task while the saved one cannot be played.
    if (travelTask != nullptr && !task->CanPlayNow()) {
        return;
    }
    // A chest standing elsewhere is not where the train is: another task is chosen.
    if (!task->IsTreasureTask() || Lists(task->Task->landmarks, currentLandmark)) {
        SetActiveTask(task, true);
    } else {
        SetActiveTask(nullptr, true);
    }
}

RegionPlayerData::PlayerTaskPtr RegionPlayerData::FindRemovedTask(std::string_view taskId) const {
    const auto found = std::find_if(removedTasks.begin(), removedTasks.end(),
                                    [taskId](const PlayerTaskPtr& task) { return task != nullptr && task->id == taskId; });
    return found != removedTasks.end() ? *found : nullptr;
}

// Without a definition given, it is looked up by the task's id. False means that none was found,
// and the task is then left untouched.
bool RegionPlayerData::LinkPlayerTask(const PlayerTaskPtr& pTask, TaskPtr taskData, bool created) {
    if (taskData == nullptr) {
        taskData = GetTaskData(pTask->id);
    }
    if (taskData == nullptr) {
        return false;
    }
    if (CollectionsPlayerData != nullptr) {
        taskData->UpdateCollectionData(*CollectionsPlayerData);
    }
    pTask->LinkTaskData(taskData, created);
    // Clearing first keeps a second linking from doubling the list. A landmark that GetLandmark
    // does not find stays as a null entry, so readers must check for null.
    pTask->Landmarks.clear();
    for (const auto& landmarkId : taskData->landmarks) {
        pTask->Landmarks.push_back(GetLandmark(landmarkId));
    }
    return true;
}

// A travel that has arrived but is still to be claimed no longer counts as one.
bool RegionPlayerData::HasTravelTask() const { return travelTask != nullptr && !travelTask->IsCompleted(); }

std::string RegionPlayerData::TaskListShortcutLandmarkID() const {
    return HasTravelTask() ? travelTask->endLandmark : currentLandmark;
}

// Takes the first that exists: the current landmark, the active task's first landmark, the
// configured first landmark, the region's first. Null is left only when there is no region or it
// has no landmarks.
std::shared_ptr<LandmarkConfig> RegionPlayerData::GetActiveLandmarkData() const {
    if (CurrentLandmarkData != nullptr) {
        return CurrentLandmarkData;
    }
    if (ActiveTask != nullptr && !ActiveTask->Landmarks.empty() && ActiveTask->Landmarks.front() != nullptr) {
        return ActiveTask->Landmarks.front();
    }
    if (auto first = GetLandmark(FirstLandmark)) {
        return first;
    }
    return Region != nullptr && !Region->landmarks.empty() ? Region->landmarks.front() : nullptr;
}

void RegionPlayerData::SetActiveTask(const PlayerTaskPtr& pTask, bool changeLandmark) {
    if (pTask == nullptr) {
        // Null asks for another task. Both the id and the object are cleared, or CorrectActiveTask
        // could keep the old one. It calls back here with a real task and without a landmark
        // change, so the recursion ends there.
        currentActiveTask.clear();
        ActiveTask = nullptr;
        CorrectActiveTask();
        return;
    }
    currentActiveTask = pTask->id;
    ActiveTask = pTask;
    if (pTask->IsTravelTask()) {
        travelTask = std::dynamic_pointer_cast<TravelPlayerTask>(pTask);
    }
    if (!changeLandmark) {
        return;
    }
    if (pTask->IsTravelTask() && travelTask != nullptr) {
        // An arrived travel puts the train at its destination; one still under way shows it where
        // it started.
        SetCurrentLandmark(travelTask->IsCompleted() ? travelTask->endLandmark : travelTask->startLandmark);
        return;
    }
    if (pTask->Task == nullptr || pTask->Task->landmarks.empty()) {
        return;
    }
    const auto& landmarks = pTask->Task->landmarks;
    // The train moves only when it has to. For landmarks a and b it stays at b, but from c it goes
    // to a. A task that lists the train itself moves it nowhere.
    if (!Lists(landmarks, currentLandmark) && !Lists(landmarks, LandmarkConfig::Train)) {
        SetCurrentLandmark(landmarks.front());
    }
}

void RegionPlayerData::SetTaskActive(const PlayerTaskPtr& pTask) {
    // An arrived travel is dropped first, because CorrectActiveTask prefers any travelTask and
    // would make it active again when the given task is null.
    if (travelTask != nullptr && travelTask->IsCompleted()) {
        travelTask = nullptr;
    }
    SetActiveTask(pTask, true);
    ModelEvents::ActiveTaskChanged()();
}

bool RegionPlayerData::ActiveTaskIdStands() const {
    // The travel's id is accepted without looking for a definition in the region.
    if (travelTask != nullptr && currentActiveTask == travelTask->id) {
        return true;
    }
    return !currentActiveTask.empty() && GetTaskData(currentActiveTask) != nullptr &&
           (HasCompletedTask(currentActiveTask) || GetUnlockedTask(currentActiveTask) != nullptr);
}

// The candidates are the completed tasks from the latest back, then the unlocked ones; a story task at the
// current landmark wins, then any task there, then the first story task, then the first candidate.
std::string RegionPlayerData::ChooseActiveTaskId() const {
    std::vector<TaskPtr> candidates;
    const int32_t playerLevel = UserData::Instance().Progress->vizurLevel;
    for (auto taskId = completedTasks.rbegin(); taskId != completedTasks.rend(); ++taskId) {
        auto definition = GetTaskData(*taskId);
        if (definition != nullptr && !definition->IsLockedByVizurLevel(playerLevel)) {
            candidates.push_back(std::move(definition));
        }
    }
    for (const auto& task : unlockedTasks) {
        if (task->Task != nullptr && !task->Task->IsLockedByVizurLevel(playerLevel)) {
            candidates.push_back(task->Task);
        }
    }
    const auto isStory = [](const TaskPtr& task) { return task->type == TaskData::StoryType; };
    const auto isHere = [this](const TaskPtr& task) { return Lists(task->landmarks, currentLandmark); };
    const auto first = [&candidates](const auto& pick) -> TaskPtr {
        const auto found = std::find_if(candidates.begin(), candidates.end(), pick);
        return found != candidates.end() ? *found : nullptr;
    };
    // The picks are listed by preference and the first that is not null wins. With a plain task
    // here and a story task elsewhere, the story-here pick is null and the plain task is chosen.
    for (const auto& chosen : {first([&](const TaskPtr& t) { return isStory(t) && isHere(t); }), first(isHere),
                               first(isStory), candidates.empty() ? nullptr : candidates.front()}) {
        if (chosen != nullptr) {
            return chosen->id;
        }
    }
    // Reached only when there is no candidate at all, since the last pick takes any candidate.
    return std::string(FirstTaskName);
}

// Answers whether a new id had to be chosen. Replacing only the ActiveTask object under an id that
// still stands gives false.
bool RegionPlayerData::CorrectActiveTask() {
    const bool chooses = !ActiveTaskIdStands();
    if (chooses) {
        currentActiveTask = ChooseActiveTaskId();
    }
    if (ActiveTask != nullptr && (ActiveTask->id == currentActiveTask || ActiveTask == travelTask)) {
        return chooses;
    }
    // A travel comes before the chosen id, and SetActiveTask then writes the travel's id over it.
    PlayerTaskPtr task = travelTask != nullptr ? travelTask : GetUnlockedTask(currentActiveTask);
    if (task == nullptr) {
        auto definition = GetTaskData(currentActiveTask);
        if (definition == nullptr) {
            // A stand-in definition keeps the chosen id, so that the active id is not lost with it.
            definition = std::make_shared<TaskData>();
            definition->id = currentActiveTask;
        }
        // A completed task usually has no unlocked entry any more, so a player task is made for
        // it. It serves as the active task only and is not added to unlockedTasks.
        task = CreatePlayerTaskFor(definition);
    }
    if (task != nullptr) {
        SetActiveTask(task, false);
    }
    return chooses;
}

bool RegionPlayerData::ActivateTaskAndPurgeCompleted(const PlayerTaskPtr& pTask) {
    if (pTask == nullptr || !pTask->CanPlayNow()) {
        return false;
    }
    // Compared before SetTaskActive, which overwrites currentActiveTask.
    const bool sameTask = pTask->id == currentActiveTask;
    // Choosing the running task again does nothing until it is fully completed.
    if (sameTask && ActiveTask != nullptr && !ActiveTask->IsFullyCompleted()) {
        return false;
    }
    if (!sameTask) {
        // Must precede SetTaskActive: the event reads the old task and a given-up travel from the
        // fields that call replaces.
        SendTaskActivatedEvent(*pTask);
    }
    SetTaskActive(pTask);
    PurgeUnlockedTasksInCompletedTasksList();
    ModelEvents::TaskActivated()(pTask->id);
    return true;
}

void RegionPlayerData::SendTaskActivatedEvent(PlayerTask& newTask) const {
    AFData data;
    data["old_task"] = currentActiveTask.empty() && ActiveTask != nullptr ? ActiveTask->id : currentActiveTask;
    // A travel given up for another task: where it went and how long it was; absent otherwise.
    if (ActiveTask != nullptr && ActiveTask->IsTravelTask()) {
        const auto& travel = static_cast<const TravelPlayerTask&>(*ActiveTask);
        data["canceled_travel_to"] = travel.endLandmark;
        data["canceled_travel_length"] = std::int64_t{travel.GetGoalFromCondition(false)};
    }
    ModelEvents::DescribeTask()(newTask, data);
    AnalyticsEvents::Send()("task_activated", AppsFlyerContent::All, data);
}

// The order matters. The start landmark is read while the travel still exists, and the choice of
// the next task prefers tasks at that landmark. The travel must be cleared before SetTaskActive,
// or it would be made active again.
void RegionPlayerData::CancelTravelTask() {
    if (travelTask == nullptr) {
        return;
    }
    SetCurrentLandmark(travelTask->startLandmark);
    travelTask = nullptr;
    SetTaskActive(nullptr);
    ModelEvents::TravelCancelled()();
}

bool RegionPlayerData::CheckForUnlockedTasks(bool addFlags) {
    const CompletedTasksLookup lookup(*this);
    bool added = false;
    // Makes a player task for each definition that is unlockable, not completed and without a
    // player task yet, so repeated calls add no duplicates.
    for (const auto& definition : std::vector<TaskPtr>(RegionTasks())) {
        if (HasCompletedTask(definition->id) || GetPlayerTask(definition->id) != nullptr ||
            !definition->IsTaskUnlockable(UserData::Instance())) {
            continue;
        }
        // Travels are made for a chosen destination only: such a definition here is broken configuration,
        // and sign-in must go on.
        if (definition->IsTravelType()) {
            LVDebug::Verify(false, LogTag::Tasks,
                            "Cannot make a TravelPlayerTask this way! Task " + definition->id + " is not unlocked");
            continue;
        }
        // The flags are raised before the task joins unlockedTasks, so IsNewLandmark is asked
        // while the list does not hold it yet.
        if (addFlags && !definition->IsInstant()) {
            AddUnlockFlags(*definition);
        }
        added = AddUnlockedPlayerTask(definition) != nullptr || added;
    }
    return added;
}

void RegionPlayerData::AddUnlockFlags(const TaskData& definition) const {
    auto& flags = *UserData::Instance().StateFlags;
    flags.AddFlag(StateFlagManager::NewTask, definition.id);
    if (definition.IsCollectionType()) {
        flags.AddFlag(StateFlagManager::NewCollection, definition.collectionId);
    }
    for (const auto& landmark : definition.landmarks) {
        if (IsNewLandmark(landmark)) {
            flags.AddFlag(StateFlagManager::NewLandmarkByTask, landmark);
        }
    }
}

RegionPlayerData::PlayerTaskPtr RegionPlayerData::AddUnlockedPlayerTask(const TaskPtr& taskData) {
    auto task = CreatePlayerTaskFor(taskData);
    if (task == nullptr) {
        return nullptr;
    }
    // Zero stands for no unlock time. It is filled in before the timer values are updated and the
    // unlock event is sent.
    if (task->unlockMs == 0) {
        task->unlockMs = ServerClock::Now();
    }
    task->UpdateTimerValues();
    // This append is why loops that can lead here run over a copy of unlockedTasks.
    unlockedTasks.push_back(task);
    task->SendTaskUnlockedBIEvent();
    return task;
}

// Builds and links a player task but stores it nowhere; the caller decides whether it joins
// unlockedTasks. Null comes back for a travel definition only.
RegionPlayerData::PlayerTaskPtr RegionPlayerData::CreatePlayerTaskFor(const TaskPtr& taskData) {
    if (taskData->IsTravelType()) {
        LVDebug::Verify(false, LogTag::Tasks, "Cannot make a TravelPlayerTask this way!");
        return nullptr;
    }
    PlayerTaskPtr task =
        taskData->IsTreasureType() ? std::make_shared<TreasurePlayerTask>() : std::make_shared<PlayerTask>();
    // The id is set first because PrelinkTask is given it.
    task->id = taskData->id;
    if (taskData->Rare().refreshDuration != nullptr) {
        task->timerStatus = std::make_shared<TimerStatus>();
    }
    if (Region != nullptr) {
        task->PrelinkTask(*Region, task->id);
    }
    LinkPlayerTask(task, taskData, true);
    task->UpdatePrevStatus();
    return task;
}
