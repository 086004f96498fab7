#include "Gameplay/LevelManager.h"

#include "Platform/Engine/StaticState.h"

namespace {

std::shared_ptr<PlayerTask>& CurrentTaskSlot() {
    struct Tag;
    return engine::StaticState::Fresh<std::shared_ptr<PlayerTask>, Tag>();
}

}  // namespace

const std::shared_ptr<PlayerTask>& LevelManager::CurrentTask() { return CurrentTaskSlot(); }

void LevelManager::SetCurrentTask(std::shared_ptr<PlayerTask> task) { CurrentTaskSlot() = std::move(task); }

void LevelManager::ClearCurrentTask() { CurrentTaskSlot() = nullptr; }
