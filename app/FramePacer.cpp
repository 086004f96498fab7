/*
 * Keeps a grid of due times: each call sleeps until the next one, measures the real time since the
 * last frame and moves the grid on by one interval.
 */
#include "FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "Platform/Engine/Application.h"

namespace {

float Seconds(FramePacer::Clock::duration duration) { return std::chrono::duration<float>(duration).count(); }

}  // namespace

FramePacer::Timing FramePacer::RealTime() {
    return {[] { return Clock::now(); }, [](Clock::time_point until) { std::this_thread::sleep_until(until); }};
}

FramePacer::FramePacer(Timing timing) : timing_(std::move(timing)) {}

FramePacer::Clock::duration FramePacer::IntervalOf(int framesPerSecond) {
    // Integer nanoseconds: 30 frames a second give 33,333,333 ns.
    return framesPerSecond > 0 ? Clock::duration(std::chrono::nanoseconds(1'000'000'000 / framesPerSecond)) : kInterval;
}

float FramePacer::WaitForNextFrame() {
    const Clock::duration interval = IntervalOf(engine::Application::targetFrameRate());
    Clock::time_point now = timing_.now();
    if (!started_) {
        started_ = true;
        lastFrame_ = now;
        due_ = now + interval;
        return Seconds(interval);
    }
    if (now < due_) {
        timing_.sleepUntil(due_);
        // Read again because a sleep can end later than asked.
        now = timing_.now();
    }
    const Clock::duration step = std::min(now - lastFrame_, kMaxStep);
    lastFrame_ = now;
    // With a 16 ms interval and a frame due at 100, waking at 105 leaves the next due at 116;
    // waking at 120 starts afresh at 136.
    due_ += interval;
    if (due_ <= now) {
        due_ = now + interval;  // late by an interval or more: no catching up
    }
    return Seconds(step);
}
