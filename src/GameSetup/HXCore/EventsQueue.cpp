#include "GameSetup/HXCore/EventsQueue.h"

#include "Utilities/LVDebug.h"

EventsQueue::Event EventsQueue::MakeEvent(std::function<void()> callback) {
    return std::make_shared<std::function<void()>>(std::move(callback));
}

bool EventsQueue::Subscribe(const Event& evt, int priority) {
    const auto held = m_priorityQueue.find(priority);
    if (held != m_priorityQueue.end()) {
        if (held->second == evt) {
            return true;
        }
        LVDebug::LogError(LogTag::System, "EventsQueue: priority " + std::to_string(priority) + " is already taken");
        return false;
    }
    m_priorityQueue.emplace(priority, evt);
    Trigger();
    return true;
}

void EventsQueue::Unsubscribe(const Event& evt) {
    if (evt && evt == m_activeEvent) {
        m_activeEvent.reset();
        Trigger();
        return;
    }
    for (auto entry = m_priorityQueue.begin(); entry != m_priorityQueue.end(); ++entry) {
        if (entry->second == evt) {
            m_priorityQueue.erase(entry);
            return;
        }
    }
}

void EventsQueue::Activate() {
    if (m_isQueueActive) {
        return;
    }
    m_isQueueActive = true;
    Trigger();
}

void EventsQueue::Trigger() {
    if (!m_isQueueActive || m_activeEvent || m_priorityQueue.empty()) {
        return;
    }
    const auto first = m_priorityQueue.begin();
    m_activeEvent = first->second;
    m_priorityQueue.erase(first);
    const Event running = m_activeEvent;
    if (running && *running) {
        (*running)();
    }
}
