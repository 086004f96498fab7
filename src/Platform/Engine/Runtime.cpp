/*
 * Drives the shared world returned by `detail::TheWorld()` one frame at a time and dismantles it
 * at the end. A step moves the clock first, so every later phase reads the same time, and leaves
 * destruction and list compaction until the script and routine phases are over. Quitting sets a
 * flag in the world that `detail::HandleQuitRequest` acts on, either at once or at the end of a
 * step.
 */
#include "Platform/Engine/Runtime.h"

#include <algorithm>

#include "Platform/Engine/FrameHooks.h"
#include "Platform/Engine/MainThread.h"
#include "Platform/Engine/Script.h"
#include "Platform/Engine/World.h"

namespace engine {
namespace {

void AdvanceClock(float deltaSeconds) {
    detail::Clock& clock = detail::TheWorld().clock;
    // A negative delta counts as zero, so unscaled time never runs backwards. With a delta of 0.02
    // and a time scale of 0.5, `unscaledTime` grows by 0.02 and `time` by 0.01.
    const float step = std::max(deltaSeconds, 0.0f);
    ++clock.frameCount;
    clock.unscaledDeltaTime = step;
    clock.deltaTime = step * clock.timeScale;
    clock.unscaledTime += step;
    clock.time += clock.deltaTime;
    clock.realtime += step;
}

void RunHooks(FramePhase phase) {
    detail::Guarded([phase] { FrameHooks::Of(phase).Invoke(); });
}

void RunDeferredDestruction() {
    detail::World& world = detail::TheWorld();
    while (!world.destroyQueue.empty()) {
        // Swapping leaves the queue free to grow while this batch is walked. Objects queued by an
        // `OnDestroy` go into the next pass of the same call.
        std::swap(world.destroyQueue, world.destroying);
        for (const Ref<Object>& object : world.destroying) {
            Object::DestroyImmediate(object);
        }
        world.destroying.clear();
    }
}

}  // namespace

void Runtime::Step(float deltaSeconds) {
    AdvanceClock(deltaSeconds);
    detail::ProcessSceneRequests();
    detail::ScriptLifecycle::RunStarts();
    detail::ScriptLifecycle::RunUpdates();
    detail::Routines::RunFramePhase();
    RunHooks(FramePhase::Routines);
    detail::ScriptLifecycle::RunLateUpdates();
    RunHooks(FramePhase::Tweens);
    detail::Routines::RunEndOfFrame();
    RunHooks(FramePhase::EndOfFrame);
    RunDeferredDestruction();
    detail::ScriptLifecycle::CompactUpdatable();
    detail::Routines::Compact();
    MainThread::RunPending();
    detail::HandleQuitRequest();
}

bool Runtime::TryQuit() {
    detail::World& world = detail::TheWorld();
    world.quitRequested = true;
    detail::HandleQuitRequest();
    return world.quitHandled;
}

void Runtime::ForceQuit() {
    detail::TheWorld().quitRequested = true;
    detail::HandleQuitRequest(false);
}

void Runtime::Shutdown() {
    TryQuit();
    TearDown();
}

void Runtime::TearDown() {
    detail::World& world = detail::TheWorld();
    // Handles are copied first so that the unloading loop does not walk `world.scenes` itself.
    std::vector<int> handles;
    for (const auto& scene : world.scenes) {
        handles.push_back(scene->handle);
    }
    for (int handle : handles) {
        detail::UnloadScene(handle);
    }
    // Must precede the reset below, which drops the queue along with the rest of the world.
    RunDeferredDestruction();
    detail::Routines::Compact();
    world = detail::World();
}

}  // namespace engine
