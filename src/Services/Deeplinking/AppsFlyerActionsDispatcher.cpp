/*
 * Hands work from any thread to the main thread through one process-wide queue with two lists.
 * RunOnMainThread appends to the backlog under the lock; the component's Update calls RunQueued,
 * which swaps the lists and runs the taken one. Initialize must have made the component, or queued
 * actions wait until something calls RunQueued.
 */
#include "Services/Deeplinking/AppsFlyerActionsDispatcher.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/StaticState.h"
#include "Utilities/GameObjects.h"
#include "Utilities/LVDebug.h"

namespace {

// Process-wide, not fresh state: other threads may append while a test world is replaced.
struct Queue {
    std::mutex lock;
    std::vector<std::function<void()>> backlog;
    std::vector<std::function<void()>> actions;
    // Lets a frame with nothing queued return without taking the lock.
    std::atomic<bool> queued{false};

    Queue() {
        backlog.reserve(8);
        actions.reserve(8);
    }
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

// The dispatcher of the current world.
engine::Ref<AppsFlyerActionsDispatcher>& Instance() {
    return engine::StaticState::Fresh<engine::Ref<AppsFlyerActionsDispatcher>>();
}

}  // namespace

void AppsFlyerActionsDispatcher::Initialize() {
    if (GameObjects::Check(Instance()) != nullptr) {
        return;
    }
    engine::GameObject* object = engine::GameObject::Create("AppsFlyerActionsDispatcher");
    Instance() = object->AddComponent<AppsFlyerActionsDispatcher>();
    engine::Object::DontDestroyOnLoad(object);
    LVDebug::Log(LogTag::DeepLinking, "Initialised AppsFlyerActionsDispatcher");
}

void AppsFlyerActionsDispatcher::RunOnMainThread(std::function<void()> action) {
    Queue& queue = TheQueue();
    const std::lock_guard<std::mutex> guard(queue.lock);
    queue.backlog.push_back(std::move(action));
    queue.queued.store(true);
}

// Detached, so the caller has nothing to wait on and the action must own whatever it uses.
void AppsFlyerActionsDispatcher::RunAsync(std::function<void()> action) { std::thread(std::move(action)).detach(); }

void AppsFlyerActionsDispatcher::RunAsync(std::function<void(std::any)> action, std::any state) {
    std::thread(std::move(action), std::move(state)).detach();
}

void AppsFlyerActionsDispatcher::RunQueued() {
    Queue& queue = TheQueue();
    if (!queue.queued.load()) {
        return;
    }
    {
        const std::lock_guard<std::mutex> guard(queue.lock);
        // The action list was cleared after the last run, so the swap leaves the backlog empty and
        // both lists keep their capacity.
        std::swap(queue.backlog, queue.actions);
        // Cleared under the lock, so it cannot wipe out the mark of an action appended after the
        // swap.
        queue.queued.store(false);
    }
    // An action queued by a running action lands in the backlog and waits for the next run.
    for (auto& action : queue.actions) {
        try {
            if (action) {
                action();
            }
        } catch (const std::exception& error) {
            LVDebug::Error(LogTag::DeepLinking, error);
        }
    }
    queue.actions.clear();
}

void AppsFlyerActionsDispatcher::Update() { RunQueued(); }
