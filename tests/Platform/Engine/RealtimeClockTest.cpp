#include "Platform/Engine/RealtimeClock.h"

#include <gtest/gtest.h>

#include "Platform/Engine/RealtimeClockTesting.h"
#include "Platform/Engine/TestHost.h"

namespace {

// A test's held clock must not leak into the next test: the reset between tests lets it run again.
TEST(RealtimeClockTest, AHeldClockReadsWhatWasSetUntilTheStaticStateIsReset) {
    engine::TestHost host;
    engine::RealtimeClockTesting::Set(1e9);
    host.Frames(3);
    EXPECT_EQ(engine::RealtimeClock::SecondsSinceStartup(), 1e9);
    host.Relaunch();
    const double running = engine::RealtimeClock::SecondsSinceStartup();
    EXPECT_LT(running, 1e9);
    EXPECT_GE(engine::RealtimeClock::SecondsSinceStartup(), running);
}

}  // namespace
