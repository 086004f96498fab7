#pragma once

#include <deque>
#include <memory>

union SDL_Event;
struct SDL_Window;

namespace render {

class SurfaceRenderer;

// A desktop window that shows the renderer's picture and hands the mouse and keys to the engine's input, the
// path a finger on the device takes: the left button is the primary touch, Escape the back key. The screen is
// shown scaled to fit the desktop, and pointer positions are mapped back to screen pixels.
// Construction throws std::runtime_error when there is no display.
class Window {
public:
    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Whether a display can be opened at all (DISPLAY or WAYLAND_DISPLAY names one).
    static bool DisplayAvailable();

    // Hands the input that arrived since the last frame to the engine: at most one press or release (of the
    // mouse button or a key) a frame, so that a quick click still reads as a press in one frame and a release
    // in the next. Returns false once the window was asked to close.
    bool PumpEvents();
    void Present(const SurfaceRenderer& renderer);
    // Window pixels per screen pixel.
    float scale() const { return scale_; }

private:
    // Returns whether the event pressed or released the mouse button or a key.
    bool Handle(const SDL_Event& event);
    void MovePointer(int windowX, int windowY);

    SDL_Window* window_ = nullptr;
    std::deque<std::unique_ptr<SDL_Event>> waiting_;
    float scale_ = 1.0f;
    bool closeRequested_ = false;
};

}  // namespace render
