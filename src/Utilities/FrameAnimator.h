#pragma once

#include <functional>

#include "Platform/Engine/Material.h"
#include "Platform/Engine/Script.h"
#include "Platform/Tween/Tweener.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/SlicedFilledImage.h"
#include "Platform/UI/SpriteRenderer.h"
#include "Utilities/FrameRunner.h"
#include "Utilities/IFrameProvider.h"

// Shows a frame animation on the image or sprite renderer of its object: while enabled it advances its runner
// by the frame time every frame, shows the current frame, and at the end of the last pass disables itself and
// calls EndCallback.
class FrameAnimator : public engine::Script {
public:
    std::function<void()> EndCallback;
    engine::Ref<IFrameProvider> FrameAnimation;
    ::FrameRunner FrameRunner;
    bool SetsNativeSize = true;

    bool Playing() const { return enabled(); }
    // Playing shows the current frame at once.
    void SetPlaying(bool playing);
    void Play() { SetPlaying(true); }
    void Pause() { SetPlaying(false); }
    void Rewind();
    // At the end the animator's whole object is destroyed.
    void DestroyOnEnd();
    void UpdateFrame();
    // Draws the image of the object with the material; without an image nothing changes.
    void SetImageMaterial(engine::Material* material);
    // Drives the frames by a tween over duration (the animator's own duration when 0 or less) instead of by
    // frame time; nothing when the animation loops without end.
    tween::TweenerPtr<float> DoFrames(float duration = -1.0F);
    // Seconds for the passes left (-1 without end), and seconds per frame.
    float Duration() const;
    float FrameTime() const;

protected:
    void Awake() override;
    void Update() override;

private:
    // Components added after this animator are found too.
    void FindTargets();

    engine::Ref<ui::Image> image_;
    engine::Ref<ui::SlicedFilledImage> slicedFilledImage_;
    engine::Ref<ui::SpriteRenderer> spriteRenderer_;
};
