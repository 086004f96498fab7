/*
 * Takes one reading of the free memory and one of the free disk space on a test host, and requires
 * both to be positive.
 */
#include "GameSetup/HXCore/MemoryInfoTest.h"

#include <gtest/gtest.h>

#include "Platform/Engine/TestHost.h"

namespace {

TEST(MemoryInfoTestTest, TheDeviceReportsMemoryAndDiskLeft) {
    engine::TestHost host;
    const std::int64_t memory = MemoryInfoTest::CalculateAvailableRAMSpace();
    EXPECT_GT(memory, 0) << "this system says how much memory is available";
    // The getter must hand back the reading just taken; a second measurement could differ and fail
    // the equality.
    EXPECT_EQ(MemoryInfoTest::GetAvailableRAMSpaceInMB(), memory) << "the measure kept";
    EXPECT_GT(MemoryInfoTest::GetAvailableDiskSpaceInMB(), 0);
}

}  // namespace
