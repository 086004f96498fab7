#pragma once

namespace engine {

// The frame loop. One frame, in order: pending scene loads, `Start` of new scripts, `Update`, routines (then
// the routine hooks), `LateUpdate`, the tween hooks, end-of-frame routines (then the end-of-frame hooks),
// deferred destruction, then the main-thread queue.
class Runtime {
public:
    static void Step(float deltaSeconds);
    // Destroys every object of every scene (their scripts get `OnDisable` and `OnDestroy`) and returns the
    // world to its start: one empty scene, time zero.
    static void TearDown();
    // Asks the application to quit between frames; returns whether the quit has been taken (now or before).
    // The game may refuse it, as it does while it still has work to send.
    static bool TryQuit();
    // Quits without asking the game, as a system ends an application that did not leave in time: the
    // `quitting` event, every script's `OnApplicationQuit`, the preferences saved. Nothing when the quit has
    // already been taken.
    static void ForceQuit();
    // The end of a run: the application's quit (if it has not run yet), then `TearDown`.
    static void Shutdown();
};

}  // namespace engine
