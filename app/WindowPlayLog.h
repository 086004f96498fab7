#pragma once

#include <cstdint>
#include <string>

namespace render {
class Window;
}

// What the window writes to the log for the one who plays it, and for a program that drives it from outside
// with real mouse events: "ring orbs: S 540,1400 T 700,1300 ..." (each orb's letter and centre in window
// pixels, in the ring's order) once the ring of a level at play has held still for a moment, and again
// whenever it settles elsewhere; and "word sate: puzzle word" for each word the ring reports.
class WindowPlayLog {
public:
    // The frames the ring must hold still before its orbs are written.
    static constexpr int kStillFrames = 30;

    explicit WindowPlayLog(const render::Window& window);
    ~WindowPlayLog();
    WindowPlayLog(const WindowPlayLog&) = delete;
    WindowPlayLog& operator=(const WindowPlayLog&) = delete;

    void AfterFrame();

private:
    std::string RingOrbs() const;

    const render::Window& window_;
    std::uint64_t wordsToken_ = 0;
    std::string lastSeen_;
    std::string written_;
    int stillFrames_ = 0;
};
