/*
 * Turns elapsed time into an eased ratio. Evaluate normalizes the time and the elastic period by
 * the duration, then EvaluateNormalized picks the curve. The back curves' overshoot and the
 * elastic curves' amplitude travel in the same parameter. The functions share no mutable state, so
 * a result depends on the arguments alone.
 */
#include "Platform/Tween/Ease.h"

#include <cmath>
#include <numbers>

namespace tween {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHalfPi = kPi / 2.0F;
constexpr float kTwoPi = kPi * 2.0F;

float Power(float base, int exponent) {
    float result = 1.0F;
    for (int i = 0; i < exponent; ++i) {
        result *= base;
    }
    return result;
}

// The polynomial curves differ only by their power: in = t^n, out = 1 - (1 - t)^n, in-out joins the two
// halves at the middle.
float InPower(float t, int n) { return Power(t, n); }
float OutPower(float t, int n) { return 1.0F - Power(1.0F - t, n); }
// With n = 2, t = 0.25 gives 0.5 * 0.5^2 = 0.125 and t = 0.75 gives 1 - 0.5 * 0.5^2 = 0.875; both
// halves meet at 0.5.
float InOutPower(float t, int n) {
    return t < 0.5F ? 0.5F * Power(2.0F * t, n) : 1.0F - 0.5F * Power(2.0F - 2.0F * t, n);
}

// The power alone would give 2^-10, about 0.001, at t = 0, so the start is pinned to exactly 0;
// OutExpo pins its end for the same reason.
float InExpo(float t) { return t <= 0.0F ? 0.0F : std::pow(2.0F, 10.0F * (t - 1.0F)); }
float OutExpo(float t) { return t >= 1.0F ? 1.0F : 1.0F - std::pow(2.0F, -10.0F * t); }
float InOutExpo(float t) {
    if (t <= 0.0F || t >= 1.0F) {
        return t <= 0.0F ? 0.0F : 1.0F;
    }
    return t < 0.5F ? 0.5F * std::pow(2.0F, 20.0F * t - 10.0F) : 1.0F - 0.5F * std::pow(2.0F, 10.0F - 20.0F * t);
}

// The root is real only while t * t is at most 1.
float InCirc(float t) { return 1.0F - std::sqrt(1.0F - t * t); }
float OutCirc(float t) { return std::sqrt((2.0F - t) * t); }
float InOutCirc(float t) {
    return t < 0.5F ? 0.5F * InCirc(2.0F * t) : 0.5F + 0.5F * OutCirc(2.0F * t - 1.0F);
}

// Elastic curves: an amplitude below 1 is raised to 1 (the curve must still reach its end), and the phase
// shift makes the oscillation pass through the end points.
struct Elastic {
    float amplitude;
    float shift;
};

// asin accepts at most 1, hence the floor on the amplitude. For amplitude 1 the general formula
// also gives period / 4, because asin(1) is a quarter turn.
Elastic ElasticShape(float amplitude, float period) {
    if (amplitude < 1.0F) {
        return {1.0F, period / 4.0F};
    }
    return {amplitude, period / kTwoPi * std::asin(1.0F / amplitude)};
}

// As t nears 1 the sine nears -1 / amplitude, so the product nears 1 and joins the pinned end
// without a jump.
float InElastic(float t, float amplitude, float period) {
    if (t <= 0.0F || t >= 1.0F) {
        return t <= 0.0F ? 0.0F : 1.0F;
    }
    const Elastic e = ElasticShape(amplitude, period);
    const float u = t - 1.0F;
    return -(e.amplitude * std::pow(2.0F, 10.0F * u) * std::sin((u - e.shift) * kTwoPi / period));
}

float OutElastic(float t, float amplitude, float period) {
    if (t <= 0.0F || t >= 1.0F) {
        return t <= 0.0F ? 0.0F : 1.0F;
    }
    const Elastic e = ElasticShape(amplitude, period);
    return e.amplitude * std::pow(2.0F, -10.0F * t) * std::sin((t - e.shift) * kTwoPi / period) + 1.0F;
}

// At u = 0 the wave is -1 / amplitude, so both branches give 0.5 there, whatever the amplitude.
float InOutElastic(float t, float amplitude, float period) {
    if (t <= 0.0F || t >= 1.0F) {
        return t <= 0.0F ? 0.0F : 1.0F;
    }
    const Elastic e = ElasticShape(amplitude, period);
    const float u = 2.0F * t - 1.0F;
    const float wave = std::sin((u - e.shift) * kTwoPi / period);
    if (u < 0.0F) {
        return -0.5F * e.amplitude * std::pow(2.0F, 10.0F * u) * wave;
    }
    return 0.5F * e.amplitude * std::pow(2.0F, -10.0F * u) * wave + 1.0F;
}

float InBack(float t, float s) { return t * t * ((s + 1.0F) * t - s); }
float OutBack(float t, float s) {
    const float u = t - 1.0F;
    return u * u * ((s + 1.0F) * u + s) + 1.0F;
}
float InOutBack(float t, float s) {
    const float k = s * 1.525F;
    if (t < 0.5F) {
        const float u = 2.0F * t;
        return 0.5F * (u * u * ((k + 1.0F) * u - k));
    }
    // u runs from -1 to 0 here. At u = -1 the result is 0.5 * (-1 + 2) = 0.5, the value the first
    // half approaches.
    const float u = 2.0F * t - 2.0F;
    return 0.5F * (u * u * ((k + 1.0F) * u + k) + 2.0F);
}

// Four parabolas of the same steepness, each shifted and raised so that neighbours meet at 1: at t
// = 2 / 2.75 the second gives 0.25 + 0.75 and the third 0.0625 + 0.9375. The last one also ends at
// 1 for t = 1.
float OutBounce(float t) {
    constexpr float k = 7.5625F;
    if (t < 1.0F / 2.75F) {
        return k * t * t;
    }
    if (t < 2.0F / 2.75F) {
        const float u = t - 1.5F / 2.75F;
        return k * u * u + 0.75F;
    }
    if (t < 2.5F / 2.75F) {
        const float u = t - 2.25F / 2.75F;
        return k * u * u + 0.9375F;
    }
    const float u = t - 2.625F / 2.75F;
    return k * u * u + 0.984375F;
}
// The bounce out, played backwards and upside down.
float InBounce(float t) { return 1.0F - OutBounce(1.0F - t); }
float InOutBounce(float t) {
    return t < 0.5F ? 0.5F * InBounce(2.0F * t) : 0.5F * OutBounce(2.0F * t - 1.0F) + 0.5F;
}

// There is no default case, so a compiler that checks enum switches can point out a curve added
// without an entry here.
float EvaluateNormalized(Ease ease, float t, float overshoot, float period) {
    switch (ease) {
        case Ease::InSine: return 1.0F - std::cos(t * kHalfPi);
        case Ease::OutSine: return std::sin(t * kHalfPi);
        case Ease::InOutSine: return -0.5F * (std::cos(kPi * t) - 1.0F);
        case Ease::InQuad: return InPower(t, 2);
        case Ease::OutQuad: return OutPower(t, 2);
        case Ease::InOutQuad: return InOutPower(t, 2);
        case Ease::InCubic: return InPower(t, 3);
        case Ease::OutCubic: return OutPower(t, 3);
        case Ease::InOutCubic: return InOutPower(t, 3);
        case Ease::InQuart: return InPower(t, 4);
        case Ease::OutQuart: return OutPower(t, 4);
        case Ease::InOutQuart: return InOutPower(t, 4);
        case Ease::InQuint: return InPower(t, 5);
        case Ease::OutQuint: return OutPower(t, 5);
        case Ease::InOutQuint: return InOutPower(t, 5);
        case Ease::InExpo: return InExpo(t);
        case Ease::OutExpo: return OutExpo(t);
        case Ease::InOutExpo: return InOutExpo(t);
        case Ease::InCirc: return InCirc(t);
        case Ease::OutCirc: return OutCirc(t);
        case Ease::InOutCirc: return InOutCirc(t);
        case Ease::InElastic: return InElastic(t, overshoot, period);
        case Ease::OutElastic: return OutElastic(t, overshoot, period);
        case Ease::InOutElastic: return InOutElastic(t, overshoot, period);
        case Ease::InBack: return InBack(t, overshoot);
        case Ease::OutBack: return OutBack(t, overshoot);
        case Ease::InOutBack: return InOutBack(t, overshoot);
        case Ease::InBounce: return InBounce(t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOutBounce(t);
        case Ease::Unset:
        case Ease::Linear:
        case Ease::Custom: break;
    }
    return t;
}

}  // namespace

float Evaluate(Ease ease, float time, float duration, float overshootOrAmplitude, float period) {
    // A tween without length is at its end at once; this also keeps the divisions below from
    // dividing by zero.
    if (duration <= 0.0F) {
        return 1.0F;
    }
    const float t = time / duration;
    // The elastic period is given in seconds of the tween; the curve works on normalized time.
    const float normalizedPeriod = period > 0.0F ? period / duration : 0.3F;
    return EvaluateNormalized(ease, t, overshootOrAmplitude, normalizedPeriod);
}

// With a duration of 1, time and period are already normalized: a period of 0.5 means half the
// tween.
float EasedValue(Ease ease, float t, float overshootOrAmplitude, float period) {
    return Evaluate(ease, t, 1.0F, overshootOrAmplitude, period);
}

EaseFunction EaseFunctionOf(Ease ease) {
    // The kind is captured by value, so the function can outlive this call.
    return [ease](float time, float duration, float overshootOrAmplitude, float period) {
        return Evaluate(ease, time, duration, overshootOrAmplitude, period);
    };
}

}  // namespace tween
