#include "FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace {

float Seconds(FramePacer::Clock::duration duration) { return std::chrono::duration<float>(duration).count(); }

}  // namespace

FramePacer::Timing FramePacer::RealTime() {
    return {[] { return Clock::now(); }, [](Clock::time_point until) { std::this_thread::sleep_until(until); }};
}

FramePacer::FramePacer(Timing timing) : timing_(std::move(timing)) {}

float FramePacer::WaitForNextFrame() {
    Clock::time_point now = timing_.now();
    if (!started_) {
        started_ = true;
        lastFrame_ = now;
        due_ = now + kInterval;
        return Seconds(kInterval);
    }
    if (now < due_) {
        timing_.sleepUntil(due_);
        now = timing_.now();
    }
    const Clock::duration step = std::min(now - lastFrame_, kMaxStep);
    lastFrame_ = now;
    due_ += kInterval;
    if (due_ <= now) {
        due_ = now + kInterval;  // late by an interval or more: no catching up
    }
    return Seconds(step);
}
