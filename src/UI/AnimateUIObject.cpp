/*
 * Plays copies of named templates in two lists: every active entry of sequentialAnimations
 * advances each frame, while only the front of queuedAnimations does. A caller gets a copy from
 * AddAnimationToPlay, may override its ends or duration, and then calls Init, without which it
 * never advances. Each Update applies the values at graphTime and then moves graphTime on;
 * LateUpdate marks what has reached 1, and the next Update applies the end values, runs Finish and
 * drops the entry.
 */
#include "UI/AnimateUIObject.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"

namespace {

// Compared with a squared length, so a vector shorter than about 0.00001 counts as zero.
constexpr float kZeroVector = 1e-10f;

bool IsZero(const engine::Vector3& v) { return v.sqrMagnitude() < kZeroVector; }

// The curve only says how far between the ends to be, and its value is held to 0..1, so a curve
// that overshoots is flattened at the end value. From 100 to 300, a curve value of 0.25 gives 150
// and one of 1.2 gives 300.
float Along(float start, float end, const engine::AnimationCurve& curve, float t) {
    return start + (end - start) * std::clamp(curve.Evaluate(t), 0.0f, 1.0f);
}

engine::Vector3 Along(const engine::Vector3& start, const engine::Vector3& end, const engine::AnimationCurve& x,
                      const engine::AnimationCurve& y, const engine::AnimationCurve& z, float t) {
    return {Along(start.x, end.x, x, t), Along(start.y, end.y, y, t), Along(start.z, end.z, z, t)};
}

}  // namespace

// --- Animatable2D ---------------------------------------------------------------------------------------------

void AnimateUIObject::Animatable2D::SetTargetObject(ui::RectTransform* target) {
    // The image is looked up once, here. An element without one still moves, turns and scales, but
    // its tint and sprite steps are skipped.
    targetObject = target;
    targetImage = target != nullptr ? target->gameObject()->GetComponent<ui::Image>() : nullptr;
}

void AnimateUIObject::Animatable2D::Init() {
    // Turns a duration in seconds into graph time per second: 2 seconds give a rate of 0.5. A zero
    // or negative duration plays as one second, which also avoids the division by zero.
    rate = animationSpeed > 0 ? 1 / animationSpeed : 1;
    // The curves are shared with the template and its other copies, so the wrap mode written here
    // reaches them too.
    for (const auto& curve : {posCurveX, posCurveY, posCurveZ}) {
        curve->postWrapMode = wrapModePos;
    }
    for (const auto& curve : {rotCurveX, rotCurveY, rotCurveZ}) {
        curve->postWrapMode = wrapModeRot;
    }
    for (const auto& curve : {scaleCurveX, scaleCurveY, scaleCurveZ}) {
        curve->postWrapMode = wrapModeScale;
    }
    isActive = true;
    // Shows the starting values at once instead of waiting for the next frame. Overrides therefore
    // belong before Init, or the element first appears at the template's start. A zero step leaves
    // graphTime unchanged.
    Update(0);
}

void AnimateUIObject::Animatable2D::Update(float deltaTime) {
    ui::RectTransform* target = targetObject.Get();
    ui::Image* image = targetImage.Get();
    if (evalColor && image != nullptr) {
        image->SetColor(EvaluateColor());
    }
    if (evalSprite && image != nullptr) {
        image->SetSprite(EvaluateSprites());
    }
    if (target != nullptr) {
        if (evalPosition) {
            const engine::Vector3 p = EvaluatePosition();
            // An anchored position has two axes, so the Z curve is evaluated into graphValuePos
            // but does not move the element.
            target->SetAnchoredPosition({p.x, p.y});
        }
        if (evalRotation) {
            target->SetEulerAngles(EvaluateRotation());
        }
        if (evalScale) {
            target->SetLocalScale(EvaluateScale());
        }
    }
    // Time advances even when the element is gone, so such an animation still finishes and leaves
    // its list.
    graphTime += rate * deltaTime;
}

bool AnimateUIObject::Animatable2D::CheckFinished() {
    // Kept apart from Update so that crossing 1 does not remove the animation in the same frame,
    // before its end values have been applied.
    isFinished = graphTime >= 1;
    return isFinished;
}

void AnimateUIObject::Animatable2D::OverridePositions(engine::Vector3 start, engine::Vector3 end) {
    // Each end is tested on its own, so a caller can replace just one. It also means that a
    // position of exactly zero cannot be requested here and has to come from the template.
    if (!IsZero(start)) {
        originalPosition = start;
    }
    if (!IsZero(end)) {
        targetPosition = end;
    }
}

void AnimateUIObject::Animatable2D::OverrideRotations(engine::Vector3 start, engine::Vector3 end) {
    if (!IsZero(start)) {
        originalRotation = start;
    }
    if (!IsZero(end)) {
        targetRotation = end;
    }
}

void AnimateUIObject::Animatable2D::OverrideScalings(engine::Vector3 start, engine::Vector3 end) {
    // Unlike positions and rotations, zero is taken literally here, so an element can grow from or
    // shrink to nothing. Both ends are always replaced.
    originalScale = start;
    targetScale = end;
}

engine::Color AnimateUIObject::Animatable2D::EvaluateColor() {
    const engine::Color c0 = targetColor->Evaluate(0);
    const engine::Color c1 = targetColor->Evaluate(graphTime);
    const float g = std::clamp(graphTime, 0.0f, 1.0f);
    // Blends from the gradient's first colour towards its colour at graphTime, by graphTime
    // itself, so the tint lags behind the gradient until the end. If alpha runs straight from 0 to
    // 1, at graphTime 0.5 the gradient gives 0.5 and the result is 0.25.
    graphValueColor = {c0.r + (c1.r - c0.r) * g, c0.g + (c1.g - c0.g) * g, c0.b + (c1.b - c0.b) * g,
                       c0.a + (c1.a - c0.a) * g};
    return graphValueColor;
}

ui::Sprite* AnimateUIObject::Animatable2D::EvaluateSprites() {
    // An empty list would make the clamp below run from 0 to -1, which std::clamp does not allow.
    if (targetSprites->empty()) {
        graphValueSprite = nullptr;
        return nullptr;
    }
    const int count = static_cast<int>(targetSprites->size());
    // With 4 sprites, a curve value of 0.3 gives floor(1.2) - 1 = 0, 0.5 gives 1, and 1 gives 3,
    // the last. The clamp holds the -1 that comes from low values at the first sprite and keeps
    // overshooting curves inside the list.
    const int index = std::clamp(static_cast<int>(std::floor(spriteCurve->Evaluate(graphTime) * count)) - 1, 0,
                                 count - 1);
    graphValueSprite = (*targetSprites)[static_cast<std::size_t>(index)];
    return graphValueSprite.Get();
}

engine::Vector3 AnimateUIObject::Animatable2D::EvaluatePosition() {
    graphValuePos = Along(originalPosition, targetPosition, *posCurveX, *posCurveY, *posCurveZ, graphTime);
    return graphValuePos;
}

engine::Vector3 AnimateUIObject::Animatable2D::EvaluateRotation() {
    graphValueRot = Along(originalRotation, targetRotation, *rotCurveX, *rotCurveY, *rotCurveZ, graphTime);
    return graphValueRot;
}

engine::Vector3 AnimateUIObject::Animatable2D::EvaluateScale() {
    graphValueScale = Along(originalScale, targetScale, *scaleCurveX, *scaleCurveY, *scaleCurveZ, graphTime);
    return graphValueScale;
}

// The copy starts unplayed with the default wrap modes; what it animates and how is the template's.
std::shared_ptr<AnimateUIObject::Animatable2D> AnimateUIObject::Animatable2D::CopyFor(ui::RectTransform* target) const {
    // The copy is filled field by field, so a setting added to the class must be added here too or
    // it silently falls back to its default.
    auto copy = std::make_shared<Animatable2D>();
    copy->animationName = animationName;
    copy->animationSpeed = animationSpeed;
    copy->destroyOnFinish = destroyOnFinish;
    copy->deactivateOnFinish = deactivateOnFinish;
    copy->evalColor = evalColor;
    copy->originalColor = originalColor;
    copy->targetColor = targetColor;
    copy->evalSprite = evalSprite;
    copy->originalSprite = originalSprite;
    copy->targetSprites = targetSprites;
    copy->spriteCurve = spriteCurve;
    copy->evalPosition = evalPosition;
    copy->originalPosition = originalPosition;
    copy->targetPosition = targetPosition;
    copy->posCurveX = posCurveX;
    copy->posCurveY = posCurveY;
    copy->posCurveZ = posCurveZ;
    copy->evalRotation = evalRotation;
    copy->originalRotation = originalRotation;
    copy->targetRotation = targetRotation;
    copy->rotCurveX = rotCurveX;
    copy->rotCurveY = rotCurveY;
    copy->rotCurveZ = rotCurveZ;
    copy->evalScale = evalScale;
    copy->originalScale = originalScale;
    copy->targetScale = targetScale;
    copy->scaleCurveX = scaleCurveX;
    copy->scaleCurveY = scaleCurveY;
    copy->scaleCurveZ = scaleCurveZ;
    // Goes through the setter so that the image belongs to the new element and not to the
    // template's.
    copy->SetTargetObject(target);
    return copy;
}

// --- AnimateUIObject ------------------------------------------------------------------------------------------

AnimateUIObject::AnimationPtr AnimateUIObject::GetAnimationByName(const std::string& animName,
                                                                  ui::RectTransform* rt) const {
    // The loop runs to the end, so of several templates with the same name the last one wins.
    AnimationPtr found;
    for (const Animatable2D& animation : animationsList) {
        if (animation.animationName == animName) {
            found = animation.CopyFor(rt);
        }
    }
    // An unknown name gives a blank animation with no element and nothing to evaluate, so callers
    // can override and start the result without a null check.
    return found != nullptr ? found : std::make_shared<Animatable2D>();
}

AnimateUIObject::AnimationPtr AnimateUIObject::AddAnimationToPlay(const std::string& animName, ui::RectTransform* rt,
                                                                  bool isQueued) {
    // The list and the caller hold the same object, so overrides made on the returned pointer
    // apply to what will play.
    AnimationPtr animation = GetAnimationByName(animName, rt);
    (isQueued ? queuedAnimations : sequentialAnimations).push_back(animation);
    return animation;
}

bool AnimateUIObject::IsObjectAlreadyInAnimation(const ui::RectTransform* rt) const {
    // Entries count from the moment they are added, started or not. A null argument matches
    // entries that have no element.
    const auto targets = [rt](const AnimationPtr& animation) { return animation->targetObject.Get() == rt; };
    return std::ranges::any_of(queuedAnimations, targets) || std::ranges::any_of(sequentialAnimations, targets);
}

void AnimateUIObject::Finish(const Animatable2D& animation) {
    ui::RectTransform* target = animation.targetObject.Get();
    if (target == nullptr) {
        return;
    }
    // Destroying takes precedence when both flags are set.
    if (animation.destroyOnFinish) {
        engine::Object::Destroy(target->gameObject());
    } else if (animation.deactivateOnFinish) {
        target->gameObject()->SetActive(false);
    }
}

// A finished animation gets one more update at its end values before it goes, so the element rests exactly
// there.
void AnimateUIObject::Update() {
    const float dt = engine::Time::deltaTime();
    // The predicate does the playing as well as the choosing; erase_if calls it once for each
    // entry. Nothing it reaches may add to or remove from this list while it runs.
    std::erase_if(sequentialAnimations, [dt](const AnimationPtr& animation) {
        if (!animation->isActive) {
            return false;
        }
        animation->Update(dt);
        if (!animation->isFinished) {
            return false;
        }
        Finish(*animation);
        return true;
    });
    // A front entry that has not been started holds back everything behind it. Once it finishes,
    // the next entry gets its first timed update in the following frame.
    if (!queuedAnimations.empty() && queuedAnimations.front()->isActive) {
        const AnimationPtr first = queuedAnimations.front();
        first->Update(dt);
        if (first->isFinished) {
            Finish(*first);
            queuedAnimations.erase(queuedAnimations.begin());
        }
    }
}

void AnimateUIObject::LateUpdate() {
    // Cleared every frame first, so the last name does not linger once the queue is empty.
    if (debugMode && textField) {
        textField->SetText("");
    }
    for (const AnimationPtr& animation : sequentialAnimations) {
        animation->CheckFinished();
    }
    if (!queuedAnimations.empty()) {
        queuedAnimations.front()->CheckFinished();
    }
    if (debugMode && textField && !queuedAnimations.empty()) {
        textField->SetText(queuedAnimations.front()->animationName);
    }
}
