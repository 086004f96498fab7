#pragma once

#include <memory>
#include <vector>

#include "Platform/Tween/Library.h"
#include "Platform/Tween/Target.h"
#include "Platform/Tween/Tween.h"

namespace tween {

// A timeline of tweens, intervals and callbacks. The sequence owns the tweens put into it: they no longer run
// on their own and are reached only through the sequence. Its duration is the end of the latest item. Unlike
// a single tween, a sequence plays its timeline linearly unless given an ease.
class Sequence final : public Tween {
public:
    float Duration() const override { return duration_; }

    // After everything so far.
    Sequence& Append(const TweenPtr& tween);
    // At the start of the tween appended or inserted last.
    Sequence& Join(const TweenPtr& tween);
    Sequence& Insert(float time, const TweenPtr& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Callback callback);
    // Skipped when the owner has died by the time the callback is due.
    Sequence& AppendCallback(Target owner, Callback callback);
    Sequence& InsertCallback(float time, Callback callback);
    Sequence& InsertCallback(float time, Target owner, Callback callback);
    // Empties the timeline, for an owner that builds its kept sequence anew before restarting it; the tweens
    // it held are let go, those kept by their owner unstarted and free to be put in again. Never from within
    // the sequence's own step.
    Sequence& Clear();

private:
    template <class U>
    friend std::shared_ptr<U> MakeTween(bool isSequence);

    struct Item {
        float time = 0.0F;
        TweenPtr tween;
        Callback callback;
        Target owner;
    };

    Sequence();

    void Place(Item item);
    void Nest(Tween& tween);
    static constexpr std::size_t kNotHeld = static_cast<std::size_t>(-1);

    // The stretch of timeline one step shows.
    struct Span {
        float from;
        float to;
        bool includeFrom;
        bool callbacks;
        std::size_t heldAt;

        bool Forward() const { return to >= from; }
        // Whether an event at this time (and place in the timeline) falls within the stretch.
        bool Reaches(float time, std::size_t index) const;
    };

    void Apply(float from, float to, bool includeFrom, bool callbacks) override;
    void ApplyItem(std::size_t index, const Span& span);
    // Runs a nested step; under safe mode a failure stops that step (or the sequence) instead of the frame.
    template <class Action>
    void Guarded(Tween* nested, Action action);
    void BeginPass(bool callbacks) override;
    void OnRewind() override;
    void RewindNested();
    void ResetForReuse() override;
    void ResetPlayState() override;
    void Recycle(std::shared_ptr<Tween> self) override;
    void ReleaseCallbacks() override;
    float TimelineTime(float passTime) const;
    void Fail(Tween* nested, const char* what);

    std::vector<Item> items_;
    float duration_ = 0.0F;
    float lastTweenTime_ = 0.0F;
    // The callback that paused the sequence during its step, so that the ones after it run on resuming.
    std::size_t heldAt_ = kNotHeld;
};

using SequencePtr = std::shared_ptr<Sequence>;

// A new empty sequence, running from the library's next update.
SequencePtr NewSequence();

}  // namespace tween
