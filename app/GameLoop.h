#pragma once

class FramePacer;
class FrameHost;

// The app's frame loop, from the first frame to the end of the run.
class GameLoop {
public:
    // The step of every frame of an unpaced run.
    static constexpr float kFixedStep = 1.0f / 60.0f;

    struct Options {
        // Stop after this many frames; negative: run until the game quits.
        int frames = -1;
        // Paces the frames to real time. Without one, frames of `kFixedStep` run back to back (scripted runs,
        // tests, CI).
        FramePacer* pacer = nullptr;
        // The front end that feeds input in before each frame and shows the frame after it; none for a
        // headless run.
        FrameHost* host = nullptr;
    };

    // Runs frames until the game quits (`engine::Application::Quit`) or `frames` have run; then ends the run
    // the way the game's own quit does: the `quitting` event, every script's `OnApplicationQuit`, the
    // preferences saved, and the runtime shut down. SIGINT and SIGTERM ask the game to quit, as the player's
    // quit does: a signal is seen between frames, never inside one, and the frames go on until the game takes
    // the quit (one it refuses while backend calls are still queued is asked again each frame, until they have
    // left). A second signal of the same kind ends the process at once, so that a quit that hangs can still be
    // stopped. A run that reaches `frames` quits the same way: when the game refuses, frames go on (at most
    // ten seconds of them) until it takes the quit. Returns the number of frames run before the quit was asked.
    static int Run(const Options& options);
};
