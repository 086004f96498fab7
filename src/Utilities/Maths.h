#pragma once

#include <cmath>
#include <cstdint>

#include "Platform/Engine/Math.h"

// Number helpers: safe division, remapping, response curves, wrapping, signs and clamps. Integers are 32-bit,
// longs 64-bit, other numbers single floats.
class Maths {
public:
    static float SafeDivide(float num, float div, float def = 0.0f) { return div == 0.0f ? def : num / div; }
    // f above a tolerance of 1e-9 (computed in double precision).
    static bool Larger0(float f) { return static_cast<double>(f) - 1e-9 > 0.0; }

    static float InvLerpUnclamped(float a, float b, float value) { return a == b ? 0.0f : (value - a) / (b - a); }
    // Maps a..b onto n..m.
    static float RelerpUnclamped(float value, float a, float b, float n, float m) {
        return n + (m - n) * InvLerpUnclamped(a, b, value);
    }
    static float Relerp(float value, float a, float b, float n, float m) {
        const float ratio = InvLerpUnclamped(a, b, value);
        return n + (m - n) * (ratio < 0.0f ? 0.0f : (ratio > 1.0f ? 1.0f : ratio));
    }
    static engine::Vector2 LerpUnclamped(engine::Vector2 a, engine::Vector2 b, float ratio) {
        return a + (b - a) * ratio;
    }
    static engine::Vector3 LerpUnclamped(engine::Vector3 a, engine::Vector3 b, float ratio) {
        return a + (b - a) * ratio;
    }

    static float SCurve(float ratio) { return ratio * ratio * (3.0f - 2.0f * ratio); }
    static float JCurve(float ratio) { return ratio * ratio; }
    static float RCurve(float ratio) { return 1.0f - (1.0f - ratio) * (1.0f - ratio); }
    // A trapezoid: rises over [0, ramp], stays at 1, falls over [1 - ramp, 1].
    static float NCurve(float ratio, float ramp = 0.5f) {
        if (ratio < ramp) {
            return ratio / ramp;
        }
        const float r = 1.0f - ratio;
        return ramp > r ? r / ramp : 1.0f;
    }
    static float Sin01(float v) { return (std::sin(v) + 1.0f) / 2.0f; }

    static float Min0(float v) { return v >= 0.0f ? 0.0f : v; }
    static float Max0(float v) { return v <= 0.0f ? 0.0f : v; }
    static float Min1(float v) { return v > 1.0f ? 1.0f : v; }
    static float Max1(float v) { return v < 1.0f ? 1.0f : v; }
    static std::int64_t Min0(std::int64_t v) { return v < 0 ? v : 0; }
    static std::int32_t Max0(std::int32_t v) { return v > 0 ? v : 0; }
    static std::int64_t Max0(std::int64_t v) { return v > 0 ? v : 0; }
    static std::int64_t Min1(std::int64_t v) { return v < 1 ? v : 1; }
    static std::int64_t Max1(std::int64_t v) { return v > 1 ? v : 1; }
    // 32-bit arguments read as longs, as the language widens them.
    static std::int64_t Min0(std::int32_t v) { return Min0(std::int64_t{v}); }
    static std::int64_t Min1(std::int32_t v) { return Min1(std::int64_t{v}); }
    static std::int64_t Max1(std::int32_t v) { return Max1(std::int64_t{v}); }
    static std::int64_t Min(std::int64_t a, std::int64_t b) { return a < b ? a : b; }
    static std::int64_t Max(std::int64_t a, std::int64_t b) { return a > b ? a : b; }

    // (0, 1) squeezed into (min, max) while 0 and 1 stay exact.
    static float PinchLerp(float v, float min, float max) { return v <= 0.0f || v >= 1.0f ? v : min + (max - min) * v; }
    static float PinchLerp(float v, float cap = 0.05f) { return PinchLerp(v, cap, 1.0f - cap); }

    // min(max(v, min), max): with min > max the result is max.
    static std::int32_t Clamp(std::int32_t v, std::int32_t min, std::int32_t max) {
        const std::int32_t low = v > min ? v : min;
        return low < max ? low : max;
    }
    // The gap between `num` evenly spaced points over a length `w`.
    static float DivParts(float w, std::int32_t num) { return num < 2 ? 0.0f : w / static_cast<float>(num - 1); }
    static std::int32_t IntCeilDiv(std::int32_t v, std::int32_t num) {
        return num == 0 ? 0 : static_cast<std::int32_t>((std::int64_t{v} + num - 1) / num);
    }

    // ((v rem m) + m) rem m: [0, m) for m > 0; m = 0 gives v.
    static std::int32_t Mod(std::int32_t v, std::int32_t m) {
        return m == 0 ? v : static_cast<std::int32_t>(Mod(std::int64_t{v}, std::int64_t{m}));
    }
    static std::int64_t Mod(std::int64_t v, std::int64_t m) {
        if (m == 0) {
            return v;
        }
        if (m == -1) {
            return 0;  // also for the lowest long, whose remainder by -1 the hardware cannot form
        }
        const std::int64_t r = v % m;
        return r != 0 && ((r < 0) != (m < 0)) ? r + m : r;
    }
    static float Mod(float v, float m) { return std::fmod(std::fmod(v, m) + m, m); }
    // v wrapped into [min, max).
    static float Mod(float v, float min, float max) {
        const float r = max - min;
        return std::fmod(r + std::fmod(v - min, r), r) + min;
    }
    static std::int32_t Mod(std::int32_t v, std::int32_t minInclusive, std::int32_t maxExclusive) {
        const std::int64_t r = std::int64_t{maxExclusive} - minInclusive;
        if (r == 0) {
            return v;
        }
        return static_cast<std::int32_t>(Mod(std::int64_t{v} - minInclusive, r) + minInclusive);
    }

    // -1 below 0, else 1 (0 gives 1).
    static std::int32_t Sign(std::int32_t v) { return v < 0 ? -1 : 1; }
    static std::int32_t Sign0(std::int32_t v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }
    static std::int32_t Sign0(float v) { return v > 0.0f ? 1 : (v < 0.0f ? -1 : 0); }
};
