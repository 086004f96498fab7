#pragma once

#include <memory>
#include <string>

#include "FrameHost.h"

// The front ends that draw (the desktop window, the offscreen renderer of screenshots) with the libraries they
// draw with (SDL2, SDL2_ttf, libpng). The game executable loads them the first time one is asked for, so that a
// run in the terminal or without any front end never loads those libraries; the test programs link them in.
namespace drawing {

// Writes what the screens show as a PNG file.
class Screenshots {
public:
    virtual ~Screenshots() = default;
    // Draws the current frame and writes it; returns why it was not written, empty when it was.
    virtual std::string DrawAndSave(const std::string& path) = 0;
};

// The game in a desktop window (WindowClient). Throws std::runtime_error without a display, a font or the
// drawing libraries.
std::unique_ptr<FrameHost> OpenWindow();
// Throws std::runtime_error without a font or the drawing libraries.
std::unique_ptr<Screenshots> OpenScreenshots();

// What the drawing module hands the executable: the direct makers of both front ends.
struct Makers {
    std::unique_ptr<FrameHost> (*openWindow)();
    std::unique_ptr<Screenshots> (*openScreenshots)();
};
// The module's one entry point, by this name.
inline constexpr const char* kModuleEntry = "ringword_drawing_makers";
// The module's file, beside the game executable.
inline constexpr const char* kModuleFile = "ringword-drawing.so";

}  // namespace drawing
