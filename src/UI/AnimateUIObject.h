/*
 * Declares the player and its Animatable2D, which serves both as a template in animationsList and
 * as a playing copy. Templates are stored by value; playing copies are held by shared pointer, so
 * a list and the caller that asked for the animation can both keep one. Each channel follows one
 * pattern: a flag that turns it on, its two ends or its source, the curves that drive it, and a
 * graphValue field that keeps the last result.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/AnimationCurve.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"
#include "Utilities/Singleton.h"

namespace ui {
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace ui

// A scene's player of curve-driven UI animations: templates set in the layout move, turn, scale, tint and
// re-sprite an element, either one after another (the queue) or side by side; a finished animation can destroy
// or deactivate its element.
class AnimateUIObject : public Singleton<AnimateUIObject> {
public:
    class Animatable2D {
    public:
        std::string animationName = "Animation01";
        // Seconds the animation lasts.
        float animationSpeed = 1;
        // Set by Init; until then the player's Update passes the animation over.
        bool isActive = false;
        // Change it through SetTargetObject, which keeps targetImage in step.
        engine::Ref<ui::RectTransform> targetObject;
        engine::Ref<ui::Image> targetImage;
        // Written by CheckFinished in LateUpdate and acted on by the next Update.
        bool isFinished = false;
        bool destroyOnFinish = false;
        bool deactivateOnFinish = false;

        bool evalColor = false;
        engine::Color originalColor = engine::Color::white();
        // Shared by the template and all its copies, so an edit through one shows in the others.
        std::shared_ptr<engine::Gradient> targetColor = std::make_shared<engine::Gradient>();
        engine::Color graphValueColor = engine::Color::white();

        bool evalSprite = false;
        engine::Ref<ui::Sprite> originalSprite;
        // Also shared with copies. Each entry gets a share of the 0..1 range of spriteCurve, in
        // list order.
        std::shared_ptr<std::vector<engine::Ref<ui::Sprite>>> targetSprites =
            std::make_shared<std::vector<engine::Ref<ui::Sprite>>>();
        std::shared_ptr<engine::AnimationCurve> spriteCurve = Curve();
        engine::Ref<ui::Sprite> graphValueSprite;

        bool evalPosition = false;
        engine::Vector3 originalPosition;
        engine::Vector3 targetPosition;
        // One curve per axis, so the axes can ease differently between the same two ends.
        std::shared_ptr<engine::AnimationCurve> posCurveX = Curve();
        std::shared_ptr<engine::AnimationCurve> posCurveY = Curve();
        std::shared_ptr<engine::AnimationCurve> posCurveZ = Curve();
        // Takes effect when Init writes it into the three curves, so a change after that needs
        // another Init.
        engine::WrapMode wrapModePos = engine::WrapMode::ClampForever;
        engine::Vector3 graphValuePos;

        bool evalRotation = false;
        engine::Vector3 originalRotation;
        engine::Vector3 targetRotation;
        std::shared_ptr<engine::AnimationCurve> rotCurveX = Curve();
        std::shared_ptr<engine::AnimationCurve> rotCurveY = Curve();
        std::shared_ptr<engine::AnimationCurve> rotCurveZ = Curve();
        engine::WrapMode wrapModeRot = engine::WrapMode::ClampForever;
        engine::Vector3 graphValueRot;

        bool evalScale = false;
        engine::Vector3 originalScale;
        engine::Vector3 targetScale;
        std::shared_ptr<engine::AnimationCurve> scaleCurveX = Curve();
        std::shared_ptr<engine::AnimationCurve> scaleCurveY = Curve();
        std::shared_ptr<engine::AnimationCurve> scaleCurveZ = Curve();
        engine::WrapMode wrapModeScale = engine::WrapMode::ClampForever;
        engine::Vector3 graphValueScale;

        // Worked out from animationSpeed by Init.
        float rate = 1;
        // Progress from 0 at the start to 1 at the end. The last step may carry it past 1. Init
        // does not set it back to 0, so a finished animation cannot be replayed by calling Init
        // again; ask for a new copy.
        float graphTime = 0;

        // Binds the element and takes its image.
        void SetTargetObject(ui::RectTransform* target);
        ui::RectTransform* TargetObject() const { return targetObject.Get(); }

        void Init();
        void Update(float deltaTime);
        bool CheckFinished();
        // A zero vector leaves that end as the template has it.
        void OverridePositions(engine::Vector3 start, engine::Vector3 end);
        // A zero vector keeps the existing end, as with positions.
        void OverrideRotations(engine::Vector3 start, engine::Vector3 end);
        // Sets both ends whatever they are, zero included.
        void OverrideScalings(engine::Vector3 start, engine::Vector3 end);
        // Has no effect on a running animation, because Init has already turned the duration into
        // rate.
        void OverrideAnimationSpeed(float seconds) { animationSpeed = seconds; }
        void OverrideDestroyOnFinish(bool destroy) { destroyOnFinish = destroy; }
        void OverrideDeactivateOnFinish(bool deactivate) { deactivateOnFinish = deactivate; }

        engine::Color EvaluateColor();
        ui::Sprite* EvaluateSprites();
        engine::Vector3 EvaluatePosition();
        engine::Vector3 EvaluateRotation();
        engine::Vector3 EvaluateScale();

        // A copy of this template bound to `target`, sharing its curves, gradient and sprites.
        std::shared_ptr<Animatable2D> CopyFor(ui::RectTransform* target) const;

    private:
        // Makes a new curve on each call, so the fields of a new animation start with separate
        // curves, and changing one axis leaves the others alone.
        static std::shared_ptr<engine::AnimationCurve> Curve() {
            return std::make_shared<engine::AnimationCurve>(engine::AnimationCurve::EaseInOut01());
        }
    };
    using AnimationPtr = std::shared_ptr<Animatable2D>;

    // Shows the name of the animation at the front of the queue in textField.
    bool debugMode = false;
    engine::Ref<ui::RectTransform> testObject;
    engine::Ref<ui::Text> textField;
    // The templates, looked up by animationName and never played themselves.
    std::vector<Animatable2D> animationsList;
    // Played one at a time from the front.
    std::vector<AnimationPtr> queuedAnimations;
    // Despite the name, these all play at the same time.
    std::vector<AnimationPtr> sequentialAnimations;

    // The result still has to be started with Init. With isQueued it joins the queue, otherwise
    // the side-by-side list.
    AnimationPtr AddAnimationToPlay(const std::string& animName, ui::RectTransform* rt, bool isQueued);
    // Returns an unlisted copy, and never null.
    AnimationPtr GetAnimationByName(const std::string& animName, ui::RectTransform* rt) const;
    bool IsObjectAlreadyInAnimation(const ui::RectTransform* rt) const;

protected:
    void Update() override;
    void LateUpdate() override;

private:
    static void Finish(const Animatable2D& animation);
};
