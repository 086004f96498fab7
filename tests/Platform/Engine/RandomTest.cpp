/*
 * Checks the shared random generator against a second implementation written out in the test, then
 * its seeding and its ranges. All draws come from one static state, so every test sets the seed
 * first and its results repeat from run to run.
 */
#include "Platform/Engine/Random.h"

#include <gtest/gtest.h>

#include <vector>

#include "Platform/Engine/StaticState.h"

namespace {

using engine::Random;

// Takes the next n raw values, which moves the shared generator on by n steps.
std::vector<std::uint32_t> Draw(int n) {
    std::vector<std::uint32_t> out;
    for (int k = 0; k < n; ++k) {
        out.push_back(Random::NextUInt());
    }
    return out;
}

TEST(RandomTest, FollowsXorshift128FromTheDocumentedSeeding) {
    // Seed 1: x = 1, y = 1812433254, z = y * 1812433253 + 1, w = z * 1812433253 + 1, computed by hand.
    std::uint32_t x = 1, y = 1812433254u, z = y * 1812433253u + 1, w = z * 1812433253u + 1;
    Random::InitState(1);
    for (int k = 0; k < 5; ++k) {
        // In the first round x is 1, so t is 1 ^ 2048 = 2049 and t >> 8 is 8. The new w is then w
        // ^ (w >> 19) ^ 2057. Unsigned arithmetic wraps at 32 bits, as the algorithm requires.
        const std::uint32_t t = x ^ (x << 11);
        x = y, y = z, z = w;
        w = w ^ (w >> 19) ^ t ^ (t >> 8);
        EXPECT_EQ(Random::NextUInt(), w);
    }
}

TEST(RandomTest, EqualSeedsAndResetsRepeatTheSeries) {
    Random::InitState(77);
    const auto first = Draw(20);
    Random::InitState(77);
    EXPECT_EQ(Draw(20), first);
    engine::StaticState::ResetAll();
    const auto afterReset = Draw(20);
    Random::InitState(Random::kResetSeed);
    EXPECT_EQ(Draw(20), afterReset);
    EXPECT_NE(afterReset, first);
}

TEST(RandomTest, RangesKeepTheirEnds) {
    Random::InitState(5);
    std::vector<int> hits(4, 0);
    float lowest = 1, highest = 0;
    for (int k = 0; k < 4000; ++k) {
        const std::int32_t i = Random::Range(-2, 2);
        ASSERT_GE(i, -2);
        ASSERT_LT(i, 2);
        // Shifts -2..1 to the indices 0..3; the upper end, 2, is excluded for ints but allowed for
        // floats.
        ++hits[static_cast<std::size_t>(i + 2)];
        const float f = Random::value();
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
        lowest = std::min(lowest, f);
        highest = std::max(highest, f);
        const float r = Random::Range(2.0f, 3.0f);
        ASSERT_GE(r, 2.0f);
        ASSERT_LE(r, 3.0f);
    }
    for (const int h : hits) {
        // An even spread gives about 1000 hits per value, so 850 leaves ample room for chance.
        EXPECT_GT(h, 850);
    }
    EXPECT_LT(lowest, 0.01f);
    EXPECT_GT(highest, 0.99f);
    // An empty or reversed int range gives back its first argument.
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(4, 1), 4);
}

}  // namespace
