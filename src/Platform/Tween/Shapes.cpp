/*
 * Makes tweens that move a vector along a shape by running a plain float from 0 to 1. The public
 * functions pack their arguments into a closure from start and ratio to a value and hand it to
 * ShapedTween. There the getter stores the start and the setter feeds it to the closure, so the
 * getter must run before the first write. Shapes are fixed at creation, so a looping shake repeats
 * the same offsets.
 */
#include "Platform/Tween/Shapes.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "Platform/Engine/Random.h"

namespace tween {
namespace {

using engine::Vector3;

constexpr float kPi = std::numbers::pi_v<float>;

// The start is only known at the first step; the shape is fixed when the tween is made.
struct Shaped {
    Vector3Getter getter;
    Vector3Setter setter;
    Vector3 start;
    std::function<Vector3(const Vector3& start, float ratio)> shape;
};

// Both callbacks share one state, since the start stored by the first is needed by the second.
// Returning 0 instead of the value read makes the inner tween run over the ratio itself.
TweenerPtr<float> ShapedTween(Vector3Getter getter, Vector3Setter setter, float duration,
                              std::function<Vector3(const Vector3&, float)> shape) {
    auto state = std::make_shared<Shaped>(Shaped{std::move(getter), std::move(setter), {}, std::move(shape)});
    auto t = To<float>(
        [state] {
            state->start = state->getter();
            return 0.0F;
        },
        [state](float ratio) { state->setter(state->shape(state->start, ratio)); }, 1.0F, duration);
    t->SetEase(Ease::Linear);
    return t;
}

// A sine of vibrato half-waves under a linear fade. With vibrato 2, ratio 0.25 gives 0.75 * 1 and
// ratio 0.75 gives 0.25 * -1 * elasticity; at ratio 1 the fade is zero whatever the sine.
float PunchWave(float ratio, int vibrato, float elasticity) {
    const float wave = std::sin(ratio * kPi * static_cast<float>(std::max(vibrato, 1)));
    return (1.0F - ratio) * (wave < 0.0F ? wave * elasticity : wave);
}

// At t = 0 the terms reduce to p1 and at t = 1 to p2; p0 and p3 only bend the curve between.
Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5F * ((2.0F * p1) + (p2 - p0) * t + (2.0F * p0 - 5.0F * p1 + 4.0F * p2 - p3) * t2 +
                   (3.0F * p1 - p0 - 3.0F * p2 + p3) * t3);
}

// Needs at least one point, as size() - 1 wraps on an empty list; Path puts the start in front.
// Lengths are straight distances for both path types. With segments of 4 and 6, ratio 0.7 is 7
// along: 4 are used up and the other 3 give t = 0.5 on the second.
Vector3 AlongPath(const std::vector<Vector3>& points, PathType type, float ratio) {
    const std::size_t segments = points.size() - 1;
    if (segments == 0) {
        return points.front();
    }
    float total = 0.0F;
    for (std::size_t i = 0; i < segments; ++i) {
        total += Vector3::Distance(points[i], points[i + 1]);
    }
    float along = std::clamp(ratio, 0.0F, 1.0F) * total;
    for (std::size_t i = 0; i < segments; ++i) {
        const float length = Vector3::Distance(points[i], points[i + 1]);
        // The last segment takes whatever is left, so rounding cannot run past the end.
        if (along > length && i + 1 < segments) {
            along -= length;
            continue;
        }
        const float t = length > 0.0F ? std::min(along / length, 1.0F) : 1.0F;
        if (type == PathType::Linear) {
            return Vector3::LerpUnclamped(points[i], points[i + 1], t);
        }
        // The outer segments lack a neighbour on one side, so their own end point is used twice.
        const Vector3& before = i == 0 ? points[i] : points[i - 1];
        const Vector3& after = i + 2 < points.size() ? points[i + 2] : points[i + 1];
        return CatmullRom(before, points[i], points[i + 1], after, t);
    }
    return points.back();
}

}  // namespace

TweenerPtr<float> Punch(Vector3Getter getter, Vector3Setter setter, Vector3 punch, float duration, int vibrato,
                        float elasticity) {
    elasticity = std::clamp(elasticity, 0.0F, 1.0F);
    return ShapedTween(std::move(getter), std::move(setter), duration,
                       [punch, vibrato, elasticity](const Vector3& start, float ratio) {
                           return start + punch * PunchWave(ratio, vibrato, elasticity);
                       });
}

TweenerPtr<float> Shake(Vector3Getter getter, Vector3Setter setter, float duration, Vector3 strength, int vibrato) {
    const int count = std::max(vibrato, 1);
    // Offsets at evenly spaced times, the first and the last at the start itself.
    std::vector<Vector3> offsets(static_cast<std::size_t>(count) + 1);
    // With a count of 4 the inner offsets fade by 0.75, 0.5 and 0.25. With 1 there are none, and
    // the value stays at the start.
    for (int i = 1; i < count; ++i) {
        const float fade = 1.0F - static_cast<float>(i) / static_cast<float>(count);
        offsets[static_cast<std::size_t>(i)] =
            Vector3::Scale(strength, Vector3(engine::Random::Range(-1.0F, 1.0F), engine::Random::Range(-1.0F, 1.0F),
                                             engine::Random::Range(-1.0F, 1.0F))) *
            fade;
    }
    return ShapedTween(std::move(getter), std::move(setter), duration,
                       [offsets = std::move(offsets), count](const Vector3& start, float ratio) {
                           const float at = std::clamp(ratio, 0.0F, 1.0F) * static_cast<float>(count);
                           // Ratio 1 would truncate to the last offset, which has no next one to
                           // blend to; the cap gives t = 1 on the last pair instead.
                           const auto index = std::min(static_cast<std::size_t>(at), offsets.size() - 2);
                           const float t = at - static_cast<float>(index);
                           return start + Vector3::LerpUnclamped(offsets[index], offsets[index + 1], t);
                       });
}

TweenerPtr<float> Jump(Vector3Getter getter, Vector3Setter setter, Vector3 end, float power, int jumps,
                       float duration) {
    const float hops = static_cast<float>(std::max(jumps, 1));
    return ShapedTween(std::move(getter), std::move(setter), duration,
                       [end, power, hops](const Vector3& start, float ratio) {
                           // With 2 hops the peaks are at ratios 0.25 and 0.75 and the landings at
                           // 0.5 and 1.
                           const float height = power * std::abs(std::sin(ratio * kPi * hops));
                           return Vector3::LerpUnclamped(start, end, ratio) + Vector3::up() * height;
                       });
}

TweenerPtr<float> Path(Vector3Getter getter, Vector3Setter setter, std::vector<Vector3> waypoints, float duration,
                       PathType type) {
    // The first point is the start, filled in at every step so that the path needs no copy.
    waypoints.insert(waypoints.begin(), Vector3::zero());
    return ShapedTween(std::move(getter), std::move(setter), duration,
                       [points = std::move(waypoints), type](const Vector3& start, float ratio) mutable {
                           points.front() = start;
                           return AlongPath(points, type, ratio);
                       });
}

}  // namespace tween
