#include "FramePacer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/TestHost.h"

namespace {

using Clock = FramePacer::Clock;
using Ms = std::chrono::duration<double, std::milli>;

// A clock that moves only when the pacer sleeps or a frame does its work, so every time is exact.
class FakeClock {
public:
    Clock::time_point start{};
    Clock::time_point now = start;
    Ms oversleep{0};  // how much later than asked each sleep wakes
    int reads = 0;

    FramePacer::Timing Timing() {
        return {[this] {
                    // A pacer that polls the clock instead of sleeping would never see it move.
                    if (++reads > 1000) {
                        throw std::runtime_error("the pacer spins on the clock");
                    }
                    return now;
                },
                [this](Clock::time_point until) {
                    if (until <= now) {
                        throw std::runtime_error("the pacer sleeps for a time already past");
                    }
                    now = until + std::chrono::duration_cast<Clock::duration>(oversleep);
                }};
    }

    double Elapsed() const { return Ms(now - start).count(); }
    void Work(double ms) { now += std::chrono::duration_cast<Clock::duration>(Ms(ms)); }
};

struct Pacing {
    std::string name;
    std::vector<double> workMs;  // what each frame takes once the pacer let it start
    double oversleepMs;
    std::vector<double> startsMs;  // when each frame starts, from the first
    std::vector<double> stepsMs;   // each frame's step
};

void PrintTo(const Pacing& pacing, std::ostream* out) { *out << pacing.name; }

constexpr double kFrame = 1000.0 / 60.0;

class FramePacerTest : public ::testing::TestWithParam<Pacing> {};

TEST_P(FramePacerTest, StartsEachFrameOnTimeAndStepsTheTimeThatPassed) {
    const Pacing& pacing = GetParam();
    FakeClock clock;
    clock.oversleep = Ms(pacing.oversleepMs);
    FramePacer pacer(clock.Timing());
    std::vector<double> starts;
    std::vector<double> steps;
    for (double work : pacing.workMs) {
        clock.reads = 0;
        steps.push_back(pacer.WaitForNextFrame() * 1000.0);
        starts.push_back(clock.Elapsed());
        clock.Work(work);
    }
    ASSERT_EQ(starts.size(), pacing.startsMs.size());
    for (std::size_t i = 0; i < starts.size(); ++i) {
        EXPECT_NEAR(starts[i], pacing.startsMs[i], 1e-3) << "start of frame " << i;
        EXPECT_NEAR(steps[i], pacing.stepsMs[i], 1e-3) << "step of frame " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Frames, FramePacerTest,
    ::testing::Values(
        Pacing{"IdleFramesRunSixtyASecond", {0, 0, 0, 0}, 0, {0, kFrame, 2 * kFrame, 3 * kFrame},
               {kFrame, kFrame, kFrame, kFrame}},
        Pacing{"AFramesOwnWorkCountsTowardsItsInterval", {10, 10, 10}, 0, {0, kFrame, 2 * kFrame},
               {kFrame, kFrame, kFrame}},
        // Late by less than an interval: the next frame comes sooner and the grid holds.
        Pacing{"ASlightlyLateFrameKeepsTheGrid", {20, 0, 0, 0}, 0, {0, 20, 2 * kFrame, 3 * kFrame},
               {kFrame, 20, 2 * kFrame - 20, kFrame}},
        // Late by three intervals: no burst of frames to catch up, the grid starts again from the late one.
        Pacing{"ALateFrameIsNotFollowedByABurst", {50, 0, 0, 0}, 0, {0, 50, 50 + kFrame, 50 + 2 * kFrame},
               {kFrame, 50, kFrame, kFrame}},
        Pacing{"AStallIsSteppedAsAQuarterSecondAtMost", {5000, 0, 0}, 0, {0, 5000, 5000 + kFrame},
               {kFrame, 250, kFrame}},
        // Each wake-up 2 ms late: the frames keep their grid rather than drifting 2 ms further every frame.
        Pacing{"LateWakeUpsDoNotAddUp", {0, 0, 0}, 2, {0, kFrame + 2, 2 * kFrame + 2},
               {kFrame, kFrame + 2, kFrame}}),
    [](const ::testing::TestParamInfo<Pacing>& info) { return info.param.name; });

// The settings' frame rate (30 or 60) is the game's target; a change spaces the frames from the one already due.
TEST(FramePacerRateTest, FramesComeAtTheTargetFrameRate) {
    engine::TestHost host;
    FakeClock clock;
    FramePacer pacer(clock.Timing());
    engine::Application::SetTargetFrameRate(30);
    std::vector<double> starts;
    for (int frame = 0; frame < 3; ++frame) {
        clock.reads = 0;
        pacer.WaitForNextFrame();
        starts.push_back(clock.Elapsed());
    }
    engine::Application::SetTargetFrameRate(60);
    for (int frame = 0; frame < 2; ++frame) {
        clock.reads = 0;
        pacer.WaitForNextFrame();
        starts.push_back(clock.Elapsed());
    }
    const double thirty = 1000.0 / 30.0;
    const std::vector<double> expected = {0, thirty, 2 * thirty, 3 * thirty, 3 * thirty + kFrame};
    ASSERT_EQ(starts.size(), expected.size());
    for (std::size_t i = 0; i < starts.size(); ++i) {
        EXPECT_NEAR(starts[i], expected[i], 1e-3) << "start of frame " << i;
    }
}

}  // namespace
