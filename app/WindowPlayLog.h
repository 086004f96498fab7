#pragma once

#include <string>

#include "WordAnswers.h"

namespace render {
class Window;
}

// What the window writes to the log for the one who plays it, and for a program that drives it from outside
// with real mouse events: "ring orbs: S 540,1400 T 700,1300 ..." (each orb's letter and centre in window
// pixels, in the ring's order) once the ring of a level at play has held still for a moment, and again
// whenever it settles elsewhere; and "word sate: found" for the answer to each word made (WordAnswers).
class WindowPlayLog {
public:
    // The frames the ring must hold still before its orbs are written.
    static constexpr int kStillFrames = 30;

    explicit WindowPlayLog(const render::Window& window) : window_(window) {}

    void AfterFrame();

private:
    std::string RingOrbs() const;

    const render::Window& window_;
    WordAnswers answers_;
    std::string lastSeen_;
    std::string written_;
    int stillFrames_ = 0;
};
