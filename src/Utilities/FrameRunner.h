#pragma once

#include <functional>

#include "Platform/Engine/Object.h"
#include "Platform/UI/Sprite.h"

class IFrameProvider;

// The play position of a frame animation as a fraction of one pass, advanced by frame time with loops and
// ping-pong. A plain object: the animator that owns it decides when it steps.
class FrameRunner {
public:
    // Seconds per frame; 0 or less means the provider's default.
    float FrameTime = 0.0F;
    bool PingPong = false;
    bool PlayForward = true;
    // Maps the position to the position that is sampled (identity when empty).
    std::function<float(float)> Distributor;
    // Further passes still to play; -1 loops without end.
    int LoopCount = 0;
    // 0..1 within one pass.
    float CurrentAnimationPosition = 0.0F;

    void Loop() { LoopCount = -1; }
    // Back to the start of the direction of play.
    void Rewind() { CurrentAnimationPosition = PlayForward ? 0.0F : 1.0F; }

    float Sample(float position) const { return Distributor ? Distributor(position) : position; }

    // The provider's frame at the sampled position.
    engine::Ref<ui::Sprite> CurrentFrame(IFrameProvider& provider) const;
    float GetFrameTime(const IFrameProvider& provider) const;
    // Seconds for all the passes left; -1 when looping without end.
    float GetDuration(const IFrameProvider& provider) const;

    // One frame of play on the runner's position; false once the animation has ended.
    bool Update(const IFrameProvider& provider);
    // The same step on a copy of `position`: the runner's own position stays as it is, while its loop count
    // and direction move on as for any step.
    bool Update(const IFrameProvider& provider, float position);

    // One step by this frame's (scaled) time over a pass of frameCount frames of frameTime seconds. Returns
    // false on the step that ends the last pass; a pass of no length changes nothing and goes on.
    static bool Update(float frameTime, int frameCount, bool pingPong, float& position, int& remainingLoopCount,
                       bool& playForward);
    // The same step by deltaTime seconds.
    static bool Advance(float deltaTime, float frameTime, int frameCount, bool pingPong, float& position,
                        int& remainingLoopCount, bool& playForward);
};
