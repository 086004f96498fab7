/*
 * Links a saved player task to its definition and answers questions about its conditions,
 * landmarks and start. PrelinkTask sets Task, which the condition, icon and story queries read;
 * each of these also copes with a task that has no definition. A level state begins in
 * CreateLevelState, and OnLevelWon clears its contents but keeps the object.
 */
#include "Data/PlayerTask.h"

#include <algorithm>

std::shared_ptr<PlayerTask> PlayerTask::CreateDummy() {
    auto task = std::make_shared<PlayerTask>();
    task->Task = std::make_shared<TaskData>();
    return task;
}

void PlayerTask::PrelinkTask(const RegionConfig& region, const std::string& taskId) {
    // An id the task already has wins over `taskId`, and the lookup below uses the id that was
    // kept.
    if (id.empty()) {
        id = taskId;
    }
    if (Task == nullptr) {
        Task = region.GetTask(id);
    }
}

std::string PlayerTask::BarIcon() const { return Task == nullptr ? std::string() : std::string(Task->BarIcon()); }

ResourceList PlayerTask::OnLevelWon() {
    if (levelState != nullptr) {
        levelState->Clear();
    }
    return {};
}

bool PlayerTask::CreateLevelState(const std::string& levelId) {
    if (levelState != nullptr) {
        return false;
    }
    levelState = std::make_shared<LevelState>(levelId);
    return true;
}

bool PlayerTask::HasMetBlockingActivateConditions() const {
    // No definition counts as met, and so do an empty condition list and a null entry in it.
    if (Task == nullptr) {
        return true;
    }
    return std::all_of(Task->activateConditions.begin(), Task->activateConditions.end(), [this](const auto& condition) {
        return condition == nullptr || condition->IsConditionMet(this) || condition->IsConditionMetSpecialCircumstances(this);
    });
}

bool PlayerTask::HasMetActivateConditions() const {
    if (Task == nullptr) {
        return true;
    }
    return std::all_of(Task->activateConditions.begin(), Task->activateConditions.end(),
                       [this](const auto& condition) { return condition == nullptr || condition->IsConditionMet(this); });
}

std::shared_ptr<LandmarkConfig> PlayerTask::GetLandmark(std::string_view currentLandmark) const {
    for (const auto& landmark : Landmarks) {
        if (landmark != nullptr && landmark->id == currentLandmark) {
            return landmark;
        }
    }
    // The first entry may itself be nullptr, so callers must check the result even when the list
    // is not empty.
    return Landmarks.empty() ? nullptr : Landmarks.front();
}

bool PlayerTask::IsStarted() const { return levelState != nullptr || status.levelsPlayed > 0; }

std::string PlayerTask::StartStoryId() const {
    // A level state without a level id still counts as untouched here, although IsStarted already
    // returns true for it.
    const bool untouched = status.currentAmount == 0 && status.levelsPlayed == 0 &&
                           (levelState == nullptr || levelState->levelId.empty());
    return untouched && Task != nullptr ? Task->startStoryId : std::string();
}

void PlayerTask::ClearPrevStatus() {
    PreviousStatus.reset();
    PreviousGoal = nullptr;
}
