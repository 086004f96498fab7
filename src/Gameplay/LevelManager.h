#pragma once

#include <memory>

class PlayerTask;

// The level controller's record of its current task: the task whose level is being played, which the
// region progress forgets whenever the active task changes.
class LevelManager {
public:
    static const std::shared_ptr<PlayerTask>& CurrentTask();
    static void SetCurrentTask(std::shared_ptr<PlayerTask> task);
    static void ClearCurrentTask();
};
