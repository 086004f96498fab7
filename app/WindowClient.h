#pragma once

#include "FrameHost.h"
#include "KeyboardPlay.h"
#include "QuitRequest.h"
#include "WindowPlayLog.h"
#include "Platform/Render/SurfaceRenderer.h"
#include "Platform/Render/Window.h"

// The game in a desktop window: the mouse, Escape and the keys typed (KeyboardPlay) go to the engine's input
// before each frame, and the frame's picture is shown after it. Closing the window asks the game to quit, the
// way the device's own quit does (a quit the game refuses, such as one while backend calls are still queued,
// leaves the window open until the game lets it go). Construction throws std::runtime_error without a display
// or a font.
class WindowClient final : public FrameHost {
public:
    WindowClient() = default;

    void BeforeFrame() override;
    // Shows the frame's picture, writes it as each screenshot asked for, then writes the play log's lines.
    void AfterFrame() override;
    // The two halves of AfterFrame.
    void ShowPicture();
    void WritePlayLog() { log_.AfterFrame(); }
    // Window pixels per screen pixel.
    float windowScale() const { return window_.scale(); }

private:
    void SaveScreenshots();

    render::SurfaceRenderer renderer_;
    render::Window window_;
    KeyboardPlay keyboard_;
    WindowPlayLog log_{window_};
    QuitRequest quit_;
};
