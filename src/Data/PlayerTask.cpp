#include "Data/PlayerTask.h"

std::shared_ptr<PlayerTask> PlayerTask::CreateDummy() {
    auto task = std::make_shared<PlayerTask>();
    task->Task = std::make_shared<TaskData>();
    return task;
}

void PlayerTask::PrelinkTask(const RegionConfig& region, const std::string& taskId) {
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
