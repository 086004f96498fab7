/*
 * Owns the set of running tweens and steps it once per frame. New tweens enter through Add and
 * Join, which put them in `pending` while a walk is in progress. Update and ForEachMatch walk the
 * set under a WalkGuard and then call Settle, which takes out finished and nested tweens, recycles
 * or drops them, and merges `pending`. A callback may start a walk inside another; Settle then
 * does nothing until the outermost walk has ended.
 */
#include "Platform/Tween/Library.h"

#include <algorithm>
#include <exception>
#include <fmt/format.h>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/FrameHooks.h"
#include "Platform/Engine/StaticState.h"
#include "Platform/Engine/Time.h"
#include "Platform/Tween/Sequence.h"

namespace tween {
namespace {

struct State {
    Settings settings;
    std::vector<TweenPtr> running;
    // Tweens created while the running set is being walked; they join it once the walk is over.
    std::vector<TweenPtr> pending;
    // A depth and not a flag: a callback run by Update may call Kill, which walks too, and the end
    // of that inner walk must not release the set.
    int walking = 0;
    // One entry for each kind of tween whose pool has been used. Reset keeps the list, because a
    // pool registers itself only once.
    std::vector<void (*)()> poolClears;
};

// Built on first use, so code that runs during static initialization can already reach it,
// whatever the order of the source files.
State& Shared() {
    static State state;
    return state;
}

// The constant exists for its initializer, which registers the reset at static initialization.
const bool kRegistered = engine::StaticState::Register([] { Library::Reset(); });

// The engine steps the tweens once per frame, after LateUpdate; the subscription outlives state resets.
const bool kHooked = (engine::FrameHooks::Of(engine::FramePhase::Tweens).Subscribe([] {
    Library::Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
}), true);

// Holds the running set still while a walk calls into tweens (whose callbacks may create or kill tweens).
class WalkGuard {
public:
    WalkGuard() { ++Shared().walking; }
    ~WalkGuard() { --Shared().walking; }
    WalkGuard(const WalkGuard&) = delete;
    WalkGuard& operator=(const WalkGuard&) = delete;
};

// A nested tween is driven by its sequence, so library-wide steps and operations pass it by.
bool Controllable(const Tween& tween) { return tween.IsActive() && !tween.IsNested(); }

}  // namespace

void Library::Reset() {
    State& state = Shared();
    state.walking = 0;
    // Dropping the tweens can run destructors of captured values, which may reach back into the library.
    std::vector<TweenPtr> running = std::move(state.running);
    std::vector<TweenPtr> pending = std::move(state.pending);
    // A moved-from vector is valid but its content is unspecified; clearing makes both lists
    // certainly empty. The local lists keep the tweens alive until the function returns.
    state.running.clear();
    state.pending.clear();
    // Tweens still running are dropped like killed ones: their callbacks (which may hold them) let go.
    for (const auto* list : {&running, &pending}) {
        for (const auto& tween : *list) {
            Drop(*tween);
        }
    }
    state.settings = Settings();
    ClearPools();
}

Settings& Library::GetSettings() {
    (void)kRegistered;
    (void)kHooked;
    return Shared().settings;
}

// Each list reserves room for the total, since a tween may wait in either. Negative numbers count
// as zero, and reserve does not shrink a list.
void Library::SetTweensCapacity(int tweeners, int sequences) {
    const auto total = static_cast<std::size_t>(std::max(tweeners, 0) + std::max(sequences, 0));
    Shared().running.reserve(total);
    Shared().pending.reserve(total);
}

bool Library::PlaysWhenAdded(bool isSequence) {
    const AutoPlay autoPlay = Shared().settings.defaultAutoPlay;
    return autoPlay == AutoPlay::All ||
           (isSequence ? autoPlay == AutoPlay::Sequences : autoPlay == AutoPlay::Tweeners);
}

// Growing `running` during a walk could move its storage while StepOne is working on one of its
// elements, so the tween waits in `pending` instead.
void Library::Join(TweenPtr tween) {
    tween->inLibrary_ = true;
    State& state = Shared();
    (state.walking > 0 ? state.pending : state.running).push_back(std::move(tween));
}

// Leaves the list entry alone; the caller removes or empties it. Releasing the callbacks also
// breaks the cycle of a callback that holds its own tween.
void Library::Drop(Tween& tween) {
    tween.inLibrary_ = false;
    if (!tween.keptByOwner_) {
        tween.ReleaseCallbacks();
    }
}

// A tween that does not start by itself still joins the set, paused, so that Play can find it
// there.
void Library::Add(TweenPtr tween, bool isSequence) {
    if (!PlaysWhenAdded(isSequence)) {
        tween->Pause();
    }
    Join(std::move(tween));
}

void Library::Restart(const TweenPtr& tween) {
    if (!tween || tween->IsNested() || (!tween->inLibrary_ && !tween->keptByOwner_)) {
        return;
    }
    tween->ResetPlayState();
    if (!PlaysWhenAdded(dynamic_cast<const Sequence*>(tween.get()) != nullptr)) {
        tween->Pause();
    }
    if (!tween->inLibrary_) {
        Join(tween);
    } else if (Shared().walking > 0) {
        // The walk may not have reached this tween yet and would step it in the same frame; the
        // mark makes StepOne skip it until a Settle clears it.
        tween->waitsForNextUpdate_ = true;
    }
}

void Library::StepOne(Tween& tween, float deltaTime, float unscaledDeltaTime) {
    const Settings& settings = Shared().settings;
    if (!Controllable(tween) || tween.waitsForNextUpdate_) {
        return;
    }
    // Checked before the step, so that neither setters nor callbacks run for a destroyed target.
    // Outside safe mode there is no such check.
    if (settings.useSafeMode && !tween.GetTarget().IsAlive()) {
        tween.StopAfterFailure("its target was destroyed");
        return;
    }
    const float delta = tween.IsTimeScaleIndependent() ? unscaledDeltaTime : deltaTime;
    if (!settings.useSafeMode) {
        tween.Step(delta);
        return;
    }
    // A failing tween is stopped alone and the walk goes on to the next one. Exceptions not
    // derived from std::exception still pass through.
    try {
        tween.Step(delta);
    } catch (const std::exception& error) {
        tween.StopAfterFailure(error.what());
    }
}

void Library::Update(float deltaTime, float unscaledDeltaTime) {
    State& state = Shared();
    const Settings& settings = state.settings;
    // The cap comes before the time scale: with a cap of 0.1 and a scale of 2, a frame of 0.5
    // seconds advances the tweens by 0.2.
    if (settings.useSmoothDeltaTime) {
        deltaTime = std::min(deltaTime, settings.maxSmoothUnscaledTime);
        unscaledDeltaTime = std::min(unscaledDeltaTime, settings.maxSmoothUnscaledTime);
    }
    deltaTime *= settings.timeScale;
    unscaledDeltaTime *= settings.timeScale;
    {
        // The inner block ends the guard before Settle is called; with the guard still held,
        // Settle would return without doing anything.
        WalkGuard guard;
        // By index: a raw reference is enough, the set does not change shape during the walk.
        for (std::size_t i = 0; i < state.running.size(); ++i) {
            StepOne(*state.running[i], deltaTime, unscaledDeltaTime);
        }
    }
    Settle();
}

void Library::Settle() {
    State& state = Shared();
    if (state.walking > 0) {
        return;
    }
    // Letting go of callbacks runs destructors of what they captured, which may make new tweens.
    WalkGuard guard;
    // The guard sends tweens created from here on to `pending`, so the loops below can iterate
    // over `running` directly.
    auto& running = state.running;
    // Tweens taken into sequences go first: a finished sequence can then recycle them with itself.
    for (auto& tween : running) {
        if (tween->IsNested()) {
            // The sequence holds its own pointer to the tween. The slot is only emptied here; the
            // next loop skips it and the erase removes it.
            tween->inLibrary_ = false;
            tween = nullptr;
        }
    }
    // Closes the gaps while keeping the order: of A, finished B and C, C moves to the second slot
    // and the tail is erased.
    auto kept = running.begin();
    for (auto& tween : running) {
        if (tween == nullptr) {
            continue;
        }
        if (Controllable(*tween)) {
            tween->waitsForNextUpdate_ = false;
            *kept++ = std::move(tween);
            continue;
        }
        Tween& finished = *tween;
        // A count of 1 means the set is the sole owner. With an outside handle left, reuse would
        // let its holder control an unrelated tween.
        if (finished.recyclable_ && tween.use_count() == 1) {
            finished.inLibrary_ = false;
            finished.Recycle(std::move(tween));
        } else {
            Drop(finished);
            tween = nullptr;
        }
    }
    running.erase(kept, running.end());
    // Merged last, so these tweens take their first step in a later update.
    for (auto& tween : state.pending) {
        running.push_back(std::move(tween));
    }
    state.pending.clear();
}

// Calls the action on each matching tween and counts those for which it returns true. Called from
// a callback, it leaves the cleanup to the outer walk.
template <class Match, class Action>
int Library::ForEachMatch(Match match, Action action) {
    State& state = Shared();
    int count = 0;
    {
        WalkGuard guard;
        // Tweens that the actions create are not part of this walk.
        const std::size_t runningCount = state.running.size();
        const std::size_t pendingCount = state.pending.size();
        auto visit = [&](const TweenPtr& entry) {
            if (Controllable(*entry) && match(*entry)) {
                // The action may create tweens, and a growing `pending` can move its storage and
                // invalidate `entry`; the copy also keeps the tween alive during the action.
                const TweenPtr hold = entry;
                if (action(*hold)) {
                    ++count;
                }
            }
        };
        for (std::size_t i = 0; i < runningCount; ++i) {
            visit(state.running[i]);
        }
        for (std::size_t i = 0; i < pendingCount; ++i) {
            visit(state.pending[i]);
        }
    }
    Settle();
    return count;
}

namespace {

// Captures the view, not the text, so the predicate must not outlive the caller's string.
auto ById(std::string_view id) {
    return [id](const Tween& tween) { return tween.Id() == id; };
}

auto ByTarget(const void* target) {
    return [target](const Tween& tween) { return tween.GetTarget() == target; };
}

auto Completing(bool withCallbacks) {
    return [withCallbacks](Tween& tween) { return tween.Complete(withCallbacks); };
}

auto Killing(bool complete) {
    return [complete](Tween& tween) {
        tween.Kill(complete);
        return true;
    };
}

bool Pausing(Tween& tween) {
    // Read before the call, so a tween that was already paused is not counted.
    const bool wasPlaying = tween.IsPlaying();
    tween.Pause();
    return wasPlaying;
}

bool Playing(Tween& tween) {
    // A completed tween still receives Play but is not counted.
    const bool wasPaused = !tween.IsPlaying() && !tween.IsComplete();
    tween.Play();
    return wasPaused;
}

bool Always(const Tween& /*tween*/) { return true; }

}  // namespace

int Library::Complete(std::string_view id, bool withCallbacks) {
    return ForEachMatch(ById(id), Completing(withCallbacks));
}

int Library::Complete(const void* target, bool withCallbacks) {
    return ForEachMatch(ByTarget(target), Completing(withCallbacks));
}

int Library::Kill(std::string_view id, bool complete) { return ForEachMatch(ById(id), Killing(complete)); }

int Library::Kill(const void* target, bool complete) { return ForEachMatch(ByTarget(target), Killing(complete)); }

int Library::Kill(const void* target, std::string_view id, bool complete) {
    auto both = [target, id](const Tween& tween) { return tween.GetTarget() == target && tween.Id() == id; };
    return ForEachMatch(both, Killing(complete));
}

int Library::KillAll(bool complete) { return ForEachMatch(Always, Killing(complete)); }

int Library::Pause(std::string_view id) { return ForEachMatch(ById(id), Pausing); }
int Library::Pause(const void* target) { return ForEachMatch(ByTarget(target), Pausing); }
int Library::Play(std::string_view id) { return ForEachMatch(ById(id), Playing); }
int Library::Play(const void* target) { return ForEachMatch(ByTarget(target), Playing); }

namespace {

// Takes no WalkGuard, so a visitor must not create tweens: that could grow the list being
// iterated.
template <class Visit>
void ForEachActive(Visit visit) {
    for (const auto* list : {&Shared().running, &Shared().pending}) {
        for (const auto& tween : *list) {
            if (Controllable(*tween)) {
                visit(tween);
            }
        }
    }
}

// The result shares ownership; while a caller holds it, Settle will not recycle these tweens.
template <class Match>
std::vector<TweenPtr> Collect(Match match) {
    std::vector<TweenPtr> found;
    ForEachActive([&](const TweenPtr& tween) {
        if (match(*tween)) {
            found.push_back(tween);
        }
    });
    return found;
}

}  // namespace

int Library::TotalActiveTweens() {
    int count = 0;
    ForEachActive([&](const TweenPtr& /*tween*/) { ++count; });
    return count;
}

int Library::TotalPlayingTweens() {
    int count = 0;
    ForEachActive([&](const TweenPtr& tween) { count += tween->IsPlaying() ? 1 : 0; });
    return count;
}

// Tweens that share an id are listed once each, so the result can contain duplicates.
std::vector<std::string> Library::ActiveIds() {
    std::vector<std::string> ids;
    ForEachActive([&](const TweenPtr& tween) { ids.push_back(tween->Id()); });
    return ids;
}

std::vector<TweenPtr> Library::TweensById(std::string_view id) { return Collect(ById(id)); }
std::vector<TweenPtr> Library::TweensByTarget(const void* target) { return Collect(ByTarget(target)); }
bool Library::IsTweening(std::string_view id) { return !TweensById(id).empty(); }
bool Library::IsTweening(const void* target) { return !TweensByTarget(target).empty(); }

void Library::ReportSafeModeStop(const Tween& tween, std::string_view what) {
    const Settings& settings = Shared().settings;
    // Either setting alone silences the message; the tween has been stopped regardless.
    if (settings.safeModeLog == SafeModeLog::None || settings.logBehaviour == LogBehaviour::ErrorsOnly) {
        return;
    }
    engine::Debug::LogWarning(fmt::format("Tween \"{}\" stopped: {}", tween.Id(), what));
}

void Library::RegisterPool(void (*clear)()) { Shared().poolClears.push_back(clear); }

// Empties the pools but keeps them registered, so they can be filled and cleared again.
void Library::ClearPools() {
    for (auto* clear : Shared().poolClears) {
        clear();
    }
}

}  // namespace tween
