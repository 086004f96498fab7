#include "Gameplay/LevelManager.h"

#include "Platform/Engine/StaticState.h"
#include "Utilities/Lockable.h"

namespace {

std::shared_ptr<PlayerTask>& CurrentTaskSlot() {
    struct Tag;
    return engine::StaticState::Fresh<std::shared_ptr<PlayerTask>, Tag>();
}

struct PauseLock {
    std::shared_ptr<bool> paused = std::make_shared<bool>(false);
    std::shared_ptr<Lockable> lock =
        std::make_shared<Lockable>(nullptr, nullptr, [paused = paused](bool locked) { *paused = locked; });
};

PauseLock& Pause() {
    struct Tag;
    return engine::StaticState::Fresh<PauseLock, Tag>();
}

}  // namespace

const std::shared_ptr<PlayerTask>& LevelManager::CurrentTask() { return CurrentTaskSlot(); }

void LevelManager::SetCurrentTask(std::shared_ptr<PlayerTask> task) { CurrentTaskSlot() = std::move(task); }

void LevelManager::ClearCurrentTask() { CurrentTaskSlot() = nullptr; }

std::unique_ptr<LockHolder> LevelManager::NewPauseHolder() { return Pause().lock->CreateLockHolder(false); }

bool LevelManager::IsPaused() { return *Pause().paused; }
