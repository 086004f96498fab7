/*
 * Keeps a tween's time: delay, passes, direction and completion. Step, or SeekNested for a tween
 * inside a sequence, calls EnsureStarted and then Advance, which splits the time over passes and
 * has ApplyPosition hand each stretch to Apply. currentPass_ and position_ say where the tween
 * stands, and PassTime mirrors the position on backward yoyo passes. Callbacks run in the middle
 * of this and may stop the tween, which is why active_ is tested again along the way.
 */
#include "Platform/Tween/Tween.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "Platform/Tween/Library.h"

namespace tween {

Tween::Tween() { ApplyDefaults(); }

void Tween::ApplyDefaults() {
    const Settings& settings = Library::GetSettings();
    ease_ = settings.defaultEaseType;
    overshootOrAmplitude_ = settings.defaultEaseOvershootOrAmplitude;
    period_ = settings.defaultEasePeriod;
    loopType_ = settings.defaultLoopType;
    timeScaleIndependent_ = settings.defaultTimeScaleIndependent;
    autoKill_ = settings.defaultAutoKill;
    recyclable_ = settings.defaultRecyclable;
}

Tween& Tween::SetId(std::string id) {
    id_ = std::move(id);
    return *this;
}

Tween& Tween::SetTarget(Target target) {
    target_ = std::move(target);
    return *this;
}

// Overshoot and period stay as they were; the longer overloads set them after calling this.
Tween& Tween::SetEase(Ease ease) {
    ease_ = ease == Ease::Unset ? Library::GetSettings().defaultEaseType : ease;
    customEase_ = nullptr;
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude) {
    SetEase(ease);
    overshootOrAmplitude_ = overshootOrAmplitude;
    return *this;
}

Tween& Tween::SetEase(Ease ease, float amplitude, float period) {
    SetEase(ease, amplitude);
    period_ = period;
    return *this;
}

Tween& Tween::SetEase(EaseFunction custom) {
    ease_ = Ease::Custom;
    customEase_ = std::move(custom);
    return *this;
}

Tween& Tween::SetOvershootOrAmplitude(float value) {
    overshootOrAmplitude_ = value;
    return *this;
}

Tween& Tween::SetPeriod(float value) {
    period_ = value;
    return *this;
}

float Tween::EasedRatio(float time) const {
    if (ease_ == Ease::Custom && customEase_) {
        return customEase_(time, Duration(), overshootOrAmplitude_, period_);
    }
    return Evaluate(ease_, time, Duration(), overshootOrAmplitude_, period_);
}

Tween& Tween::SetLoops(int count) { return SetLoops(count, loopType_); }

// Any negative count means endless and is stored as -1; 0 becomes one pass.
Tween& Tween::SetLoops(int count, LoopType type) {
    loops_ = count < 0 ? -1 : std::max(count, 1);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delay_ = std::max(seconds, 0.0F);
    // Once the tween has started, a new delay is just stored, to be used after ResetPlayState.
    delayLeft_ = started_ ? 0.0F : delay_;
    return *this;
}

Tween& Tween::SetUpdate(bool timeScaleIndependent) {
    timeScaleIndependent_ = timeScaleIndependent;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return *this;
}

Tween& Tween::SetRecyclable(bool recyclable) {
    recyclable_ = recyclable;
    return *this;
}

Tween& Tween::SetKeptByOwner(bool kept) {
    keptByOwner_ = kept;
    return *this;
}

Tween& Tween::OnComplete(Callback callback) {
    onComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(Callback callback) {
    onUpdate_ = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(Callback callback) {
    onStepComplete_ = std::move(callback);
    return *this;
}

// With a duration of 2, pass 1 at position 0.5 gives 2.5.
float Tween::Elapsed() const { return static_cast<float>(currentPass_) * Duration() + position_; }

// An endless tween counts as one pass here, which also limits how far SeekNested takes it.
float Tween::FullDuration() const { return Duration() * static_cast<float>(std::max(loops_, 1)); }

Tween& Tween::Pause() {
    playing_ = false;
    return *this;
}

Tween& Tween::Play() {
    playing_ = true;
    return *this;
}

bool Tween::PassIsBackwards() const { return loopType_ == LoopType::Yoyo && currentPass_ % 2 == 1; }

float Tween::PassTime(float position) const { return PassIsBackwards() ? Duration() - position : position; }

void Tween::EnsureStarted() {
    if (!started_) {
        started_ = true;
        delayLeft_ = 0.0F;
        Startup();
    }
}

// The first stretch of a pass can include its starting point, so that an event at time 0 runs;
// later ones leave it out, as the stretch before ended there.
void Tween::ApplyPosition(float previous, float next, bool callbacks) {
    // A yoyo pass begins where the previous one ended, whose events have run already.
    const bool includeFrom = !passApplied_ && (currentPass_ == 0 || loopType_ != LoopType::Yoyo);
    passApplied_ = true;
    Apply(PassTime(previous), PassTime(next), includeFrom, callbacks);
}

void Tween::BeginPass(bool /*callbacks*/) {}

// Only notes the point; TakeHold moves there once Apply has returned. Mirroring undoes itself: on
// a backward pass of length 2, pass time 1.5 is position 0.5.
void Tween::HoldAt(float passTime) {
    held_ = true;
    heldPosition_ = PassIsBackwards() ? Duration() - passTime : passTime;
}

bool Tween::TakeHold() {
    if (!held_) {
        return false;
    }
    held_ = false;
    position_ = heldPosition_;
    return true;
}

// Returns true when the last pass has ended, and the caller then runs Finish. With duration 1,
// three loops, position 0.75 and a step of 0.5, half the step ends the pass and the other 0.25 is
// spent in the next.
bool Tween::Advance(float deltaTime, bool callbacks) {
    const float duration = Duration();
    while (active_) {
        const float previous = position_;
        if (deltaTime < duration - position_) {
            position_ += deltaTime;
            ApplyPosition(previous, position_, callbacks);
            TakeHold();
            return false;
        }
        deltaTime -= duration - position_;
        position_ = duration;
        ApplyPosition(previous, duration, callbacks);
        // A kill or hold during Apply leaves the pass uncounted, so a resumed tween still has to
        // end it.
        if (!active_ || TakeHold()) {
            return false;
        }
        ++completedLoops_;
        if (loops_ >= 0 && completedLoops_ >= loops_) {
            return true;
        }
        // The last pass has returned above; Finish runs its step callback.
        if (callbacks && onStepComplete_) {
            onStepComplete_();
        }
        currentPass_ = completedLoops_;
        position_ = 0.0F;
        passApplied_ = false;
        BeginPass(callbacks);
        // An endless tween of no length would loop forever within one frame.
        if (deltaTime <= 0.0F || duration <= 0.0F) {
            return false;
        }
    }
    return false;
}

// complete_ is set first, so a Complete called from these callbacks does nothing.
void Tween::Finish(bool callbacks) {
    complete_ = true;
    if (callbacks && onStepComplete_) {
        onStepComplete_();
    }
    if (callbacks && onComplete_ && active_) {
        onComplete_();
    }
    // A nested tween stays active, as its sequence may seek it back.
    if (autoKill_ && parent_ == nullptr) {
        active_ = false;
    }
}

void Tween::Step(float deltaTime) {
    if (!active_ || !playing_ || complete_) {
        return;
    }
    if (delayLeft_ > 0.0F) {
        delayLeft_ -= deltaTime;
        if (delayLeft_ > 0.0F) {
            return;
        }
        // Time beyond the delay is played: 0.2 left and a step of 0.5 give 0.3.
        deltaTime = -delayLeft_;
    }
    EnsureStarted();
    stepping_ = true;
    const bool finished = Advance(deltaTime, true);
    stepping_ = false;
    if (active_ && onUpdate_) {
        onUpdate_();
    }
    if (finished && active_) {
        Finish(true);
    }
}

// Jumps to the end of the last pass, or of the current one when endless. Passes between are
// entered without callbacks and not applied, so events can run in the final stretch only. A yoyo
// of 2 loops ends on a backward pass, at its start value.
bool Tween::Complete(bool withCallbacks) {
    if (!active_ || complete_) {
        return false;
    }
    EnsureStarted();
    const int lastPass = loops_ < 0 ? currentPass_ : loops_ - 1;
    while (currentPass_ < lastPass && active_) {
        ++currentPass_;
        position_ = 0.0F;
        passApplied_ = false;
        BeginPass(false);
    }
    const float previous = position_;
    position_ = Duration();
    ApplyPosition(previous, position_, withCallbacks);
    completedLoops_ = currentPass_ + 1;
    if (active_) {
        Finish(withCallbacks);
    }
    return true;
}

void Tween::Kill(bool complete) {
    if (complete) {
        Complete(true);
    }
    active_ = false;
}

// Counters go back first, as PassTime depends on the pass. The empty stretch shows the start
// without events, and passApplied_ stays false so that the next step can still run those at time
// 0. started_ is kept, so Startup does not run again.
void Tween::Rewind() {
    position_ = 0.0F;
    completedLoops_ = 0;
    currentPass_ = 0;
    complete_ = false;
    passApplied_ = false;
    OnRewind();
    Apply(PassTime(0.0F), PassTime(0.0F), false, false);
}

void Tween::SeekNested(float elapsed, bool callbacks) {
    EnsureStarted();
    elapsed = std::clamp(elapsed, 0.0F, FullDuration());
    if (elapsed < Elapsed() || (complete_ && elapsed < FullDuration())) {
        Rewind();
        callbacks = false;
    }
    // Already at the full duration; advancing again would repeat the completion callbacks.
    if (complete_) {
        return;
    }
    if (Advance(elapsed - Elapsed(), callbacks)) {
        Finish(callbacks);
    }
}

// parent_ and delay_ are cleared before ResetPlayState, which derives delayLeft_ from them.
// ApplyDefaults also replaces a Custom ease, whose function is gone by then.
void Tween::ResetForReuse() {
    ReleaseCallbacks();
    id_.clear();
    target_ = Target();
    loops_ = 1;
    delay_ = 0.0F;
    parent_ = nullptr;
    keptByOwner_ = false;
    ResetPlayState();
    ApplyDefaults();
}

void Tween::ResetPlayState() {
    // A nested tween's delay is room on its sequence's timeline, never waited on its own.
    delayLeft_ = parent_ != nullptr ? 0.0F : delay_;
    position_ = 0.0F;
    completedLoops_ = 0;
    currentPass_ = 0;
    passApplied_ = false;
    started_ = false;
    stepping_ = false;
    held_ = false;
    active_ = true;
    playing_ = true;
    complete_ = false;
}

void Tween::Recycle(std::shared_ptr<Tween> /*self*/) {}

void Tween::ReleaseCallbacks() {
    customEase_ = nullptr;
    onComplete_ = nullptr;
    onUpdate_ = nullptr;
    onStepComplete_ = nullptr;
}

// Turning inactive ends the loop in Advance and keeps Step from calling Finish, so a failed step
// is not followed by completion callbacks.
void Tween::StopAfterFailure(const char* what) {
    active_ = false;
    Library::ReportSafeModeStop(*this, what);
}

}  // namespace tween
