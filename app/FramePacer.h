#pragma once

#include <chrono>
#include <functional>

// Paces the app's frames to real time: at the game's target frame rate (`Application::targetFrameRate`, which
// the settings set to 60 or 30; 60 while unset), sleeping until each frame is due (never spinning), and gives
// each frame the real time that passed since the frame before as its step. A new rate holds from the next frame.
//
// Why the real elapsed time and not a fixed 1/60 s: the engine the game is written for steps frames by the
// time that really passed, so the game's scripts, routines and tweens already read `Time.deltaTime`; and with
// a fixed step, game time would fall behind the clock whenever frames run late, while here it keeps up
// without running extra frames. A frame that comes late is not followed by a burst of frames to catch up:
// if it is late by less than an interval the grid of intervals holds (the next frame comes a little sooner),
// otherwise the grid starts again from that frame. A step is cut to `kMaxStep`, so that a long stall (the
// machine suspended, a stop in the debugger) does not make every timer and tween jump at once.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // Where the pacer reads the time and how it sleeps; tests give a fake clock.
    struct Timing {
        std::function<Clock::time_point()> now;
        std::function<void(Clock::time_point)> sleepUntil;
    };
    static Timing RealTime();

    static constexpr Clock::duration kInterval = std::chrono::nanoseconds(1'000'000'000 / 60);
    // The interval of a frame rate; kInterval for a rate that is not positive.
    static Clock::duration IntervalOf(int framesPerSecond);
    static constexpr Clock::duration kMaxStep = std::chrono::milliseconds(250);

    explicit FramePacer(Timing timing = RealTime());

    // Sleeps until the next frame is due, then returns that frame's step in seconds. The first frame is due
    // at once, with a step of one interval.
    float WaitForNextFrame();

private:
    Timing timing_;
    bool started_ = false;
    Clock::time_point due_;
    Clock::time_point lastFrame_;
};
