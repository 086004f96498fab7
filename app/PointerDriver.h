#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "Platform/Engine/Math.h"

// Presses the UI the way a finger does, through the engine's input: a tap puts the primary touch down at a
// point for one frame and lifts it in the next; a trace puts it down at the first point, drags it to each of
// the others a frame apiece, and lifts it in the frame after the last; the back key is held for a frame. The front ends that take commands
// rather than a mouse (the terminal, scripted sessions) press with it.
class PointerDriver {
public:
    // Makes sure an event system turns the input into pointer events (one that survives scene loads).
    static void EnsureEventSystem();

    void Tap(engine::Vector2 screenPoint);
    void Trace(const std::vector<engine::Vector2>& screenPoints);
    void Back();
    // A drag across the middle of the screen, "left" (the finger moves right to left) or "right"; false for
    // another direction.
    bool Swipe(std::string_view direction);
    // The frames a swipe holds the finger down.
    static constexpr int kSwipeFrames = 12;
    // First thing before each frame: lifts what was put down for the frame before.
    void BeforeFrame();
    // Whether a new press can go in this frame: nothing is held, and nothing was lifted for this frame (the
    // engine would see the lift and the new press in one frame).
    bool ready() const { return !touchHeld_ && !backHeld_ && !liftedThisFrame_; }

private:
    std::deque<engine::Vector2> dragsLeft_;
    bool touchHeld_ = false;
    bool backHeld_ = false;
    bool liftedThisFrame_ = false;
};
