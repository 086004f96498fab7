#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Settings.h"
#include "Platform/Tween/Target.h"

namespace tween {

using Callback = std::function<void()>;

class Sequence;

// One animation on the library's timeline: a value tween (`Tweener<T>`) or a `Sequence`. It runs `Loops()`
// passes of `Duration()` seconds after an initial delay, and is stepped by the library once per frame.
// Setters return the tween so that set-up reads as one chain.
class Tween {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    const std::string& Id() const { return id_; }
    Tween& SetId(std::string id);
    const Target& GetTarget() const { return target_; }
    Tween& SetTarget(Target target);

    Tween& SetEase(Ease ease);
    Tween& SetEase(Ease ease, float overshootOrAmplitude);
    Tween& SetEase(Ease ease, float amplitude, float period);
    Tween& SetEase(EaseFunction custom);
    Ease EaseType() const { return ease_; }
    float OvershootOrAmplitude() const { return overshootOrAmplitude_; }
    Tween& SetOvershootOrAmplitude(float value);
    float Period() const { return period_; }
    Tween& SetPeriod(float value);
    // The eased ratio at a given elapsed time of one pass, with this tween's ease settings.
    float EasedRatio(float time) const;

    // count passes in all; -1 loops without end.
    Tween& SetLoops(int count);
    Tween& SetLoops(int count, LoopType type);
    int Loops() const { return loops_; }
    LoopType GetLoopType() const { return loopType_; }
    int CompletedLoops() const { return completedLoops_; }

    Tween& SetDelay(float seconds);
    float Delay() const { return delay_; }
    // Unscaled tweens ignore the engine's time scale.
    Tween& SetUpdate(bool timeScaleIndependent);
    bool IsTimeScaleIndependent() const { return timeScaleIndependent_; }
    Tween& SetAutoKill(bool autoKill);
    Tween& SetRecyclable(bool recyclable);
    // Its owner keeps the tween to play it again with `Library::Restart`: when it ends or is killed the
    // library lets go of it but not of its callbacks, so that replaying it makes nothing anew.
    Tween& SetKeptByOwner(bool kept);

    // Only one of each: setting a callback replaces the previous one.
    Tween& OnComplete(Callback callback);
    Tween& OnUpdate(Callback callback);
    Tween& OnStepComplete(Callback callback);
    const Callback& CompleteCallback() const { return onComplete_; }
    // The ease function set by SetEase(EaseFunction); empty for the ease kinds.
    const EaseFunction& CustomEase() const { return customEase_; }

    virtual float Duration() const = 0;
    // Seconds played within the current pass.
    float Position() const { return position_; }
    // Seconds played over all passes, delay excluded.
    float Elapsed() const;

    bool IsActive() const { return active_; }
    bool IsPlaying() const { return active_ && playing_ && !complete_; }
    bool IsComplete() const { return complete_; }
    bool IsNested() const { return parent_ != nullptr; }

    Tween& Pause();
    Tween& Play();
    // Jumps to the end (of the current pass when looping without end) and finishes. Killed afterwards when
    // auto-kill is on. Returns false when there was nothing to complete.
    bool Complete(bool withCallbacks = true);
    // Stops the tween where it is; it never runs again. Completes first when asked to.
    void Kill(bool complete = false);

    // One frame of the library's update.
    void Step(float deltaTime);

protected:
    Tween();

    // Reads what the tween animates from, at its first step.
    virtual void Startup() {}
    // Shows the timeline between two times of one pass (`to` may lie before `from` when playing a yoyo pass
    // backwards); `includeFrom` says whether events exactly at `from` are still due.
    virtual void Apply(float from, float to, bool includeFrom, bool callbacks) = 0;
    // A new pass begins.
    virtual void BeginPass(bool callbacks);
    // The tween goes back to the state of its first step (a restarting sequence replays it).
    virtual void OnRewind() {}
    // Returns the tween to its state before the first step, ready for reuse.
    virtual void ResetForReuse();
    virtual void Recycle(std::shared_ptr<Tween> self);
    // A dropped tween never calls out again: what it would call is let go, so that callbacks holding the
    // tween (directly or through other objects) do not keep it alive.
    virtual void ReleaseCallbacks();
    // A callback paused the tween during its own step: it stops at this time of the pass instead of playing on
    // through the rest of the frame.
    bool PausedDuringStep() const { return stepping_ && !playing_; }
    void HoldAt(float passTime);

private:
    friend class Library;
    friend class Sequence;

    void ApplyDefaults();
    void EnsureStarted();
    bool PassIsBackwards() const;
    float PassTime(float position) const;
    void ApplyPosition(float previous, float next, bool callbacks);
    // Plays forward by dt seconds; returns true when the last pass has just ended.
    bool Advance(float deltaTime, bool callbacks);
    // Moves to where a hold stopped the pass; false when there was none.
    bool TakeHold();
    void Finish(bool callbacks);
    void Rewind();
    void SeekNested(float elapsed, bool callbacks);
    bool HasStarted() const { return started_; }
    float FullDuration() const;
    void StopAfterFailure(const char* what);
    // Back to the state before the first step, what it does and calls unchanged.
    virtual void ResetPlayState();

    std::string id_;
    Target target_;
    Ease ease_ = Ease::Unset;
    EaseFunction customEase_;
    float overshootOrAmplitude_ = 0.0F;
    float period_ = 0.0F;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    float delay_ = 0.0F;
    float delayLeft_ = 0.0F;
    bool timeScaleIndependent_ = false;
    bool autoKill_ = true;
    bool recyclable_ = false;
    bool keptByOwner_ = false;
    // In the library's running set (or joining it): a restart must not add it twice.
    bool inLibrary_ = false;
    // Restarted while the library walks its running set: like a new tween, it first steps at the next update.
    bool waitsForNextUpdate_ = false;
    Callback onComplete_;
    Callback onUpdate_;
    Callback onStepComplete_;

    float position_ = 0.0F;
    int completedLoops_ = 0;
    int currentPass_ = 0;
    bool passApplied_ = false;
    bool started_ = false;
    bool active_ = true;
    bool playing_ = true;
    bool complete_ = false;
    bool stepping_ = false;
    bool held_ = false;
    float heldPosition_ = 0.0F;
    const Sequence* parent_ = nullptr;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace tween
