#pragma once

#include <string>
#include <vector>

#include "Platform/Engine/Math.h"

union SDL_Event;
struct SDL_Window;

namespace render {

class SurfaceRenderer;

// A desktop window that shows the renderer's picture and hands the mouse, Escape and F12 to the engine's input,
// the path a finger and the device's back key take: the left button is the primary touch, Escape the back key,
// F12 the developers' screenshot key. The keys a desktop adds (letters, the space bar, Backspace, Enter) are kept
// as typed text for the front end to read. The screen is shown scaled to fit the desktop, and pointer positions are mapped back to screen pixels.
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
    // mouse button, Escape or F12) a frame, so that a quick click still reads as a press in one frame and a
    // release in the next. While `pointerFree` is false (the front end moves the pointer itself), the mouse's events
    // wait, in their order, for a frame where it is free. Returns false once the window was asked to close.
    bool PumpEvents(bool pointerFree);
    // The text typed since the last call: lower-case letters, ' ' for the space bar, '\b' for Backspace and
    // '\n' for Enter. Keys held with Ctrl, Alt or the system key, and a held key's repeats, type nothing.
    std::string TakeTyped();
    void Present(const SurfaceRenderer& renderer);
    // Window pixels per screen pixel.
    float scale() const { return scale_; }
    // Where a screen point lies in the window, in window pixels from its top left corner.
    engine::Vector2 WindowPointOf(engine::Vector2 screenPoint) const;

private:
    // Returns whether the event pressed or released the mouse button, Escape or F12.
    bool Handle(const SDL_Event& event);
    void MovePointer(int windowX, int windowY);
    void NoteTyped(const SDL_Event& event);

    SDL_Window* window_ = nullptr;
    // The events not handed on yet, oldest first, and the pointer's events a frame holds back; kept from frame
    // to frame, so that pumping reuses their room instead of allocating.
    std::vector<SDL_Event> waiting_;
    std::vector<SDL_Event> held_;
    std::string typed_;
    float scale_ = 1.0f;
    bool closeRequested_ = false;
};

}  // namespace render
