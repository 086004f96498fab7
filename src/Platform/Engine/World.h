#pragma once

// The engine's own bookkeeping behind the public classes: loaded scenes, script lists, queues and the
// clock. Only the engine's sources include this header.

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/AsyncOperation.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Routine.h"
#include "Platform/Engine/Scene.h"
#include <optional>

namespace engine {
class GameObject;
class Script;
class Transform;

// The engine's reach into a scene object's private state.
struct WorldAccess {
    // Keeps the cached hierarchy flags right after a change of activity or parent, then lets every script
    // whose object changed state catch up. All flags are set before any hook runs.
    static void UpdateActivation(GameObject& top);
    static void SetSceneHandle(GameObject& root, int handle);

private:
    static void SetActivation(GameObject& object, bool parentActive, std::vector<Ref<Script>>& changed);
};
}  // namespace engine

namespace engine::detail {

struct SceneData {
    int handle = 0;
    std::string name;
    std::string path;
    bool persistent = false;
    std::vector<Transform*> roots;
};

// An operation that the frame loop finishes.
class EngineOperation final : public AsyncOperation {
public:
    using AsyncOperation::Complete;
};

struct SceneRequest {
    bool load = true;
    std::string name;  // scene to load
    LoadSceneMode mode = LoadSceneMode::Single;
    int handle = 0;  // scene to unload
    std::shared_ptr<EngineOperation> operation;
};

struct Clock {
    double time = 0.0;
    double unscaledTime = 0.0;
    double realtime = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    int frameCount = 0;
};

// A routine started on a script, with the stack of nested routines it is running (the top is stepped).
struct RoutineRun {
    enum class Wait { NextFrame, Seconds, Realtime, EndOfFrame, Operation, Task };

    std::uint64_t id = 0;
    Script* owner = nullptr;
    std::vector<Routine> stack;
    Wait wait = Wait::NextFrame;
    int readyFrame = 0;  // the first frame in which the wait may end
    double until = 0.0;
    std::shared_ptr<AsyncOperation> operation;
    std::optional<Task> task;
    bool stopped = false;
};

struct World {
    World();

    std::vector<std::unique_ptr<SceneData>> scenes;  // load order
    int activeScene = 0;
    int persistentScene = 0;
    int buildingScene = 0;
    int nextSceneHandle = 1;
    std::vector<SceneRequest> sceneRequests;

    std::vector<Script*> updatable;  // started scripts, in start order; null where one was freed
    bool updatableHasHoles = false;
    std::vector<Ref<Script>> pendingStart;
    std::vector<Ref<Script>> starting;
    int awakeBatchDepth = 0;
    std::vector<Ref<Script>> awakeQueue;
    std::vector<Ref<Object>> destroyQueue;
    std::vector<Ref<Object>> destroying;
    std::vector<std::unique_ptr<RoutineRun>> routines;  // start order
    bool routinesStopped = false;
    bool inEndOfFrame = false;
    std::uint64_t lastRoutineId = 0;
    Clock clock;
    bool quitRequested = false;
    bool quitHandled = false;
};

World& TheWorld();
SceneData* FindScene(int handle);
SceneData& CreateScene(std::string name, std::string path, bool persistent);
// The scene that receives new root objects: the one being built, else the active one.
SceneData& SceneForNewRoots();
SceneData& PersistentScene();
void UnloadScene(int handle);
void MoveRootToScene(Transform& root, SceneData& scene);
// Runs the scene loads and unloads requested so far (and any they request).
void ProcessSceneRequests();
// Runs the application's quit once it was requested and every quit handler allows it (`asking` false: without
// asking them): the quitting event, the scripts' hooks, the prefs save.
void HandleQuitRequest(bool asking = true);
void OpenAwakeBatch();
void CloseAwakeBatch();

// Calls a hook; an exception that escapes it is logged and goes no further.
template <class F>
void Guarded(F&& hook) noexcept;

struct Routines {
    static Coroutine Start(Script& owner, Routine routine);
    static void Stop(Script& owner, Coroutine coroutine);
    static void StopAll(const Script& owner);
    static void RunFramePhase();
    static void RunEndOfFrame();
    static void Compact();
};

struct ScriptLifecycle {
    // Brings a script's hooks in line with its object's state: wakes, enables or disables it.
    static void Refresh(Script& script);
    // The destroy path: `OnDisable` if enabled, then `OnDestroy` if it ever woke.
    static void Disable(Script& script);
    static void Destroyed(Script& script);
    static void Forget(Script& script);
    static void RunStarts();
    static void RunUpdates();
    static void RunLateUpdates();
    static void CompactUpdatable();
    static void RunFrameHook(void (Script::*hook)());
    static void SendFocus(bool focused);
    static void SendPause(bool paused);
    static void SendQuit();
};

}  // namespace engine::detail

#include "Platform/Engine/Debug.h"

template <class F>
void engine::detail::Guarded(F&& hook) noexcept {
    try {
        hook();
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}
