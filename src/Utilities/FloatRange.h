/*
 * Holds two floats with constexpr arithmetic on them, and does not check that start comes before
 * end.
 */
#pragma once

// A pair of floats, start and end.
struct FloatRange {
    float start = 0.0f;
    float end = 0.0f;

    constexpr FloatRange() = default;
    constexpr FloatRange(float s, float e) : start(s), end(e) {}

    // Negative when end is below start.
    constexpr float delta() const { return end - start; }
    constexpr float total() const { return start + end; }

    friend constexpr FloatRange operator+(FloatRange r, float add) { return {r.start + add, r.end + add}; }
    friend constexpr bool operator==(const FloatRange&, const FloatRange&) = default;
};
