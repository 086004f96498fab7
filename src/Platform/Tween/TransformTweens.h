#pragma once

#include <vector>

#include "Platform/Engine/Math.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Tween/Shapes.h"
#include "Platform/Tween/Tweener.h"

namespace tween {

// How a rotation tween reaches its end angles.
enum class RotateMode {
    // The shortest way round to the end angles (never more than 180 degrees per axis).
    Fast,
    // The end angles as given, so that 0 to 450 turns one and a quarter times.
    FastBeyond360,
    // Adds the angles to the start rotation about the world axes.
    WorldAxisAdd,
    // Adds the angles to the start rotation about the transform's own axes.
    LocalAxisAdd,
};

// Tweens of a transform. Each targets the transform (so it stops when the transform is destroyed, and can be
// completed or killed through it) and reads its start from the transform at the first step.
TweenerPtr<engine::Vector3> DOMove(engine::Transform& transform, engine::Vector3 end, float duration);
TweenerPtr<engine::Vector3> DOLocalMove(engine::Transform& transform, engine::Vector3 end, float duration);
TweenerPtr<engine::Vector3> DOScale(engine::Transform& transform, engine::Vector3 end, float duration);
TweenerPtr<engine::Vector3> DOScale(engine::Transform& transform, float end, float duration);
TweenerPtr<engine::Vector3> DORotate(engine::Transform& transform, engine::Vector3 endEuler, float duration,
                                     RotateMode mode = RotateMode::Fast);
TweenerPtr<engine::Vector3> DOLocalRotate(engine::Transform& transform, engine::Vector3 endEuler, float duration,
                                          RotateMode mode = RotateMode::Fast);

TweenerPtr<float> DOPunchPosition(engine::Transform& transform, engine::Vector3 punch, float duration,
                                  int vibrato = 10, float elasticity = 1.0F);
TweenerPtr<float> DOPunchScale(engine::Transform& transform, engine::Vector3 punch, float duration,
                               int vibrato = 10, float elasticity = 1.0F);
TweenerPtr<float> DOShakePosition(engine::Transform& transform, float duration, engine::Vector3 strength,
                                  int vibrato = 10);
TweenerPtr<float> DOJump(engine::Transform& transform, engine::Vector3 end, float power, int jumps, float duration);
TweenerPtr<float> DOPath(engine::Transform& transform, std::vector<engine::Vector3> waypoints, float duration,
                         PathType type = PathType::Linear);
// The same through local positions in the transform's parent: the path moves with the parent.
TweenerPtr<float> DOLocalPath(engine::Transform& transform, std::vector<engine::Vector3> waypoints, float duration,
                              PathType type = PathType::Linear);

// The end angles of a Fast rotation: each axis moved to the equivalent angle nearest the start.
engine::Vector3 ShortestEulerEnd(engine::Vector3 start, engine::Vector3 end);

}  // namespace tween
