#pragma once

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "Platform/Engine/TestHost.h"
#include "VirtualDisplay.h"
#include "WindowClient.h"

namespace apptest {

// Frames to wait for the X server to deliver an event; far more than it needs.
inline constexpr int kFramesForTheWindowsEvents = 500;

// Runs the game's frames through the window, a little apart so that the X server's events come in, until
// `done` (at most kFramesForTheWindowsEvents).
inline void WindowFramesUntil(engine::TestHost& host, WindowClient& client, const std::function<bool()>& done) {
    for (int frame = 0; frame < kFramesForTheWindowsEvents && !done(); ++frame) {
        client.BeforeFrame();
        host.Frames(1);
        client.AfterFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// Shows the window's first frames and moves the pointer into it, which gives it the focus the keys go to;
// false when the window cannot be found.
inline bool FocusTheWindow(engine::TestHost& host, WindowClient& client) {
    WindowFramesUntil(host, client, [frames = 0]() mutable { return ++frames > 2; });
    const std::string window = FirstLineOf(std::string(kXdotool) + " search --sync --name '^ringword$'");
    if (window.empty() ||
        std::system((std::string(kXdotool) + " mousemove --window " + window + " 10 10").c_str()) != 0) {
        return false;
    }
    WindowFramesUntil(host, client, [frames = 0]() mutable { return ++frames > 20; });
    return true;
}

}  // namespace apptest
