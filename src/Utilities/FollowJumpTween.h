#pragma once

#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Tweener.h"

// Moves a transform along an arc from a start point to an end point, either of which may follow a moving
// transform. Made by `DoTween::DoFollow`; lives as long as its tween calls it.
class FollowJumpTween {
public:
    engine::Ref<engine::Transform> StartTarget;
    engine::Vector3 StartOffset;
    // The arc's bend, added in full at the middle of the move.
    engine::Vector3 MiddleOffset;
    engine::Ref<engine::Transform> EndTarget;
    engine::Vector3 EndOffset;
    engine::Ref<engine::Transform> Transform;
    tween::TweenerPtr<float> Tween;
    // The tween's ease, built at the first evaluation (a later change of the tween's ease is not seen).
    tween::EaseFunction m_CachedEaseFunction;

    // Bends the arc up by height plus a random part of range.
    FollowJumpTween& Jump(float height = 200.0F, float range = 0.0F);
    FollowJumpTween& Middle(engine::Vector3 middle);
    FollowJumpTween& Middle(float x, float y, float z = 0.0F);

    // Moves the transform to the arc position of the tween's current time.
    void Update();
    engine::Vector3 Evaluate(const tween::Tween& t);
};
