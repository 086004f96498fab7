#pragma once

#include "Platform/Engine/Event.h"

namespace engine {

// Points of the frame where other libraries plug their stepping in without the engine knowing them:
// `Routines` after `Update` and the engine's routines, `Tweens` right after `LateUpdate`, `EndOfFrame` after
// the tweens and the end-of-frame routines.
// Hooks are process-wide plumbing: a library subscribes once and keeps its own state resettable, so the
// subscriptions survive `StaticState::ResetAll`.
enum class FramePhase { Routines, Tweens, EndOfFrame };

class FrameHooks {
public:
    static Event<>& Of(FramePhase phase);
};

}  // namespace engine
