#pragma once

#include <cstdint>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Routine.h"

namespace engine {

namespace detail {
struct ScriptLifecycle;
}

// The base of the game's components. The engine calls the hooks:
// - `Awake` once, when the script is created on an active object or when its object is first activated
//   (whether or not the script is enabled);
// - `OnEnable` / `OnDisable` whenever it becomes / stops being enabled on an active object;
// - `Start` once, at the beginning of the first frame in which it is enabled, before its first `Update`;
// - `Update` and `LateUpdate` every frame while enabled and active;
// - `OnDestroy` when it is destroyed, if it was ever awake;
// - the application hooks on every enabled script of an active object when the application's focus or
//   pause state changes or it quits.
// An exception escaping a hook is logged and ends only that hook.
//
// Routines started on a script run its first step at once and are stepped by the frame loop; they stop when
// the script's object is deactivated or the script is destroyed (disabling the script alone does not stop
// them). An exception escaping a routine is logged and ends that routine only.
class Script : public Behaviour {
public:
    ~Script() override;

    // An empty handle (and an error logged) when the object is inactive.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(Coroutine coroutine);
    void StopAllCoroutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}

    void EnabledChanged() override;

private:
    friend struct detail::ScriptLifecycle;

    std::int32_t updateSlot_ = -1;
    bool awoken_ = false;
    bool awakeQueued_ = false;
    bool enableCalled_ = false;
    bool startQueued_ = false;
    bool started_ = false;
    bool destroyCalled_ = false;
};

// While an awake batch is open, scripts that would wake (`Awake`, then `OnEnable`) wait until the
// outermost batch closes, then wake in creation order. Builders of scenes and object templates open one,
// so that every script sees its object tree complete and its fields wired when it wakes, as with objects
// the engine loads.
class AwakeBatch {
public:
    AwakeBatch();
    ~AwakeBatch();
    AwakeBatch(const AwakeBatch&) = delete;
    AwakeBatch& operator=(const AwakeBatch&) = delete;
};

}  // namespace engine
