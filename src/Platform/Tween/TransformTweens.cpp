/*
 * Binds the generic tweens to a transform's position, scale and rotation. Reader and Writer wrap a
 * getter and a setter of the transform in closures, from which VectorTween or a shape function
 * makes a tween that targets it. Rotations go through RotationTween, whose closures share the
 * start rotation because the adding modes compose the turn with it on writing. Getter and setter
 * must work in the same space, local or world, or the start read would not fit what is written.
 */
#include "Platform/Tween/TransformTweens.h"

#include <cmath>
#include <memory>

namespace tween {
namespace {

using engine::Quaternion;
using engine::Ref;
using engine::Transform;
using engine::Vector3;

// Reads and writes go through a reference: after the transform is destroyed they do nothing, whatever the
// tween's target has been changed to.
using TransformGet = Vector3 (Transform::*)() const;
using TransformSet = void (Transform::*)(const Vector3&);

Vector3Getter Reader(Transform& transform, TransformGet get) {
    return [ref = Ref<Transform>(&transform), get] {
        Transform* t = ref.Get();
        return t != nullptr ? (t->*get)() : Vector3::zero();
    };
}

Vector3Setter Writer(Transform& transform, TransformSet set) {
    return [ref = Ref<Transform>(&transform), set](Vector3 value) {
        if (Transform* t = ref.Get()) {
            (t->*set)(value);
        }
    };
}

TweenerPtr<Vector3> VectorTween(Transform& transform, TransformGet get, TransformSet set, Vector3 end,
                                float duration) {
    auto t = To<Vector3>(Reader(transform, get), Writer(transform, set), end, duration);
    t->SetTarget(&transform);
    return t;
}

// The remainder lies within -180 to 180, so the result may leave the 0 to 360 range: from 350 to
// 10 it is 350 + 20 = 370, where going to 10 itself would turn 340 degrees the long way.
float NearestAngle(float start, float end) {
    const float turn = std::remainder(end - start, 360.0F);
    return start + turn;
}

// Filled by the read closure and used by the write closure, so both hold the same instance.
struct Rotation {
    Quaternion start;
};

// Angle tweens: the value is a set of Euler angles; the rotation written is either those angles or the
// start rotation turned by them.
TweenerPtr<Vector3> RotationTween(Transform& transform, bool local, Vector3 endEuler, float duration,
                                  RotateMode mode) {
    const Ref<Transform> ref(&transform);
    // The adding modes run from zero to the given angles; the start rotation comes in on writing.
    const bool adds = mode == RotateMode::WorldAxisAdd || mode == RotateMode::LocalAxisAdd;
    auto rotation = std::make_shared<Rotation>();
    auto read = [ref, local, adds, rotation] {
        Transform* t = ref.Get();
        rotation->start = t == nullptr ? Quaternion::identity() : (local ? t->localRotation() : t->rotation());
        return adds ? Vector3::zero() : rotation->start.eulerAngles();
    };
    auto write = [ref, local, mode, rotation](Vector3 euler) {
        Transform* t = ref.Get();
        if (t == nullptr) {
            return;
        }
        Quaternion next = Quaternion::Euler(euler);
        // The order of the product picks the axes: the turn on the right is about the transform's
        // own, on the left about those of the space written to, which for a local rotation are the
        // parent's.
        if (mode == RotateMode::LocalAxisAdd) {
            next = rotation->start * next;
        } else if (mode == RotateMode::WorldAxisAdd) {
            next = next * rotation->start;
        }
        local ? t->SetLocalRotation(next) : t->SetRotation(next);
    };
    auto tween = To<Vector3>(read, write, endEuler, duration);
    tween->SetTarget(&transform);
    // The start angles are not known yet, so the end is adjusted through a resolver. From 0 to
    // 450, Fast ends at 90; the other modes keep 450.
    if (mode == RotateMode::Fast) {
        tween->SetEndResolver(ShortestEulerEnd);
    }
    return tween;
}

}  // namespace

// Axes are settled separately: start (350, 0, 90) and end (10, 270, 90) give (370, -90, 90).
Vector3 ShortestEulerEnd(Vector3 start, Vector3 end) {
    return {NearestAngle(start.x, end.x), NearestAngle(start.y, end.y), NearestAngle(start.z, end.z)};
}

// Both ends are world positions, so a parent moving meanwhile does not shift the course.
TweenerPtr<Vector3> DOMove(Transform& transform, Vector3 end, float duration) {
    return VectorTween(transform, &Transform::position, &Transform::SetPosition, end, duration);
}

TweenerPtr<Vector3> DOLocalMove(Transform& transform, Vector3 end, float duration) {
    return VectorTween(transform, &Transform::localPosition, &Transform::SetLocalPosition, end, duration);
}

TweenerPtr<Vector3> DOScale(Transform& transform, Vector3 end, float duration) {
    return VectorTween(transform, &Transform::localScale, &Transform::SetLocalScale, end, duration);
}

// The axes share one end value, so an uneven start scale is even by the end.
TweenerPtr<Vector3> DOScale(Transform& transform, float end, float duration) {
    return DOScale(transform, Vector3(end, end, end), duration);
}

TweenerPtr<Vector3> DORotate(Transform& transform, Vector3 endEuler, float duration, RotateMode mode) {
    return RotationTween(transform, false, endEuler, duration, mode);
}

TweenerPtr<Vector3> DOLocalRotate(Transform& transform, Vector3 endEuler, float duration, RotateMode mode) {
    return RotationTween(transform, true, endEuler, duration, mode);
}

// Swings in the parent's space. Each write is the stored start plus an offset, so other changes to
// the local position meanwhile are overwritten.
TweenerPtr<float> DOPunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato,
                                  float elasticity) {
    return WithTarget(Punch(Reader(transform, &Transform::localPosition),
                          Writer(transform, &Transform::SetLocalPosition), punch, duration, vibrato, elasticity),
                    &transform);
}

// The punch is added to the scale, not multiplied: with the linear ease, 0.2 on a scale of 1 peaks
// just below 1.2, as the fade has begun by the first crest.
TweenerPtr<float> DOPunchScale(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return WithTarget(Punch(Reader(transform, &Transform::localScale), Writer(transform, &Transform::SetLocalScale),
                          punch, duration, vibrato, elasticity),
                    &transform);
}

// Strength applies per axis of the parent's space; zero on z keeps the shake in the x-y plane.
TweenerPtr<float> DOShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato) {
    return WithTarget(Shake(Reader(transform, &Transform::localPosition),
                          Writer(transform, &Transform::SetLocalPosition), duration, strength, vibrato),
                    &transform);
}

// Hops rise along world y whatever the transform's rotation, on top of the straight line to the
// end.
TweenerPtr<float> DOJump(Transform& transform, Vector3 end, float power, int jumps, float duration) {
    return WithTarget(Jump(Reader(transform, &Transform::position), Writer(transform, &Transform::SetPosition), end,
                         power, jumps, duration),
                    &transform);
}

// The waypoints are world positions and leave out the start, which Path puts in front itself.
TweenerPtr<float> DOPath(Transform& transform, std::vector<Vector3> waypoints, float duration, PathType type) {
    return WithTarget(Path(Reader(transform, &Transform::position), Writer(transform, &Transform::SetPosition),
                         std::move(waypoints), duration, type),
                    &transform);
}

TweenerPtr<float> DOLocalPath(Transform& transform, std::vector<Vector3> waypoints, float duration, PathType type) {
    return WithTarget(Path(Reader(transform, &Transform::localPosition), Writer(transform, &Transform::SetLocalPosition),
                         std::move(waypoints), duration, type),
                    &transform);
}

}  // namespace tween
