#pragma once

#include <memory>

class LockHolder;
class PlayerTask;

// The level controller's record of its current task -- the task whose level is being played, which the
// region progress forgets whenever the active task changes -- and the pause lock of the level.
class LevelManager {
public:
    static const std::shared_ptr<PlayerTask>& CurrentTask();
    static void SetCurrentTask(std::shared_ptr<PlayerTask> task);
    static void ClearCurrentTask();

    // A new, unlocked holder of the level's pause lock: the level is paused while any holder holds it.
    static std::unique_ptr<LockHolder> NewPauseHolder();
    static bool IsPaused();
};
