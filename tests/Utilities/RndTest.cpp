/*
 * Checks weighted picks and plain random draws by sampling them many times. Picks are judged by
 * how often each item comes up, with wide margins, and by the exception thrown when nothing can be
 * picked. Seeded generators make some of the runs repeatable.
 */
#include "Utilities/Rnd.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "Platform/Engine/TestHost.h"

namespace {

struct Weighted {
    std::string name;
    int weight;
};

class RndTest : public ::testing::Test {
protected:
    engine::TestHost host_;  // a fresh world and data folder for each test
};

TEST_F(RndTest, IntegerWeightsNeverPickAZeroWeight) {
    const std::vector<Weighted> items = {{"a", 1}, {"zero", 0}, {"c", 3}};
    std::map<std::string, int> hits;
    for (int k = 0; k < 4000; ++k) {
        ++hits[Rnd::Random(items, [](const Weighted& w) { return w.weight; }).name];
    }
    // count is used because indexing the map would add the missing key.
    EXPECT_EQ(hits.count("zero"), 0u);
    // Weights 1 and 3 share 4000 draws as 1000 to 3000. The standard deviation is about 27, so a
    // margin of 150 makes a chance failure very unlikely.
    EXPECT_NEAR(hits["a"], 1000, 150);
    EXPECT_NEAR(hits["c"], 3000, 150);
    EXPECT_THROW(Rnd::Random(std::vector<Weighted>{}, [](const Weighted& w) { return w.weight; }), std::out_of_range);
    EXPECT_THROW(Rnd::Random(std::vector<Weighted>{{"z", 0}}, [](const Weighted& w) { return w.weight; }),
                 std::out_of_range);
}

TEST_F(RndTest, FloatWeightsWithASeededGeneratorRepeatAndSkipZeroWeights) {
    // A negative weight is treated like zero: it is never picked and takes nothing from the
    // others.
    const std::vector<std::pair<std::string, float>> items = {{"zero", 0.0f}, {"a", 0.25f}, {"none", -1.0f}, {"b", 0.75f}};
    auto weight = [](const std::pair<std::string, float>& p) { return p.second; };
    engine::SeededRandom first(11), second(11);
    std::map<std::string, int> hits;
    for (int k = 0; k < 4000; ++k) {
        const auto pick = Rnd::Random(items, first, weight);
        // Two generators with the same seed must stay in step, which requires both calls to draw
        // equally often.
        EXPECT_EQ(pick.first, Rnd::Random(items, second, weight).first);
        ++hits[pick.first];
    }
    EXPECT_EQ(hits.count("zero"), 0u);
    EXPECT_EQ(hits.count("none"), 0u);
    EXPECT_NEAR(hits["a"], 1000, 150);
    EXPECT_THROW(Rnd::Random(std::vector<std::pair<std::string, float>>{{"z", 0.0f}}, first, weight), std::out_of_range);
}

TEST_F(RndTest, FloatWeightsSurviveRoundingAtTheTop) {
    // Many tiny weights whose float total rounds below their double sum: every draw still picks an item.
    std::vector<float> weights(1000, 0.1f);
    engine::SeededRandom rng(5);
    for (int k = 0; k < 2000; ++k) {
        // A draw near the total could run past the last item as the weights are added up again;
        // that would surface here as an exception.
        EXPECT_NO_THROW(Rnd::Random(weights, rng, [](float w) { return w; }));
    }
}

TEST_F(RndTest, DrawsAndCircles) {
    for (int k = 0; k < 500; ++k) {
        const float f = Rnd::Next(2.0f);
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 2.0f);
        // The integer bound is excluded, whereas the float check above admits its bound.
        const int i = Rnd::Next(3);
        ASSERT_GE(i, 0);
        ASSERT_LT(i, 3);
        // One radius puts the point on the rim, two put it somewhere in the ring between them; the
        // small margins absorb float rounding.
        EXPECT_NEAR(Rnd::Circle(4.0f).magnitude(), 4.0f, 1e-4f);
        const float r = Rnd::Circle(1.0f, 2.0f).magnitude();
        ASSERT_GE(r, 1.0f - 1e-5f);
        ASSERT_LE(r, 2.0f + 1e-5f);
    }
    // A bound of zero leaves no value to draw from, and the answer is 0.
    EXPECT_EQ(Rnd::Next(0), 0);
}

}  // namespace
