#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Routine.h"

// One routine run by `CoroutineManager`: the engine routine that steps it, its optional owner and the stack
// of nested routines (the last one is stepped).
class CoroutineInfo : public std::enable_shared_from_this<CoroutineInfo> {
public:
    // The name and the caller are not kept. An owner that is not alive counts as none.
    CoroutineInfo(const std::string& name, const engine::Ref<engine::Object>& owner,
                  const engine::Ref<engine::Object>& caller, engine::Routine routine);

    // The stepping loop, for the engine: steps until the routine ends, handing the engine each wait.
    engine::Routine CommenceRoutine();
    // One step: false when the routine has ended (its stack ran empty or its owner was destroyed).
    bool UpdateRoutine();
    void StopRunning() {}

    engine::Coroutine Coroutine;
    bool HasOwner = false;
    engine::Ref<engine::Object> Owner;
    std::vector<engine::Routine> Iterators;

private:
    static engine::Routine Commence(std::shared_ptr<CoroutineInfo> self);
    // What the engine is handed to wait on: the top routine's wait instruction, or one frame for what the
    // manager steps itself.
    engine::Yielded WaitForEngine() const;
};
