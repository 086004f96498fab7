/*
 * Pins the numeric helpers to worked values: wrapping, remapping, curves, rounding and signs, then
 * vector component edits and a pair of floats. Many inputs sit where the plain operators would
 * misbehave or surprise, such as negative operands, zero divisors, empty ranges and swapped
 * bounds. Cases that share a formula run from a table and print their inputs on failure.
 */
#include "Utilities/Maths.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "Utilities/FloatRange.h"
#include "Utilities/Vec.h"

namespace {

// The result takes the sign of the modulus, unlike the % operator: -7 mod 3 is 2, not -1, and 5
// mod -3 is -1. A modulus of zero returns the value unchanged.
TEST(MathsTest, WrappingModuli) {
    struct IntCase {
        std::int32_t v, m, expected;
    };
    const std::vector<IntCase> ints = {{-1, 3, 2}, {7, 0, 7}, {7, 3, 1}, {-7, 3, 2}, {6, 3, 0}, {-6, 3, 0},
                                       {5, -3, -1}, {-5, -3, -2}, {std::numeric_limits<std::int32_t>::min(), -1, 0}};
    for (const auto& [v, m, expected] : ints) {
        EXPECT_EQ(Maths::Mod(v, m), expected) << v << " mod " << m;
        EXPECT_EQ(Maths::Mod(std::int64_t{v}, std::int64_t{m}), expected) << v << " mod " << m;
    }
    // The smallest integer divided by -1 overflows, which leaves % undefined in C++, so this pair
    // needs its own path to 0. The table above holds the 32-bit twin.
    EXPECT_EQ(Maths::Mod(std::numeric_limits<std::int64_t>::min(), std::int64_t{-1}), 0);
    // With two bounds the value wraps into the range from the lower up to the upper: 12 lies 7
    // above 5, 7 mod 5 is 2, and 5 + 2 gives 7. An empty range, as in 3 to 3, returns the value
    // itself.
    EXPECT_EQ(Maths::Mod(12, 5, 10), 7);
    EXPECT_EQ(Maths::Mod(4, 5, 10), 9);
    EXPECT_EQ(Maths::Mod(7, 3, 3), 7);
    EXPECT_FLOAT_EQ(Maths::Mod(-30.0f, 360.0f), 330.0f);
    EXPECT_FLOAT_EQ(Maths::Mod(390.0f, 360.0f), 30.0f);
    EXPECT_FLOAT_EQ(Maths::Mod(-0.5f, 0.0f, 1.0f), 0.5f);
    EXPECT_FLOAT_EQ(Maths::Mod(370.0f, -180.0f, 180.0f), 10.0f);
}

TEST(MathsTest, RemappingAndCurves) {
    EXPECT_FLOAT_EQ(Maths::Relerp(15, 10, 20, 0, 100), 50);
    EXPECT_FLOAT_EQ(Maths::Relerp(25, 10, 20, 0, 100), 100);
    EXPECT_FLOAT_EQ(Maths::Relerp(5, 10, 20, 0, 100), 0);
    // An empty source range has no ratio to compute, so the start of the target range comes back.
    EXPECT_FLOAT_EQ(Maths::Relerp(5, 10, 10, 3, 100), 3);
    EXPECT_FLOAT_EQ(Maths::RelerpUnclamped(25, 10, 20, 0, 100), 150);
    EXPECT_FLOAT_EQ(Maths::InvLerpUnclamped(2, 2, 9), 0);
    // The curve climbs to 1 over the ramp and falls again over the same length at the end. With a
    // ramp of 0.25, both 0.1 and 0.9 are 0.1 from an end, and 0.1 / 0.25 is 0.4.
    const std::vector<std::tuple<float, float, float>> n = {{0.25f, 0.5f, 0.5f}, {0.5f, 0.5f, 1.0f},
                                                            {0.75f, 0.5f, 0.5f}, {0.5f, 0.25f, 1.0f},
                                                            {0.1f, 0.25f, 0.4f}, {0.9f, 0.25f, 0.4f}};
    for (const auto& [ratio, ramp, expected] : n) {
        EXPECT_NEAR(Maths::NCurve(ratio, ramp), expected, 1e-6f) << ratio << " " << ramp;
    }
    EXPECT_FLOAT_EQ(Maths::SCurve(0.5f), 0.5f);
    // Matches 3r² - 2r³: 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(Maths::SCurve(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(Maths::JCurve(0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Maths::RCurve(0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Maths::Sin01(0.0f), 0.5f);
    EXPECT_FLOAT_EQ(Maths::PinchLerp(0.5f), 0.5f);
    // The curve is steep near the ends, yet 0 and 1 themselves must come out exactly.
    EXPECT_NEAR(Maths::PinchLerp(0.001f), 0.05f, 1e-3f);
    EXPECT_EQ(Maths::PinchLerp(0.0f), 0.0f);
    EXPECT_EQ(Maths::PinchLerp(1.0f), 1.0f);
    EXPECT_EQ(Maths::PinchLerp(1.5f, 0.2f, 0.4f), 1.5f);
    // A ratio above 1 runs past the end point: 2 * 1.5 = 3.
    const engine::Vector3 mid = Maths::LerpUnclamped(engine::Vector3(0, 0, 0), engine::Vector3(2, 4, 6), 1.5f);
    EXPECT_EQ(mid, engine::Vector3(3, 6, 9));
}

TEST(MathsTest, IntegerHelpersAndSigns) {
    EXPECT_EQ(Maths::IntCeilDiv(7, 2), 4);
    EXPECT_EQ(Maths::IntCeilDiv(8, 2), 4);
    EXPECT_EQ(Maths::IntCeilDiv(5, 0), 0);
    // With the bounds swapped, the upper one has the last word.
    EXPECT_EQ(Maths::Clamp(5, 10, 0), 0);
    EXPECT_EQ(Maths::Clamp(5, 0, 10), 5);
    EXPECT_EQ(Maths::Clamp(-5, 0, 10), 0);
    // Five parts have four gaps between them, so 10 / 4 is 2.5. A single part has no gap and
    // yields 0 instead of a division by zero.
    EXPECT_FLOAT_EQ(Maths::DivParts(10, 5), 2.5f);
    EXPECT_EQ(Maths::DivParts(10, 1), 0.0f);
    // Sign counts zero as positive; Sign0 keeps it apart.
    EXPECT_EQ(Maths::Sign(0), 1);
    EXPECT_EQ(Maths::Sign(-3), -1);
    EXPECT_EQ(Maths::Sign0(0), 0);
    EXPECT_EQ(Maths::Sign0(-0.5f), -1);
    EXPECT_FALSE(Maths::Larger0(1e-10f));
    EXPECT_TRUE(Maths::Larger0(1e-8f));
    EXPECT_EQ(Maths::SafeDivide(4, 0, -1), -1);
    EXPECT_EQ(Maths::SafeDivide(4, 2), 2);
    // Min0 caps a value at zero and Max0 raises it to zero; Min1 and Max1 do the same around one.
    EXPECT_EQ(Maths::Min0(3.0f), 0.0f);
    EXPECT_EQ(Maths::Min0(-3.0f), -3.0f);
    EXPECT_EQ(Maths::Max0(-3), 0);
    EXPECT_EQ(Maths::Max1(0.5f), 1.0f);
    EXPECT_EQ(Maths::Min1(std::int64_t{5}), 1);
    EXPECT_EQ(Maths::Min0(5), 0);
    EXPECT_EQ(Maths::Max(std::int64_t{3}, std::int64_t{9}), 9);
}

TEST(VecTest, ComponentEdits) {
    EXPECT_EQ(Vec::x(2), engine::Vector3(2, 0, 0));
    EXPECT_EQ(Vec::y(engine::Vector3(1, 2, 3), 9), engine::Vector3(1, 9, 3));
    EXPECT_EQ(Vec::x(engine::Vector2(1, 2), 9), engine::Vector2(9, 2));
    EXPECT_EQ(Vec::z(engine::Vector2(1, 2)), engine::Vector3(1, 2, 0));
    EXPECT_EQ(Vec::z(engine::Vector2(1, 2), 5), engine::Vector3(1, 2, 5));
    EXPECT_EQ(Vec::xy(engine::Vector3(1, 2, 3)), engine::Vector2(1, 2));
    EXPECT_EQ(Vec::xy(engine::Vector3(1, 2, 3), engine::Vector2(7, 8)), engine::Vector3(7, 8, 3));
    EXPECT_EQ(Vec::xy0(engine::Vector3(1, 2, 3)), engine::Vector3(1, 2, 0));
    EXPECT_EQ(Vec::xyz(engine::Vector4(1, 2, 3, 4)), engine::Vector3(1, 2, 3));
    EXPECT_EQ(Vec::add(engine::Vector3(1, 2, 3), 1, 1), engine::Vector3(2, 3, 3));
    EXPECT_EQ(Vec::PlusZ(engine::Vector3(1, 2, 3), 1), engine::Vector3(1, 2, 4));
    EXPECT_EQ(Vec::Min(engine::Vector3(3, -1, 2)), -1);
    EXPECT_EQ(Vec::Max(engine::Vector2(3, 5)), 5);
    // A zero height gives a ratio of 0 rather than infinity.
    EXPECT_EQ(Vec::Ratio(engine::Vector2(4, 0)), 0);
    // Width from height: 18 * 16 / 9 = 32. The next line goes the other way.
    EXPECT_EQ(Vec::RatioWidth(engine::Vector2(16, 9), 18), 32);
    EXPECT_EQ(Vec::RatioHeight(engine::Vector2(16, 9), 32), 18);
    EXPECT_EQ(Vec::Multiplied(engine::Rect(1, 2, 3, 4), 2), engine::Rect(2, 4, 6, 8));
}

TEST(FloatRangeTest, PairArithmetic) {
    const FloatRange r(2, 5);
    EXPECT_EQ(r.delta(), 3);
    EXPECT_EQ(r.total(), 7);
    // Adding a number shifts both ends, so the delta stays the same.
    EXPECT_EQ(r + 1, FloatRange(3, 6));
}

}  // namespace
