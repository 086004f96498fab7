/*
 * Checks curves and gradients at points between their keys and beyond their ends, and with one key
 * or none, against values that can be worked out by hand.
 */
#include "Platform/Engine/AnimationCurve.h"

#include <gtest/gtest.h>

namespace {

using engine::AnimationCurve;
using engine::Gradient;
using engine::WrapMode;

TEST(AnimationCurveTest, FlatTangentsEaseInAndOutBetweenTheKeys) {
    const AnimationCurve curve = AnimationCurve::EaseInOut01();
    EXPECT_FLOAT_EQ(curve.Evaluate(0), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);
    // In numbers, 3 · 0.0625 − 2 · 0.015625 = 0.1875 − 0.03125.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.15625f);  // 3t² − 2t³
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 1);
    EXPECT_FLOAT_EQ(curve.Evaluate(3), 1) << "held past the last key";
    EXPECT_FLOAT_EQ(curve.Evaluate(-1), 0) << "and before the first";
}

TEST(AnimationCurveTest, TangentsAndWrapModesShapeTheCurve) {
    AnimationCurve line({{0, 0, 1, 1}, {2, 2, 1, 1}});
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 0.5f) << "slopes of one make a straight line";
    line.postWrapMode = WrapMode::Loop;
    // The keys span 0 to 2, so 2.5 lies 0.5 past the end and starts again at 0.5.
    EXPECT_FLOAT_EQ(line.Evaluate(2.5f), 0.5f);
    line.postWrapMode = WrapMode::PingPong;
    // Here the same 0.5 is walked backwards from the end: 2 − 0.5 = 1.5.
    EXPECT_FLOAT_EQ(line.Evaluate(2.5f), 1.5f);
    EXPECT_FLOAT_EQ(AnimationCurve({{1, 7, 0, 0}}).Evaluate(5), 7) << "one key is flat";
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(5), 0) << "no keys read nothing";
}

TEST(AnimationCurveTest, AGradientBlendsItsKeysAndHoldsItsEnds) {
    Gradient gradient;
    EXPECT_EQ(gradient.Evaluate(0.3f), engine::Color::white());
    // Red turns to blue while a separate alpha row falls from 1 to 0, so the middle is half
    // transparent although both colours have an alpha of 1.
    gradient.SetKeys({{{1, 0, 0, 1}, 0}, {{0, 0, 1, 1}, 1}}, {{1, 0}, {0, 1}});
    const engine::Color middle = gradient.Evaluate(0.5f);
    EXPECT_FLOAT_EQ(middle.r, 0.5f);
    EXPECT_FLOAT_EQ(middle.b, 0.5f);
    EXPECT_FLOAT_EQ(middle.a, 0.5f);
    EXPECT_FLOAT_EQ(gradient.Evaluate(2).b, 1);
}

}  // namespace
