/*
 * Shows the runner's current sprite on the drawing components of the same object. Update moves the
 * runner by frame time and DoFrames by a tween, and both then call UpdateFrame to draw. The
 * enabled flag is the playing state, so finishing means switching the script off.
 */
#include "Utilities/FrameAnimator.h"

#include "Utilities/DoTween.h"
#include "Utilities/GameObjects.h"

void FrameAnimator::Awake() {
    FindTargets();
}

void FrameAnimator::SetPlaying(bool playing) {
    SetEnabled(playing);
    if (playing) {
        UpdateFrame();
    }
}

void FrameAnimator::Rewind() {
    FrameRunner.Rewind();
    UpdateFrame();
}

void FrameAnimator::DestroyOnEnd() {
    // Takes the place of an EndCallback set before. The object is held by a Ref, not a bare
    // pointer.
    EndCallback = [object = engine::Ref<engine::GameObject>(gameObject())] { GameObjects::Destroy(object); };
}

void FrameAnimator::Update() {
    IFrameProvider* provider = FrameAnimation.Get();
    if (provider == nullptr) {
        return;
    }
    const bool goesOn = FrameRunner.Update(*provider);
    // Disabling comes before the callback, so a callback that calls Play again is not undone.
    SetEnabled(goesOn);
    // Also runs on the finishing step, so the last frame is shown before the callback.
    UpdateFrame();
    if (!goesOn && EndCallback) {
        EndCallback();
    }
}

void FrameAnimator::UpdateFrame() {
    IFrameProvider* provider = FrameAnimation.Get();
    if (provider == nullptr) {
        return;
    }
    const engine::Ref<ui::Sprite> sprite = FrameRunner.CurrentFrame(*provider);
    // A frame without a sprite leaves the previous picture in place.
    if (!sprite) {
        return;
    }
    FindTargets();
    if (ui::Image* image = image_.Get()) {
        GameObjects::SetSprite(*image, sprite);
        // An image off the UI (no rectangle) has no size to set.
        if (SetsNativeSize && image->rectTransform() != nullptr) {
            GameObjects::SetNativeSizeWithCurrentAnchors(*image);
        }
    }
    if (ui::SlicedFilledImage* sliced = slicedFilledImage_.Get()) {
        GameObjects::SetSprite(*sliced, sprite);
    }
    if (ui::SpriteRenderer* renderer = spriteRenderer_.Get()) {
        GameObjects::SetSprite(*renderer, sprite);
    }
}

void FrameAnimator::SetImageMaterial(engine::Material* material) {
    FindTargets();
    if (ui::Image* image = image_.Get()) {
        image->SetMaterial(material);
    }
}

void FrameAnimator::FindTargets() {
    if (!image_) {
        image_ = GetComponent<ui::Image>();
    }
    if (!slicedFilledImage_) {
        slicedFilledImage_ = GetComponent<ui::SlicedFilledImage>();
    }
    if (!spriteRenderer_) {
        spriteRenderer_ = GetComponent<ui::SpriteRenderer>();
    }
}

tween::TweenerPtr<float> FrameAnimator::DoFrames(float duration) {
    if (duration <= 0.0F) {
        duration = Duration();
    }
    // Duration gives -1 for an endless loop, which no tween length can express.
    if (duration < 0.0F) {
        return nullptr;
    }
    // The tween may outlive the animator; the Ref then gives null and the step does nothing.
    return DoTween::DOUpdate(gameObject(), duration, [self = engine::Ref<FrameAnimator>(this)](float position) {
        if (FrameAnimator* animator = self.Get()) {
            animator->FrameRunner.CurrentAnimationPosition = position;
            animator->UpdateFrame();
        }
    });
}

float FrameAnimator::Duration() const {
    const IFrameProvider* provider = FrameAnimation.Get();
    return provider != nullptr ? FrameRunner.GetDuration(*provider) : 0.0F;
}

float FrameAnimator::FrameTime() const {
    const IFrameProvider* provider = FrameAnimation.Get();
    return provider != nullptr ? FrameRunner.GetFrameTime(*provider) : FrameRunner.FrameTime;
}
