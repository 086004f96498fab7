#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Tween/Settings.h"
#include "Platform/Tween/Tween.h"

namespace tween {

// The tweening library: the settings, the running tweens and the operations over them. Tweens created during
// the library's own update (from a callback) start at its next update. Main thread only.
class Library {
public:
    static Settings& GetSettings();
    // Back to the starting state: every tween dropped without running its callbacks, the settings and the
    // pools as new. The process-wide state reset calls it.
    static void Reset();
    // Marks the library as set up; capacity as the expected number of simultaneous tweens and sequences.
    static void SetTweensCapacity(int tweeners, int sequences);

    // One frame: every playing tween advances by the scaled or the unscaled delta, as it asks.
    static void Update(float deltaTime, float unscaledDeltaTime);

    // Takes a new tween into the running set (the factories do this).
    static void Add(TweenPtr tween, bool isSequence);
    // Plays a tween kept by its owner again as a new one would play: from before its first step, its delay
    // waited again and its start values read anew; one the library let go of rejoins the running set. A tween
    // nested in a sequence restarts only with its sequence; one not kept that has left the library has lost
    // its callbacks and stays where it is.
    static void Restart(const TweenPtr& tween);

    // Each returns the number of running tweens it affected. A target matches by identity, an id by text;
    // tweens nested in a sequence are reached only through their sequence.
    static int Complete(std::string_view id, bool withCallbacks = true);
    static int Complete(const void* target, bool withCallbacks = true);
    static int Kill(std::string_view id, bool complete = false);
    static int Kill(const void* target, bool complete = false);
    static int Kill(const void* target, std::string_view id, bool complete = false);
    static int KillAll(bool complete = false);
    static int Pause(std::string_view id);
    static int Pause(const void* target);
    static int Play(std::string_view id);
    static int Play(const void* target);

    // A string literal is an id, never a target.
    static int Complete(const char* id, bool withCallbacks = true) {
        return Complete(std::string_view(id), withCallbacks);
    }
    static int Kill(const char* id, bool complete = false) { return Kill(std::string_view(id), complete); }
    static int Kill(const void* target, const char* id, bool complete = false) {
        return Kill(target, std::string_view(id), complete);
    }
    static int Pause(const char* id) { return Pause(std::string_view(id)); }
    static int Play(const char* id) { return Play(std::string_view(id)); }

    static int TotalActiveTweens();
    static int TotalPlayingTweens();
    // The ids of the active tweens, in creation order (empty ids included).
    static std::vector<std::string> ActiveIds();
    static std::vector<TweenPtr> TweensById(std::string_view id);
    static std::vector<TweenPtr> TweensByTarget(const void* target);
    static std::vector<TweenPtr> TweensById(const char* id) { return TweensById(std::string_view(id)); }
    static bool IsTweening(std::string_view id);
    static bool IsTweening(const void* target);
    static bool IsTweening(const char* id) { return IsTweening(std::string_view(id)); }

    // Safe mode stopped a tween: written to the engine log unless reporting is off.
    static void ReportSafeModeStop(const Tween& tween, std::string_view what);

    // Finished tweens of one kind waiting for reuse.
    template <class T>
    static std::vector<std::shared_ptr<T>>& Pool();
    static void ClearPools();

private:
    template <class Match, class Action>
    static int ForEachMatch(Match match, Action action);
    static void StepOne(Tween& tween, float deltaTime, float unscaledDeltaTime);
    static void Settle();
    static void RegisterPool(void (*clear)());
    static bool PlaysWhenAdded(bool isSequence);
    static void Join(TweenPtr tween);
    // The library lets go of a tween: a kept one keeps its callbacks for its owner's restart.
    static void Drop(Tween& tween);
};

template <class T>
std::vector<std::shared_ptr<T>>& Library::Pool() {
    static std::vector<std::shared_ptr<T>> pool;
    static const bool registered = (RegisterPool([] { pool.clear(); }), true);
    (void)registered;
    return pool;
}

// Takes a reusable tween of kind T from its pool, or makes a new one, and hands it to the library.
template <class T>
std::shared_ptr<T> MakeTween(bool isSequence) {
    auto& pool = Library::Pool<T>();
    std::shared_ptr<T> tween;
    if (pool.empty()) {
        tween = std::shared_ptr<T>(new T());
    } else {
        tween = std::move(pool.back());
        pool.pop_back();
    }
    Library::Add(tween, isSequence);
    return tween;
}

}  // namespace tween
