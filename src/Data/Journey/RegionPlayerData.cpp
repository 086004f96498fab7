/*
 * Keeps a player's progress in one region consistent: the current landmark, the ids of completed
 * tasks and the state derived from them. The saved id list is the source; AddCompletedTask appends
 * to it and then has BuildCompletedTaskDataState rebuild the matching definitions and the
 * landmarks' broken counters. Definitions and landmarks come from the linked region, and without
 * one the lookups return null. While a CompletedTasksLookup exists, a hash set mirrors the id
 * list, and code that changes the list must change both.
 */
#include "Data/Journey/RegionPlayerData.h"

#include <algorithm>

#include "Platform/Engine/Application.h"
#include "Platform/Json/RecordCodec.h"
#include "Utilities/AnalyticsEvents.h"

namespace {

bool Contains(const std::vector<std::string>& list, std::string_view value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

void RegionPlayerData::SetCurrentLandmark(std::string_view landmarkName) {
    // The train is not a place on the map, so the last real landmark stays current.
    if (landmarkName == LandmarkConfig::Train) {
        return;
    }
    currentLandmark = std::string(landmarkName);
    // Null for a name the region does not know, although the name itself is still stored.
    CurrentLandmarkData = GetLandmark(landmarkName);
}

std::shared_ptr<LandmarkConfig> RegionPlayerData::GetLandmark(std::string_view landmarkName) const {
    return Region != nullptr ? Region->GetLandmark(landmarkName) : nullptr;
}

RegionPlayerData::TaskPtr RegionPlayerData::GetTaskData(std::string_view taskId) const {
    return Region != nullptr ? Region->GetTask(taskId) : nullptr;
}

// Lookups may nest, and the counter lets only the outermost fill and clear the set: with two
// nested, it goes 0, 1, 2, 1, 0, and the set is filled at the first step and emptied at the last.
RegionPlayerData::CompletedTasksLookup::CompletedTasksLookup(RegionPlayerData& progress) : progress_(progress) {
    if (progress_.completedLookups_++ == 0) {
        progress_.completedIds_.insert(progress_.completedTasks.begin(), progress_.completedTasks.end());
    }
}

RegionPlayerData::CompletedTasksLookup::~CompletedTasksLookup() {
    if (--progress_.completedLookups_ == 0) {
        progress_.completedIds_.clear();
    }
}

// The set is trusted only while a lookup is open; otherwise it is empty and the list is searched.
bool RegionPlayerData::HasCompletedTask(std::string_view taskId) const {
    return completedLookups_ > 0 ? completedIds_.contains(taskId) : Contains(completedTasks, taskId);
}

bool RegionPlayerData::AddCompletedTask(std::string_view taskId) {
    if (HasCompletedTask(taskId)) {
        return false;
    }
    completedTasks.emplace_back(taskId);
    if (completedLookups_ > 0) {
        completedIds_.emplace(taskId);
    }
    // Runs after the id is in the list, because the rebuild reads the list and not the new id.
    BuildCompletedTaskDataState(false);
    if (HasCompletedMainTasks()) {
        SendMainTasksCompletedEvent();
    }
    return true;
}

// Sent on every completion once the main tasks are all done, so the count tells how far past the end a
// player went.
void RegionPlayerData::SendMainTasksCompletedEvent() const {
    AFData data;
    data["game_version"] = engine::Application::version();
    data["num_completed_tasks"] = static_cast<std::int64_t>(completedTasks.size());
    AnalyticsEvents::Send()("eoc_main_tasks", AppsFlyerContent::PlayFab, data);
}

// A region without story or instant tasks counts as completed, since there is nothing left to fail
// the test.
bool RegionPlayerData::HasCompletedMainTasks() const {
    if (Region == nullptr) {
        return false;
    }
    return std::all_of(Region->tasks.begin(), Region->tasks.end(), [this](const TaskPtr& task) {
        const bool isMain = task->type == TaskData::StoryType || task->IsInstant();
        return !isMain || HasCompletedTask(task->id);
    });
}

void RegionPlayerData::BuildCompletedTaskDataState(bool /*onLoad*/) {
    CompletedTasksData.clear();
    if (Region == nullptr) {
        return;
    }
    // The counters belong to the region's landmarks and survive from the last rebuild; without the
    // reset, replaying the completed tasks would count each break and fix again.
    for (const auto& landmark : Region->landmarks) {
        landmark->ResetBrokenCounter();
    }
    for (const auto& taskId : completedTasks) {
        const auto task = GetTaskData(taskId);
        // An id without a definition stays in the saved list but has no effect here. A definition
        // already present is skipped so that its breaks and fixes are applied once.
        if (task == nullptr || std::find(CompletedTasksData.begin(), CompletedTasksData.end(), task) !=
                                   CompletedTasksData.end()) {
            continue;
        }
        CompletedTasksData.push_back(task);
        ApplyBrokenState(task);
    }
}

void RegionPlayerData::ApplyBrokenState(const TaskPtr& completed) {
    // value_or hands back a vector of its own, so a missing list is walked as an empty one. Ids
    // the region does not know are ignored.
    for (const auto& landmarkId : completed->Rare().breaksLandmarks.value_or(std::vector<std::string>{})) {
        if (const auto landmark = GetLandmark(landmarkId)) {
            landmark->IncBrokenCounter(completed);
        }
    }
    for (const auto& landmarkId : completed->Rare().fixesLandmarks.value_or(std::vector<std::string>{})) {
        if (const auto landmark = GetLandmark(landmarkId)) {
            landmark->DecBrokenCounter();
        }
    }
}

// Removes from the set as well, so that an open lookup stops reporting the travels as completed.
// The result counts the list's entries only; CompletedTasksData keeps its contents until the next
// rebuild.
std::size_t RegionPlayerData::RemoveCompletedTravels() {
    const auto isTravel = [](const std::string& taskId) { return taskId.starts_with("travel_"); };
    std::erase_if(completedIds_, isTravel);
    return std::erase_if(completedTasks, isTravel);
}

// True when at least one task was removed; null entries are left in place.
bool RegionPlayerData::PurgeUnlockedTasksInCompletedTasksList() {
    return std::erase_if(unlockedTasks, [this](const PlayerTaskPtr& task) {
               return task != nullptr && HasCompletedTask(task->id);
           }) > 0;
}

RegionPlayerData::PlayerTaskPtr RegionPlayerData::GetUnlockedTask(std::string_view taskId) const {
    for (const auto& task : unlockedTasks) {
        if (task != nullptr && task->id == taskId) {
            return task;
        }
    }
    return nullptr;
}

// The travel is asked first, so it wins if an unlocked task has the same id.
RegionPlayerData::PlayerTaskPtr RegionPlayerData::GetPlayerTask(std::string_view taskId) const {
    if (travelTask != nullptr && travelTask->id == taskId) {
        return travelTask;
    }
    return GetUnlockedTask(taskId);
}

RegionPlayerData::TaskList RegionPlayerData::UnlockedTasksWhere(
    const std::function<bool(const PlayerTask&)>& keep) const {
    TaskList tasks;
    for (const auto& task : unlockedTasks) {
        // Tasks not linked to a definition are left out before the predicate runs, so a predicate
        // may use the definition without a check.
        if (task != nullptr && task->Task != nullptr && keep(*task)) {
            tasks.push_back(task);
        }
    }
    return tasks;
}

bool RegionPlayerData::CheckTaskIntegrity(const PlayerTask& pTask) const {
    return !(GetTaskData(pTask.id) != nullptr && pTask.Landmarks.empty());
}

std::string RegionPlayerData::GetLandmarkForMap() const {
    // The field is public and saved, so it can hold a value that did not pass through
    // SetCurrentLandmark; hence the second test for the train.
    if (!currentLandmark.empty() && currentLandmark != LandmarkConfig::Train) {
        return currentLandmark;
    }
    if (travelTask != nullptr && !travelTask->startLandmark.empty()) {
        return travelTask->startLandmark;
    }
    return std::string(FirstLandmark);
}

bool RegionPlayerData::IsNewLandmark(std::string_view landmarkId) const {
    const auto landmark = GetLandmark(landmarkId);
    // The scan over the task lists comes last, after the cheaper tests on the landmark itself.
    return landmark != nullptr && landmark->IsNormal() && !landmark->IsFeatureUnlocked() &&
           LandmarkHasHadTasks(landmarkId);
}

bool RegionPlayerData::LandmarkHasHadTasks(std::string_view landmarkId) const {
    // Unlocked tasks are compared through their linked landmarks, completed ones through the ids
    // in their definitions. Both are needed, as a completed task may already be purged from the
    // unlocked list, and the second half relies on CompletedTasksData being up to date.
    const bool unlockedThere = std::any_of(unlockedTasks.begin(), unlockedTasks.end(), [landmarkId](const auto& task) {
        return task != nullptr && std::any_of(task->Landmarks.begin(), task->Landmarks.end(), [landmarkId](const auto& lm) {
                   return lm != nullptr && lm->id == landmarkId;
               });
    });
    return unlockedThere || std::any_of(CompletedTasksData.begin(), CompletedTasksData.end(), [landmarkId](const auto& task) {
               return Contains(task->landmarks, landmarkId);
           });
}

SERIAL_DEFINE(RegionPlayerData)
