/*
 * Moves scripts through their life, from waking to destruction, using flags on each script and
 * queues in the world. `Refresh` compares the state a script should have with the hooks already
 * called and sends the missing ones. `RunStarts` then gives newly enabled scripts a slot in
 * `updatable`, the list that the per-frame hooks walk. Flags are set before the hook they stand
 * for, since a hook may change the script and re-enter this code.
 */
#include "Platform/Engine/Script.h"

#include <algorithm>

#include "Platform/Engine/World.h"

namespace engine {

// `Forget` calls no hooks: at this point the derived part of the script is already destroyed.
Script::~Script() { detail::ScriptLifecycle::Forget(*this); }

void Script::EnabledChanged() { detail::ScriptLifecycle::Refresh(*this); }

Coroutine Script::StartCoroutine(Routine routine) { return detail::Routines::Start(*this, std::move(routine)); }
void Script::StopCoroutine(Coroutine coroutine) { detail::Routines::Stop(*this, coroutine); }
void Script::StopAllCoroutines() { detail::Routines::StopAll(*this); }

AwakeBatch::AwakeBatch() { detail::OpenAwakeBatch(); }
AwakeBatch::~AwakeBatch() { detail::CloseAwakeBatch(); }

namespace detail {

// Can be called at any time and any number of times: when nothing has changed, no hook is sent.
// Once the object is being destroyed it does nothing.
void ScriptLifecycle::Refresh(Script& script) {
    GameObject& object = *script.gameObject();
    if (object.destroying() || script.destroyCalled_) {
        return;
    }
    if (!object.activeInHierarchy()) {
        Routines::StopAll(script);
    }
    // Hooks may destroy the script, so `self` is tested after them before any member is touched.
    const Ref<Script> self(&script);
    if (object.activeInHierarchy() && !script.awoken_) {
        World& world = TheWorld();
        if (world.awakeBatchDepth > 0) {
            // The flag keeps a script refreshed several times in one batch from being queued
            // twice. Returning here holds back `OnEnable` too, so it can't come before `Awake`.
            if (!script.awakeQueued_) {
                script.awakeQueued_ = true;
                world.awakeQueue.push_back(self);
            }
            return;
        }
        script.awakeQueued_ = false;
        script.awoken_ = true;
        Guarded([&] { script.Awake(); });
        if (!self || object.destroying()) {
            return;
        }
    }
    // Worked out after `Awake`, so a script that disables itself there gets no `OnEnable`.
    const bool wanted = script.awoken_ && object.activeInHierarchy() && script.enabled();
    if (wanted && !script.enableCalled_) {
        script.enableCalled_ = true;
        Guarded([&] { script.OnEnable(); });
        // `OnEnable` may have destroyed or disabled the script, hence the second look. With
        // `startQueued_`, a script enabled, disabled and enabled again before the frame has one
        // queue entry, not two.
        if (self && script.enableCalled_ && !script.started_ && !script.startQueued_) {
            script.startQueued_ = true;
            TheWorld().pendingStart.push_back(self);
        }
    } else if (!wanted && script.enableCalled_) {
        script.enableCalled_ = false;
        Guarded([&] { script.OnDisable(); });
    }
}

// Skips the checks in `Refresh`, which ignores an object that is being destroyed. Clearing the
// flag first keeps it to one `OnDisable` for each `OnEnable`.
void ScriptLifecycle::Disable(Script& script) {
    if (script.enableCalled_) {
        script.enableCalled_ = false;
        Guarded([&] { script.OnDisable(); });
    }
}

// A script that never woke gets no `OnDestroy`, and a second call sends none.
void ScriptLifecycle::Destroyed(Script& script) {
    Routines::StopAll(script);
    if (script.awoken_ && !script.destroyCalled_) {
        script.destroyCalled_ = true;
        Guarded([&] { script.OnDestroy(); });
    }
}

void ScriptLifecycle::Forget(Script& script) {
    Routines::StopAll(script);
    for (const auto& run : TheWorld().routines) {
        if (run->owner == &script) {
            run->owner = nullptr;  // stopped above; no later start may match the freed address
        }
    }
    if (script.updateSlot_ >= 0) {
        World& world = TheWorld();
        // The slot is emptied, not erased, so the other scripts keep their indices and a pass of
        // `RunFrameHook` under way stays valid. `CompactUpdatable` closes the gap later.
        world.updatable[static_cast<std::size_t>(script.updateSlot_)] = nullptr;
        world.updatableHasHoles = true;
        script.updateSlot_ = -1;
    }
}

void ScriptLifecycle::RunStarts() {
    World& world = TheWorld();
    while (!world.pendingStart.empty()) {
        // Scripts enabled by a `Start` go into the emptied `pendingStart` and are started by the
        // next pass, still before this frame's updates.
        std::swap(world.pendingStart, world.starting);
        for (const Ref<Script>& queued : world.starting) {
            Script* script = queued.Get();
            if (script == nullptr) {
                continue;
            }
            script->startQueued_ = false;
            if (!script->enableCalled_ || script->started_) {
                continue;  // disabled again before its first frame: starts when next enabled
            }
            script->started_ = true;
            // The slot is taken before `Start` runs, so a script destroyed during its own `Start`
            // can still be removed from the list by `Forget`.
            script->updateSlot_ = static_cast<std::int32_t>(world.updatable.size());
            world.updatable.push_back(script);
            Guarded([script] { script->Start(); });
        }
        world.starting.clear();
    }
}

// Calls one per-frame hook on every started script that is enabled on an active object. Scripts started
// during the pass wait for the next frame.
void ScriptLifecycle::RunFrameHook(void (Script::*hook)()) {
    std::vector<Script*>& scripts = TheWorld().updatable;
    const std::size_t count = scripts.size();
    for (std::size_t i = 0; i < count; ++i) {
        Script* script = scripts[i];
        // Read anew for each script: one that an earlier script in the pass disabled or destroyed
        // is skipped.
        if (script != nullptr && script->enableCalled_) {
            Guarded([script, hook] { (script->*hook)(); });
        }
    }
}

void ScriptLifecycle::RunUpdates() { RunFrameHook(&Script::Update); }
void ScriptLifecycle::RunLateUpdates() { RunFrameHook(&Script::LateUpdate); }

// Must not run during a frame hook pass, since it shifts the slots. From [A, null, C] it makes [A,
// C], and C's `updateSlot_` goes from 2 to 1.
void ScriptLifecycle::CompactUpdatable() {
    World& world = TheWorld();
    if (!world.updatableHasHoles) {
        return;
    }
    std::erase(world.updatable, nullptr);
    for (std::size_t i = 0; i < world.updatable.size(); ++i) {
        world.updatable[i]->updateSlot_ = static_cast<std::int32_t>(i);
    }
    world.updatableHasHoles = false;
}

namespace {

template <class Send>
void SendToEnabledScripts(Send send) {
    // Scripts are gathered before any hook runs, because a hook may create or destroy objects.
    // Each is checked again just before its turn, and scripts created along the way are not sent
    // the hook.
    std::vector<Ref<Script>> scripts;
    for (GameObject* object : LoadedObjects(false)) {
        for (Script* script : object->GetComponents<Script>()) {
            scripts.emplace_back(script);
        }
    }
    for (const Ref<Script>& script : scripts) {
        if (Script* live = script.Get(); live != nullptr && live->isActiveAndEnabled()) {
            send(*live);
        }
    }
}

}  // namespace

void ScriptLifecycle::SendFocus(bool focused) {
    SendToEnabledScripts([focused](Script& s) { Guarded([&] { s.OnApplicationFocus(focused); }); });
}

void ScriptLifecycle::SendPause(bool paused) {
    SendToEnabledScripts([paused](Script& s) { Guarded([&] { s.OnApplicationPause(paused); }); });
}

void ScriptLifecycle::SendQuit() {
    SendToEnabledScripts([](Script& s) { Guarded([&] { s.OnApplicationQuit(); }); });
}

}  // namespace detail
}  // namespace engine
