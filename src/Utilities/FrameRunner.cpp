/*
 * Moves a play position, kept as a fraction of one pass, by elapsed time and carries it over the
 * ends of passes. The Update overloads gather frame time, frame count and loop state for Advance,
 * which works in seconds and calls TurnAtEnd at each end reached in the direction of play.
 * Position, loop count and direction go by reference, so the caller's variables hold the state
 * between steps.
 */
#include "Utilities/FrameRunner.h"

#include "Platform/Engine/Time.h"
#include "Utilities/IFrameProvider.h"

namespace {

// The pass is over at one end: either the animation finishes there, or the next pass begins (mirrored with
// ping-pong). Returns false when the animation finished.
bool TurnAtEnd(float length, bool pingPong, float& t, int& remaining, bool& forward, bool atFarEnd) {
    if (remaining == 0) {
        t = atFarEnd ? length : 0.0F;
        if (pingPong) {
            forward = !atFarEnd;
        }
        return false;
    }
    // A negative count is left alone, which makes the loop endless.
    if (remaining > 0) {
        --remaining;
    }
    if (pingPong) {
        // With a pass of 2 seconds, 2.3 is mirrored to 1.7 and play turns back.
        t = atFarEnd ? 2.0F * length - t : -t;
        forward = !atFarEnd;
    } else {
        // The overshoot is kept: 2.3 of 2 seconds continues at 0.3.
        t = atFarEnd ? t - length : t + length;
    }
    return true;
}

}  // namespace

bool FrameRunner::Update(float frameTime, int frameCount, bool pingPong, float& position, int& remainingLoopCount,
                         bool& playForward) {
    return Advance(engine::Time::deltaTime(), frameTime, frameCount, pingPong, position, remainingLoopCount,
                   playForward);
}

bool FrameRunner::Advance(float deltaTime, float frameTime, int frameCount, bool pingPong, float& position,
                          int& remainingLoopCount, bool& playForward) {
    const float length = static_cast<float>(frameCount) * frameTime;
    // Also keeps the division by length below from dividing by zero.
    if (length <= 0.0F) {
        return true;
    }
    float t = position * length + (playForward ? deltaTime : -deltaTime);
    bool goesOn = true;
    // A long step can cross several ends: 5 seconds over a pass of 2 goes 5, 3, 1 and uses up two
    // loops.
    while (goesOn && !(t > 0.0F && t < length)) {
        const bool atFarEnd = t >= length;
        // Reaching the end the runner is not heading for (a backward runner past the far end, a forward one
        // before the start) only clamps.
        if (atFarEnd != playForward) {
            t = atFarEnd ? length : 0.0F;
            break;
        }
        goesOn = TurnAtEnd(length, pingPong, t, remainingLoopCount, playForward, atFarEnd);
    }
    position = t / length;
    return goesOn;
}

engine::Ref<ui::Sprite> FrameRunner::CurrentFrame(IFrameProvider& provider) const {
    return provider.GetFrame(Sample(CurrentAnimationPosition));
}

float FrameRunner::GetFrameTime(const IFrameProvider& provider) const {
    return FrameTime > 0.0F ? FrameTime : provider.DefaultFrameTime;
}

float FrameRunner::GetDuration(const IFrameProvider& provider) const {
    if (LoopCount < 0) {
        return -1.0F;
    }
    // LoopCount 2 with 10 frames of 0.1 seconds gives 3 seconds; the current pass counts in full.
    return GetFrameTime(provider) * static_cast<float>(LoopCount + 1) * static_cast<float>(provider.FrameCount());
}

bool FrameRunner::Update(const IFrameProvider& provider) {
    return Update(GetFrameTime(provider), provider.FrameCount(), PingPong, CurrentAnimationPosition, LoopCount,
                  PlayForward);
}

bool FrameRunner::Update(const IFrameProvider& provider, float position) {
    return Update(GetFrameTime(provider), provider.FrameCount(), PingPong, position, LoopCount, PlayForward);
}
