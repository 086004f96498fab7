/*
 * Pins SeededRandom to exact known draws, to equal series for equal seeds, and to the half-open
 * ranges of its Next and NextDouble calls. Each test builds its own generators, so no draw in one
 * test shifts the series in another.
 */
#include "Platform/Engine/SeededRandom.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using engine::SeededRandom;

TEST(SeededRandomTest, KnownFirstDrawsOfTheSubtractiveGenerator) {
    struct Case {
        std::int32_t seed;
        std::vector<std::int32_t> samples;
    };
    const std::vector<Case> cases = {
        {0, {1559595546, 1755192844, 1649316166}},
        {42, {1434747710, 302596119, 269548474}},
        {1, {534011718, 237820880, 1002897798}},
        {-1, {534011718, 237820880, 1002897798}},  // the seed's magnitude counts
    };
    for (const auto& [seed, samples] : cases) {
        SeededRandom rng(seed);
        for (const std::int32_t expected : samples) {
            EXPECT_EQ(rng.Next(), expected) << "seed " << seed;
        }
    }
    // These calls scale the first sample of a fresh generator: 1559595546 / 2147483647 is about
    // 0.72624, and Next(100) cuts 72.6 to 72. Seed 42 starts with 1434747710, about 0.668, hence
    // 66.
    EXPECT_DOUBLE_EQ(SeededRandom(0).NextDouble(), 0.7262432699679598);
    EXPECT_EQ(SeededRandom(0).Next(100), 72);
    EXPECT_EQ(SeededRandom(42).Next(100), 66);
}

TEST(SeededRandomTest, EqualSeedsGiveEqualSeries) {
    for (const std::int32_t seed : {0, 7, -7, 123456, std::numeric_limits<std::int32_t>::max(),
                                    std::numeric_limits<std::int32_t>::min()}) {
        SeededRandom a(seed);
        SeededRandom b(seed);
        for (int k = 0; k < 200; ++k) {
            ASSERT_EQ(a.Next(1000), b.Next(1000)) << seed;
            ASSERT_EQ(a.NextDouble(), b.NextDouble()) << seed;
        }
    }
    SeededRandom a(3);
    SeededRandom b(4);
    int same = 0;
    for (int k = 0; k < 50; ++k) {
        same += a.Next() == b.Next();
    }
    EXPECT_LT(same, 3);
}

TEST(SeededRandomTest, DrawsStayWithinTheirBounds) {
    SeededRandom rng(99);
    std::vector<int> hits(7, 0);
    for (int k = 0; k < 7000; ++k) {
        const double d = rng.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        const std::int32_t i = rng.Next(7);
        ASSERT_GE(i, 0);
        ASSERT_LT(i, 7);
        // The asserts above leave the test on a bad value, so the index stays inside hits.
        ++hits[static_cast<std::size_t>(i)];
        const std::int32_t r = rng.Next(-3, 3);
        ASSERT_GE(r, -3);
        ASSERT_LT(r, 3);
    }
    for (const int h : hits) {
        // An even spread puts about 1000 of the 7000 draws in each slot.
        EXPECT_GT(h, 800);
    }
    // An empty range returns its lower bound, while a reversed one throws.
    EXPECT_EQ(rng.Next(0), 0);
    EXPECT_EQ(rng.Next(5, 5), 5);
    // This span is 4294967295 wide, more than an int32_t can hold.
    const std::int32_t wide = rng.Next(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    EXPECT_LT(wide, std::numeric_limits<std::int32_t>::max());
    EXPECT_THROW(rng.Next(-1), std::invalid_argument);
    EXPECT_THROW(rng.Next(2, 1), std::invalid_argument);
}

}  // namespace
