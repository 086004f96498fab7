#pragma once

#include <string>
#include <vector>

#include "WordAnswers.h"
#include "Platform/Engine/Math.h"

namespace render {
class Window;
}

// What the window writes to the log for the one who plays it, and for a program that drives it from outside
// with real mouse events: "ring orbs: S 540,1400 T 700,1300 ..." (each orb's letter and centre in window
// pixels, in the ring's order) once the ring of a level at play has held still for a moment, and again
// whenever it settles elsewhere; "task list plays: lm1_1 870,1020 ..." (each row's task and the centre of its
// play button) once the open task list has held still as long and takes clicks; "main menu plays: 540,1500"
// (the centre of the main menu's Play) once the main menu has held still as long with nothing over it;
// "level-won tutorial: 540,1100" (the centre of the button of the first level's end tutorial) once it can be
// pressed and has held still as long; and
// "tutorial button: 540,1200" (the centre of a shown tutorial dialog's own button) once it has held still; and
// "word sate: found" for the answer to each word made (WordAnswers). The lines are built every frame into
// buffers kept from frame to frame and compared with the ones before, so that a frame where nothing changes
// allocates nothing.
class WindowPlayLog {
public:
    // The frames the ring must hold still before its orbs are written.
    static constexpr int kStillFrames = 30;

    explicit WindowPlayLog(const render::Window& window) : window_(window) {}

    void AfterFrame();

private:
    // A line written once it has held still for kStillFrames and differs from the one written last.
    struct SettledLine {
        std::string lastSeen;
        std::string written;
        int stillFrames = 0;

        // The frame's line; empty when the frame has none.
        void See(const std::string& line);
    };

    // Each builds its line of this frame into line_, empty when the frame has none.
    void BuildRingOrbs();
    void BuildTaskListPlays();
    // " x,y": where the screen point lies in the window.
    void AppendWindowPoint(engine::Vector2 screenPoint);
    void BuildMainMenuPlay();
    void BuildLevelWonTutorial();
    void BuildTutorialButton();

    const render::Window& window_;
    WordAnswers answers_;
    std::string line_;
    std::string letters_;
    std::vector<engine::Vector2> points_;
    SettledLine orbs_;
    SettledLine plays_;
    SettledLine menuPlay_;
    SettledLine tutorial_;
    SettledLine tutorialButton_;
};
