#pragma once

#include <any>
#include <functional>

#include "Platform/Engine/Script.h"

// Carries work from other threads onto the main thread: producers append under a lock, and every frame the
// main thread swaps the list out under the same lock and runs it outside, so a producer never waits for an
// action to run. An action that throws is reported and the rest still run.
class AppsFlyerActionsDispatcher : public engine::Script {
public:
    // Makes the persistent object "AppsFlyerActionsDispatcher" once; later calls do nothing.
    static void Initialize();
    // From any thread: the action runs on the main thread in a coming frame, in the order given.
    static void RunOnMainThread(std::function<void()> action);
    // The action on a thread of its own.
    static void RunAsync(std::function<void()> action);
    static void RunAsync(std::function<void(std::any)> action, std::any state);
    // What the frame hook does: runs every action appended so far.
    static void RunQueued();

protected:
    void Update() override;
};
