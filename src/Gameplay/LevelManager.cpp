#include "Gameplay/LevelManager.h"

#include "Platform/Engine/StaticState.h"

namespace {

std::shared_ptr<PlayerTask>& CurrentTaskSlot() {
    static std::shared_ptr<PlayerTask> task;
    static const bool registered = engine::StaticState::Register([] { task = nullptr; });
    (void)registered;
    return task;
}

}  // namespace

const std::shared_ptr<PlayerTask>& LevelManager::CurrentTask() { return CurrentTaskSlot(); }

void LevelManager::SetCurrentTask(std::shared_ptr<PlayerTask> task) { CurrentTaskSlot() = std::move(task); }

void LevelManager::ClearCurrentTask() { CurrentTaskSlot() = nullptr; }
