/*
 * Feeds a static step function with fixed time slices and compares what it leaves in the position,
 * loop count and direction variables that the caller owns. Those three travel by reference from
 * one call to the next, so a whole play of a pass is a chain of calls, and the returned flag says
 * whether play goes on. A table covers single, restarting, ping-pong and endless runs. Separate
 * tests cover passes of no length, rounding, and the instance side, which rewinds and samples.
 */
#include "Utilities/FrameRunner.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

// The position, loops and forward fields are starting values. Both vectors need the same length:
// the test makes one call per entry of positions and compares goesOn as a whole.
struct RunCase {
    const char* name;
    bool pingPong;
    bool forward;
    float position;
    int loops;
    // Position after each 0.25 s step of a pass of 4 frames at 0.25 s (1 s), then whether it went on,
    // the loops left and the direction at the end.
    std::vector<float> positions;
    std::vector<bool> goesOn;
    int loopsLeft;
    bool forwardAtEnd;
};

// A restarting loop never reports the far end: in RestartLoop the fourth step would reach 1 and is
// seen as 0, with the one loop used up. Ping-pong does report it, since 1 is the turning point. A
// loop count of -1 is not counted down.
const RunCase kRuns[] = {
    {"OnePassForward", false, true, 0.0F, 0, {0.25F, 0.5F, 0.75F, 1.0F}, {true, true, true, false}, 0, true},
    {"OnePassBackward", false, false, 1.0F, 0, {0.75F, 0.5F, 0.25F, 0.0F}, {true, true, true, false}, 0, false},
    {"RestartLoop", false, true, 0.0F, 1,
     {0.25F, 0.5F, 0.75F, 0.0F, 0.25F, 0.5F, 0.75F, 1.0F}, {true, true, true, true, true, true, true, false}, 0, true},
    // Forward to the end, back to the start, stops there facing forward again.
    {"PingPongOnce", true, true, 0.0F, 1,
     {0.25F, 0.5F, 0.75F, 1.0F, 0.75F, 0.5F, 0.25F, 0.0F}, {true, true, true, true, true, true, true, false}, 0,
     true},
    // Finishing at the far end turns the direction as well.
    {"PingPongNoLoop", true, true, 0.5F, 0, {0.75F, 1.0F}, {true, false}, 0, false},
    {"EndlessLoop", false, true, 0.5F, -1, {0.75F, 0.0F, 0.25F}, {true, true, true}, -1, true},
    {"EndlessPingPong", true, false, 0.25F, -1, {0.0F, 0.25F}, {true, true}, -1, true},
};

class RunTable : public testing::TestWithParam<RunCase> {};

TEST_P(RunTable, StepsThroughThePasses) {
    const RunCase& c = GetParam();
    float position = c.position;
    int loops = c.loops;
    bool forward = c.forward;
    std::vector<float> positions;
    std::vector<bool> goesOn;
    for (std::size_t i = 0; i < c.positions.size(); ++i) {
        // A step is the delta over the length of the pass, here 0.25 / (0.25 * 4) = 0.25.
        goesOn.push_back(FrameRunner::Advance(0.25F, 0.25F, 4, c.pingPong, position, loops, forward));
        positions.push_back(position);
    }
    EXPECT_THAT(positions, testing::Pointwise(testing::FloatEq(), c.positions));
    EXPECT_EQ(goesOn, c.goesOn);
    EXPECT_EQ(loops, c.loopsLeft);
    EXPECT_EQ(forward, c.forwardAtEnd);
}

INSTANTIATE_TEST_SUITE_P(Runs, RunTable, testing::ValuesIn(kRuns),
                         [](const testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

// No frames or no frame time makes the pass 0 s long, which a step can't be divided by. The call
// then answers true and leaves position and loops as they were.
TEST(FrameRunnerStep, PassOfNoLengthChangesNothing) {
    float position = 0.4F;
    int loops = 2;
    bool forward = true;
    EXPECT_TRUE(FrameRunner::Advance(0.1F, 0.1F, 0, true, position, loops, forward));
    EXPECT_TRUE(FrameRunner::Advance(0.1F, 0.0F, 10, true, position, loops, forward));
    EXPECT_FLOAT_EQ(position, 0.4F);
    EXPECT_EQ(loops, 2);
}

// The float 0.1 is not exact, so adding it up can land beside 1. The end must still come on the
// tenth step, without an eleventh.
TEST(FrameRunnerStep, TenFramesAtATenthOfASecondEndOnTheTenthStep) {
    float position = 0.0F;
    int loops = 0;
    bool forward = true;
    int steps = 0;
    while (FrameRunner::Advance(0.1F, 0.1F, 10, false, position, loops, forward)) {
        ++steps;
        // Stops the test if the end is never recognised, instead of looping without end.
        ASSERT_LT(steps, 20);
    }
    // The call that returns false ends the loop before it is counted, hence the added one.
    EXPECT_EQ(steps + 1, 10);
    EXPECT_FLOAT_EQ(position, 1.0F);
}

TEST(FrameRunner, RewindGoesToTheStartOfTheDirectionOfPlay) {
    FrameRunner runner;
    runner.CurrentAnimationPosition = 0.6F;
    runner.Rewind();
    EXPECT_FLOAT_EQ(runner.CurrentAnimationPosition, 0.0F);
    runner.PlayForward = false;
    runner.Rewind();
    EXPECT_FLOAT_EQ(runner.CurrentAnimationPosition, 1.0F);
}

TEST(FrameRunner, SampleUsesTheDistributor) {
    FrameRunner runner;
    EXPECT_FLOAT_EQ(runner.Sample(0.3F), 0.3F);
    runner.Distributor = [](float p) { return p * p; };
    EXPECT_FLOAT_EQ(runner.Sample(0.5F), 0.25F);
}

}  // namespace

namespace {

// The delta is half a frame here: 0.05 / (0.1 * 4) = 0.125. Stepping by the frame time would give
// 0.25.
TEST(FrameRunnerStep, AdvancesByTheFrameDeltaNotByTheFrameTime) {
    float position = 0.0F;
    int loops = 0;
    bool forward = true;
    EXPECT_TRUE(FrameRunner::Advance(0.05F, 0.1F, 4, false, position, loops, forward));
    EXPECT_FLOAT_EQ(position, 0.125F);
}

}  // namespace
