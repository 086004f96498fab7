/*
 * Compares the easing curves with values worked out independently from their closed forms, then
 * checks properties the table can't show. EasedValue takes progress from 0 to 1, while Evaluate
 * and the function from EaseFunctionOf take elapsed time and duration. They share two further
 * parameters: an overshoot that elastic curves read as their amplitude, and a period.
 */
#include "Platform/Tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace tween {
namespace {

constexpr double kPi = std::numbers::pi;

struct EaseCase {
    Ease ease;
    double atStart;
    double atHalf;
    double atEnd;
};

// Values of the textbook curves at t = 0, 0.5 and 1, worked out by hand from their closed forms
// (back with overshoot s = 1.70158, elastic with amplitude 1 and period 0.3).
const double kS = 1.70158;
// The in-out back curve uses a larger overshoot, about 2.595 here, on each half.
const double kS2 = kS * 1.525;
// Most in-out curves pass through 0.5 at the middle whatever their shape, so those rows mainly pin
// the ends and the midpoint; the tests below look at their halves. For OutBounce, 0.5 falls in the
// second arc and gives 0.015625 + 0.75 = 0.765625, and InBounce is 1 minus that.
const EaseCase kCases[] = {
    {Ease::Linear, 0, 0.5, 1},
    {Ease::InSine, 0, 1 - std::cos(kPi / 4), 1},
    {Ease::OutSine, 0, std::sin(kPi / 4), 1},
    {Ease::InOutSine, 0, 0.5, 1},
    {Ease::InQuad, 0, 0.25, 1},
    {Ease::OutQuad, 0, 0.75, 1},
    {Ease::InOutQuad, 0, 0.5, 1},
    {Ease::InCubic, 0, 0.125, 1},
    {Ease::OutCubic, 0, 0.875, 1},
    {Ease::InOutCubic, 0, 0.5, 1},
    {Ease::InQuart, 0, 0.0625, 1},
    {Ease::OutQuart, 0, 0.9375, 1},
    {Ease::InOutQuart, 0, 0.5, 1},
    {Ease::InQuint, 0, 0.03125, 1},
    {Ease::OutQuint, 0, 0.96875, 1},
    {Ease::InOutQuint, 0, 0.5, 1},
    {Ease::InExpo, 0, std::pow(2.0, -5.0), 1},
    {Ease::OutExpo, 0, 1 - std::pow(2.0, -5.0), 1},
    {Ease::InOutExpo, 0, 0.5, 1},
    {Ease::InCirc, 0, 1 - std::sqrt(0.75), 1},
    {Ease::OutCirc, 0, std::sqrt(0.75), 1},
    {Ease::InOutCirc, 0, 0.5, 1},
    // -2^(10(t-1)) sin((t - 1 - p/4) 2pi / p) at t = 0.5, p = 0.3
    {Ease::InElastic, 0, -std::pow(2.0, -5.0) * std::sin((-0.5 - 0.075) * 2 * kPi / 0.3), 1},
    {Ease::OutElastic, 0, std::pow(2.0, -5.0) * std::sin((0.5 - 0.075) * 2 * kPi / 0.3) + 1, 1},
    {Ease::InOutElastic, 0, 0.5, 1},
    {Ease::InBack, 0, 0.25 * ((kS + 1) * 0.5 - kS), 1},
    {Ease::OutBack, 0, 0.25 * ((kS + 1) * -0.5 + kS) + 1, 1},
    {Ease::InOutBack, 0, 0.5, 1},
    {Ease::InBounce, 0, 1 - (7.5625 * std::pow(0.5 - 1.5 / 2.75, 2) + 0.75), 1},
    {Ease::OutBounce, 0, 7.5625 * std::pow(0.5 - 1.5 / 2.75, 2) + 0.75, 1},
    {Ease::InOutBounce, 0, 0.5, 1},
};

class EaseTable : public testing::TestWithParam<EaseCase> {};

TEST_P(EaseTable, MatchesTheTextbookCurve) {
    const EaseCase& c = GetParam();
    // Back curves need the overshoot their expected values were computed with. For elastic curves
    // the same argument is the amplitude, and those rows assume 1.
    const float overshoot = (c.ease == Ease::InBack || c.ease == Ease::OutBack || c.ease == Ease::InOutBack)
                                ? static_cast<float>(kS)
                                : 1.0F;
    EXPECT_NEAR(EasedValue(c.ease, 0.0F, overshoot), c.atStart, 1e-5);
    EXPECT_NEAR(EasedValue(c.ease, 0.5F, overshoot), c.atHalf, 1e-5);
    EXPECT_NEAR(EasedValue(c.ease, 1.0F, overshoot), c.atEnd, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Curves, EaseTable, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<EaseCase>& info) {
                             // Names each case after its curve, so a failure shows the ease and
                             // not just an index.
                             return std::string(engine::EnumName(info.param.ease));
                         });

TEST(Ease, InOutCurvesMirrorAroundTheMiddle) {
    for (Ease ease : {Ease::InOutQuad, Ease::InOutCubic, Ease::InOutSine, Ease::InOutCirc, Ease::InOutExpo,
                      Ease::InOutBounce}) {
        // Samples below the middle are enough, because 1 - t supplies the matching point in the
        // other half.
        for (float t : {0.1F, 0.3F, 0.45F}) {
            EXPECT_NEAR(EasedValue(ease, t) + EasedValue(ease, 1.0F - t), 1.0F, 1e-5)
                << engine::EnumName(ease) << " at " << t;
        }
    }
}

TEST(Ease, InOutBackUsesTheScaledOvershootOnEachHalf) {
    // With u = 0.5 the expected value is 0.125 * (3.595 * 0.5 - 2.595), about -0.0997: the curve
    // dips below its start. The unscaled overshoot would give a shallower dip.
    const double u = 0.5;  // t = 0.25 -> u = 2t
    EXPECT_NEAR(EasedValue(Ease::InOutBack, 0.25F, static_cast<float>(kS)), 0.5 * u * u * ((kS2 + 1) * u - kS2),
                1e-5);
}

TEST(Ease, OvershootOfZeroTurnsBackIntoCubic) {
    // With s = 0 the back formula t * t * ((s + 1) * t - s) shrinks to t cubed, so 0.5 gives
    // 0.125.
    EXPECT_NEAR(EasedValue(Ease::InBack, 0.5F, 0.0F), 0.125, 1e-6);
}

// Progress is 0.4 / 2.0 = 0.2 and the period 0.6 / 2.0 = 0.3 of the tween, which are the numbers
// handed to EasedValue.
TEST(Ease, ElasticPeriodIsInSecondsOfTheTween) {
    // The same shape over a tween twice as long needs twice the period.
    EXPECT_NEAR(Evaluate(Ease::OutElastic, 0.4F, 2.0F, 1.0F, 0.6F), EasedValue(Ease::OutElastic, 0.2F, 1.0F, 0.3F),
                1e-6);
    // A period of 0 takes 0.3 of the duration.
    EXPECT_NEAR(Evaluate(Ease::OutElastic, 0.4F, 2.0F, 1.0F, 0.0F), EasedValue(Ease::OutElastic, 0.2F, 1.0F, 0.3F),
                1e-6);
}

// By the textbook formula the curve is at about 1.25 with amplitude 1 and about 2 with amplitude
// 2. Distances are taken from 1, the value the curve settles on.
TEST(Ease, LargerElasticAmplitudeSwingsFurther) {
    const float plain = EasedValue(Ease::OutElastic, 0.1F, 1.0F, 0.3F);
    const float wide = EasedValue(Ease::OutElastic, 0.1F, 2.0F, 0.3F);
    EXPECT_GT(std::abs(wide - 1.0F), std::abs(plain - 1.0F));
}

// Progress would be 0 / 0 here, so the end value has to come from a separate rule and not from the
// division.
TEST(Ease, ZeroDurationIsAlreadyAtTheEnd) { EXPECT_EQ(Evaluate(Ease::InQuad, 0.0F, 0.0F, 0.0F, 0.0F), 1.0F); }

TEST(Ease, FunctionOfAKindEvaluatesLikeTheKind) {
    const EaseFunction f = EaseFunctionOf(Ease::InCubic);
    // One second into a two second tween is t = 0.5, and 0.5 cubed is 0.125.
    EXPECT_FLOAT_EQ(f(1.0F, 2.0F, 0.0F, 0.0F), 0.125F);
}

}  // namespace
}  // namespace tween
