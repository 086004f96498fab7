/*
 * Evaluates keyed curves and colour gradients. Both sort their keys by time when they take them,
 * and evaluation relies on that order. A curve folds a time outside its keys back into their
 * range, finds the two keys around it by binary search and interpolates with their slopes. A
 * gradient clamps the time to 0..1 and blends colour and alpha separately, each by a linear scan.
 */
#include "Platform/Engine/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// The time brought into [start, end] by a wrap mode; clamping modes hold the end values.
float Wrap(float time, float start, float end, WrapMode mode) {
    const float length = end - start;
    // One key, or keys that all share a time, give no length to divide by below.
    if (length <= 0) {
        return start;
    }
    switch (mode) {
        // The floor also brings times before the start into range: with keys from 0 to 2, -0.5
        // reads at 1.5.
        case WrapMode::Loop: return start + (time - start - length * std::floor((time - start) / length));
        case WrapMode::PingPong: {
            // A full swing is twice the length: with keys from 0 to 2, time 3 is on the way back
            // and reads at 1.
            const float cycle = std::fmod(std::fabs(time - start), 2 * length);
            return start + (cycle <= length ? cycle : 2 * length - cycle);
        }
        default: return std::clamp(time, start, end);
    }
}

float Hermite(const Keyframe& a, const Keyframe& b, float time) {
    const float dt = b.time - a.time;
    if (dt <= 0) {
        return b.value;
    }
    const float t = (time - a.time) / dt;
    const float t2 = t * t;
    const float t3 = t2 * t;
    // The tangents are slopes per unit of time, so they are scaled by dt to match t, which runs
    // from 0 to 1.
    return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * dt * a.outTangent + (-2 * t3 + 3 * t2) * b.value +
           (t3 - t2) * dt * b.inTangent;
}

template <class Key, class Value, class Read>
Value Blend(const std::vector<Key>& keys, float time, Value fallback, Read read) {
    if (keys.empty()) {
        return fallback;
    }
    if (time <= keys.front().time) {
        return read(keys.front());
    }
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (time <= keys[i].time) {
            const float span = keys[i].time - keys[i - 1].time;
            const float f = span > 0 ? (time - keys[i - 1].time) / span : 1.0f;
            return read(keys[i - 1]) + (read(keys[i]) - read(keys[i - 1])) * f;
        }
    }
    return read(keys.back());
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::ranges::sort(keys_, {}, &Keyframe::time);
}

AnimationCurve AnimationCurve::EaseInOut01() { return AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}}); }

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) {
        return 0;
    }
    const float start = keys_.front().time;
    const float end = keys_.back().time;
    if (time < start) {
        time = Wrap(time, start, end, preWrapMode);
    } else if (time > end) {
        time = Wrap(time, start, end, postWrapMode);
    }
    if (keys_.size() == 1 || time <= start) {
        return keys_.front().value;
    }
    // The first key later than the time. Since the time is past the first key here, there is a key
    // before it; a time equal to the last key's finds none.
    const auto after = std::ranges::upper_bound(keys_, time, {}, &Keyframe::time);
    if (after == keys_.end()) {
        return keys_.back().value;
    }
    return Hermite(*(after - 1), *after, time);
}

Gradient::Gradient() : colorKeys_{{Color::white(), 0}, {Color::white(), 1}}, alphaKeys_{{1, 0}, {1, 1}} {}

void Gradient::SetKeys(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys) {
    std::ranges::sort(colorKeys, {}, &ColorKey::time);
    std::ranges::sort(alphaKeys, {}, &AlphaKey::time);
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    time = std::clamp(time, 0.0f, 1.0f);
    const auto rgb = [](const ColorKey& key) { return Vector3(key.color.r, key.color.g, key.color.b); };
    const Vector3 c = Blend(colorKeys_, time, Vector3(1, 1, 1), rgb);
    const float a = Blend(alphaKeys_, time, 1.0f, [](const AlphaKey& key) { return key.alpha; });
    return {c.x, c.y, c.z, a};
}

}  // namespace engine
