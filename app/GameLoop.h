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
    // quit does (QuitRequest): a signal is seen between frames, never inside one, and the frames go on until
    // the game takes the quit (one it refuses while backend calls are still queued is asked again each frame,
    // and the game lets it go once they have left or its time to deliver them is over). A run that reaches
    // `frames` quits the same way. A quit the game still refuses past QuitRequest::kBound, or a second
    // signal, ends the run at once, the game's quit run without asking it; a third signal ends the process.
    // While a quit waits, an unpaced run's frames come at the paced rate, never spinning. Returns the number
    // of frames run before the frame limit's quit was asked.
    static int Run(const Options& options);
};
