#pragma once

#include <memory>

#include "Platform/Engine/Object.h"
#include "Progression/BaseTaskListWidget.h"

class EventConfig;

// A running event's entry in the task list (EventTaskListWidgetNode in TaskListNodes.h): the event's own
// picture, its title, its countdown (or its "coming soon" while it is announced) and a button that opens the
// events screen on the event's first track. The list stays open under that screen.
class EventTaskListWidget : public BaseTaskListWidget {
public:
    static constexpr float TimerRefreshSeconds = 1.0F;

    // The countdown's plate and its label, and the mark of an announced event.
    engine::Ref<engine::GameObject> m_Timer;
    engine::Ref<ui::Text> m_TimerLabel;
    engine::Ref<engine::GameObject> m_CommingSoon;

    // Shows the event its data holds; an item that is no event keeps the base's empty look.
    void Initialize(bool previousStatus, bool includeTravelState) override;
    void OnButtonClick() override;

    const std::shared_ptr<EventConfig>& Event() const { return m_EventConfig; }

protected:
    // The countdown moves on once a second of game time.
    void Update() override;

private:
    void UpdateTimer();

    std::shared_ptr<EventConfig> m_EventConfig;
    float m_PreviousUpdateTime = 0.0F;
};
