#pragma once

#include "Platform/Tween/Ease.h"

namespace tween {

enum class LoopType { Restart, Yoyo, Incremental };

// Which new tweens start playing by themselves.
enum class AutoPlay { None, Sequences, Tweeners, All };

// How much the library writes to the engine log.
enum class LogBehaviour { ErrorsOnly, Default, Verbose };

// What safe mode reports when it stops a tween that failed or whose target is gone.
enum class SafeModeLog { None, Normal };

// What happens to a sequence when one of its nested tweens or callbacks fails.
enum class NestedFailure { KeepSequence, KillSequence };

// Library-wide settings. New tweens read the defaults when they are created.
struct Settings {
    float timeScale = 1.0F;
    bool useSmoothDeltaTime = false;
    // With smoothing on, no frame advances tweens by more than this.
    float maxSmoothUnscaledTime = 0.15F;
    AutoPlay defaultAutoPlay = AutoPlay::All;
    bool defaultRecyclable = false;
    bool defaultTimeScaleIndependent = false;
    Ease defaultEaseType = Ease::OutQuad;
    float defaultEaseOvershootOrAmplitude = 1.70158F;
    float defaultEasePeriod = 0.0F;
    bool defaultAutoKill = true;
    LoopType defaultLoopType = LoopType::Restart;
    // A tween whose target died, or whose callback threw, stops instead of failing the frame.
    bool useSafeMode = true;
    SafeModeLog safeModeLog = SafeModeLog::Normal;
    NestedFailure nestedFailure = NestedFailure::KeepSequence;
    LogBehaviour logBehaviour = LogBehaviour::Default;
};

}  // namespace tween
