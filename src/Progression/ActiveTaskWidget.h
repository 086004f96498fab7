#pragma once

#include <cstdint>
#include <memory>

#include "Platform/Engine/Script.h"

class PlayerTask;

// The main screen's panel of the task being played. Its bar, reward and fast travel are not built: it keeps
// the task it was given and whether it is shown.
class ActiveTaskWidget : public engine::Script {
public:
    // The task, with no previous status and its travel state, on the panel, which comes up.
    void Show(std::shared_ptr<PlayerTask> task, bool animated);
    void Hide(bool animated);

    const std::shared_ptr<PlayerTask>& Task() const { return m_Task; }
    bool IsShown() const { return m_Shown; }

private:
    std::shared_ptr<PlayerTask> m_Task;
    bool m_Shown = false;
};
