/*
 * Computes the points of an arc between two ends, which are read again at each evaluation so that
 * they may move during the tween. Update passes the tween to Evaluate and writes the result as a
 * world position.
 */
#include "Utilities/FollowJumpTween.h"

#include "Platform/Engine/Random.h"
#include "Utilities/Maths.h"

FollowJumpTween& FollowJumpTween::Jump(float height, float range) {
    // Replaces the whole offset, including one set earlier by Middle.
    MiddleOffset = engine::Vector3(0.0F, height + engine::Random::value() * range, 0.0F);
    return *this;
}

FollowJumpTween& FollowJumpTween::Middle(engine::Vector3 middle) {
    MiddleOffset = middle;
    return *this;
}

FollowJumpTween& FollowJumpTween::Middle(float x, float y, float z) { return Middle(engine::Vector3(x, y, z)); }

void FollowJumpTween::Update() {
    engine::Transform* moved = Transform.Get();
    if (moved != nullptr && Tween) {
        moved->SetPosition(Evaluate(*Tween));
    }
}

engine::Vector3 FollowJumpTween::Evaluate(const tween::Tween& t) {
    if (!m_CachedEaseFunction) {
        m_CachedEaseFunction =
            t.EaseType() == tween::Ease::Custom ? t.CustomEase() : tween::EaseFunctionOf(t.EaseType());
    }
    const float ratio = m_CachedEaseFunction(t.Position(), t.Duration(), t.OvershootOrAmplitude(), t.Period());
    engine::Vector3 start = StartOffset;
    // Without a live target the offset alone is the world point.
    if (const engine::Transform* from = StartTarget.Get()) {
        start += from->position();
    }
    engine::Vector3 end = EndOffset;
    if (const engine::Transform* to = EndTarget.Get()) {
        end += to->position();
    }
    const float arc = Maths::RCurve(Maths::NCurve(ratio, 0.5F));
    // The ratio is not clamped: at 1.1 the weights are -0.1 and 1.1, past the end.
    return start * (1.0F - ratio) + end * ratio + MiddleOffset * arc;
}
