/*
 * Plays tweens and callbacks along one timeline, as a tween of its own. The building methods end
 * in Place, which keeps items_ sorted by time and duration_ up to date. During play, Apply turns a
 * time range into a Span and ApplyItem seeks each nested tween or runs the callbacks the span
 * reaches. A callback may pause the sequence: heldAt_ then remembers its index, so the next Apply
 * resumes just after it.
 */
#include "Platform/Tween/Sequence.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace tween {

SequencePtr NewSequence() { return MakeTween<Sequence>(true); }

// Unset would mean the library's default ease, which could bend the whole timeline; Linear plays
// the items at their own pace.
Sequence::Sequence() { SetEase(Ease::Linear); }

void Sequence::Place(Item item) {
    // An item inside the present length leaves it unchanged: in a sequence of 3 seconds, a tween
    // of 1 second placed at 1 ends at 2.
    duration_ = std::max(duration_, item.time + (item.tween ? item.tween->FullDuration() : 0.0F));
    // Kept in time order, later additions after earlier ones at the same time, so that due events run in
    // the order of their times.
    auto at = std::upper_bound(items_.begin(), items_.end(), item.time,
                               [](float time, const Item& other) { return time < other.time; });
    items_.insert(at, std::move(item));
}

void Sequence::Nest(Tween& tween) {
    tween.parent_ = this;
    // A nested endless loop would make the sequence endless; it plays once instead.
    if (tween.loops_ < 0) {
        tween.loops_ = 1;
    }
    // Insert has already moved the start by the delay; leaving it here would count it twice.
    tween.delayLeft_ = 0.0F;
}

Sequence& Sequence::Append(const TweenPtr& tween) { return Insert(duration_, tween); }

// Starts beside the last added tween, before that one's delay: after a tween appended at 2 with a
// delay of 0.5, a joined one is placed at 2 plus its own delay.
Sequence& Sequence::Join(const TweenPtr& tween) { return Insert(lastTweenTime_, tween); }

Sequence& Sequence::Insert(float time, const TweenPtr& tween) {
    // These cases are ignored, and the chain of calls goes on. A tween belongs to at most one
    // sequence.
    if (!tween || tween.get() == this || tween->IsNested()) {
        return *this;
    }
    // A nested tween's delay becomes room on the timeline.
    const float start = std::max(time, 0.0F) + tween->Delay();
    // Must precede Place, which reads FullDuration and should see the loop count already limited.
    Nest(*tween);
    lastTweenTime_ = std::max(time, 0.0F);
    Place({start, tween, nullptr, Target()});
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // No item is stored; the longer duration alone makes the gap, also at the end of the sequence.
    duration_ += std::max(seconds, 0.0F);
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) { return InsertCallback(duration_, std::move(callback)); }

Sequence& Sequence::AppendCallback(Target owner, Callback callback) {
    return InsertCallback(duration_, std::move(owner), std::move(callback));
}

Sequence& Sequence::InsertCallback(float time, Callback callback) {
    return InsertCallback(time, Target(), std::move(callback));
}

Sequence& Sequence::InsertCallback(float time, Target owner, Callback callback) {
    // An empty std::function would throw when called, so it never gets onto the timeline.
    if (callback) {
        Place({std::max(time, 0.0F), nullptr, std::move(callback), std::move(owner)});
    }
    return *this;
}

Sequence& Sequence::Clear() {
    for (auto& item : items_) {
        if (!item.tween) {
            continue;
        }
        Tween& nested = *item.tween;
        nested.parent_ = nullptr;
        // A kept tween goes back to its owner ready to play again, with its callbacks; others lose
        // theirs.
        if (nested.keptByOwner_) {
            nested.ResetPlayState();
        } else {
            nested.ReleaseCallbacks();
        }
    }
    items_.clear();
    heldAt_ = kNotHeld;
    duration_ = 0.0F;
    lastTweenTime_ = 0.0F;
    return *this;
}

// With a duration of 4, a pass time whose eased ratio is 0.25 lands at 1 on the timeline.
float Sequence::TimelineTime(float passTime) const {
    if (EaseType() == Ease::Linear || duration_ <= 0.0F) {
        return passTime;
    }
    return EasedRatio(passTime) * duration_;
}

void Sequence::Apply(float from, float to, bool includeFrom, bool callbacks) {
    // The span takes over the hold and the member is cleared, so a hold affects one step only,
    // unless a callback sets a new one.
    Span span{TimelineTime(from), TimelineTime(to), includeFrom, callbacks, heldAt_};
    heldAt_ = kNotHeld;
    // Backwards (a yoyo pass) the timeline is walked from its end.
    const std::size_t count = items_.size();
    // The conditions are tested before every item because a callback may have killed or paused the
    // sequence. With three items, a backward step visits 2, 1, 0.
    for (std::size_t n = 0; n < count && IsActive() && !PausedDuringStep(); ++n) {
        ApplyItem(span.Forward() ? n : count - 1 - n, span);
    }
}

// The start of a step is excluded and its end included, so a callback at 1 runs in the step from 0
// to 1 and not again in the one from 1 to 2. includeFrom lets in items exactly at the start, such
// as those at 0.
bool Sequence::Span::Reaches(float time, std::size_t index) const {
    const float low = std::min(from, to);
    const float high = std::max(from, to);
    if ((time > low && time < high) || (time == to && to != from)) {
        return true;
    }
    if (time != from) {
        return false;
    }
    // After a hold, the items at the hold's time that come after the holding callback are still due.
    const bool afterHold = heldAt != kNotHeld && (Forward() ? index > heldAt : index < heldAt);
    return includeFrom || afterHold;
}

void Sequence::ApplyItem(std::size_t index, const Span& span) {
    Item& item = items_[index];
    if (item.tween) {
        Tween& nested = *item.tween;
        // A tween whose start lies ahead is left alone until the timeline gets there. One that has
        // started is still sought when time moves back past its start.
        if (!nested.IsActive() || (span.to < item.time && !nested.HasStarted())) {
            return;
        }
        if (Library::GetSettings().useSafeMode && !nested.GetTarget().IsAlive()) {
            Fail(&nested, "its target was destroyed");
            return;
        }
        // The nested tween gets its own local time: an item at 2 with the timeline at 2.5 is
        // sought to 0.5.
        Guarded(&nested, [&] { nested.SeekNested(span.to - item.time, span.callbacks); });
        return;
    }
    if (span.callbacks && span.Reaches(item.time, index) && item.owner.IsAlive()) {
        Guarded(nullptr, item.callback);
        if (PausedDuringStep()) {
            // Items later in the walk at this same time have not run yet; the index lets Reaches
            // find them on the next step.
            heldAt_ = index;
            HoldAt(item.time);
        }
    }
}

template <class Action>
void Sequence::Guarded(Tween* nested, Action action) {
    if (!Library::GetSettings().useSafeMode) {
        action();
        return;
    }
    try {
        action();
    } catch (const std::exception& error) {
        Fail(nested, error.what());
    }
}

// Depending on the setting, a failure ends the whole sequence or just the nested tween. A failing
// callback has no tween to stop, so it is only reported.
void Sequence::Fail(Tween* nested, const char* what) {
    if (Library::GetSettings().nestedFailure == NestedFailure::KillSequence) {
        StopAfterFailure(what);
        return;
    }
    if (nested != nullptr) {
        nested->StopAfterFailure(what);
    } else {
        Library::ReportSafeModeStop(*this, what);
    }
}

void Sequence::BeginPass(bool /*callbacks*/) {
    // A restarting pass replays the timeline from its first values; a yoyo pass turns back where it is.
    if (GetLoopType() != LoopType::Yoyo) {
        RewindNested();
    }
}

void Sequence::OnRewind() {
    heldAt_ = kNotHeld;
    RewindNested();
}

void Sequence::RewindNested() {
    // Latest first, so that of two tweens on one value the earliest start value is the one left.
    for (std::size_t i = items_.size(); i > 0; --i) {
        Tween* nested = items_[i - 1].tween.get();
        // A tween that has not started has changed nothing yet, so there is nothing to take back.
        if (nested != nullptr && nested->IsActive() && nested->HasStarted()) {
            nested->Rewind();
        }
    }
}

void Sequence::ResetForReuse() {
    for (auto& item : items_) {
        // Nested tweens with another owner are only let go, not reused. A nested sequence recycles
        // its own items in the same way.
        if (item.tween && item.tween->recyclable_ && item.tween.use_count() == 1) {
            Tween& nested = *item.tween;
            nested.Recycle(std::move(item.tween));
        }
    }
    items_.clear();
    heldAt_ = kNotHeld;
    duration_ = 0.0F;
    lastTweenTime_ = 0.0F;
    Tween::ResetForReuse();
    // Comes after the base reset, so that Linear is the ease a reused sequence starts with, as in
    // the constructor.
    SetEase(Ease::Linear);
}

void Sequence::ResetPlayState() {
    Tween::ResetPlayState();
    heldAt_ = kNotHeld;
    for (auto& item : items_) {
        if (item.tween) {
            item.tween->ResetPlayState();
        }
    }
}

// Reaches down through nested sequences, so no captured value stays held anywhere in the tree.
void Sequence::ReleaseCallbacks() {
    Tween::ReleaseCallbacks();
    for (auto& item : items_) {
        item.callback = nullptr;
        if (item.tween) {
            item.tween->ReleaseCallbacks();
        }
    }
}

void Sequence::Recycle(std::shared_ptr<Tween> self) {
    // Reset before entering the pool, so MakeTween can hand the sequence out as it is; `self`
    // keeps it alive meanwhile.
    ResetForReuse();
    Library::Pool<Sequence>().push_back(std::static_pointer_cast<Sequence>(std::move(self)));
}

}  // namespace tween
