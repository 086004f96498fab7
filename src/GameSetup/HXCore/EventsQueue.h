#pragma once

#include <functional>
#include <map>
#include <memory>

// The publisher framework's queue of start-up events: one subscriber runs at a time, in ascending priority,
// and the next runs only once the running one unsubscribes. Nothing runs before the framework's splash has
// completed.
class EventsQueue {
public:
    // An event is told apart from another by identity, not by what it does.
    using Event = std::shared_ptr<std::function<void()>>;
    static Event MakeEvent(std::function<void()> callback);

    // False (and the queue unchanged) when another event holds the priority.
    bool Subscribe(const Event& evt, int priority);
    void Unsubscribe(const Event& evt);
    // The framework's splash has completed: the queue starts running its events.
    void Activate();

    bool IsActive() const { return m_isQueueActive; }
    const Event& ActiveEvent() const { return m_activeEvent; }
    std::size_t Count() const { return m_priorityQueue.size(); }

private:
    void Trigger();

    std::map<int, Event> m_priorityQueue;
    bool m_isQueueActive = false;
    Event m_activeEvent;
};
