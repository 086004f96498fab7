/*
 * Opens an SDL window, shows the renderer's surface in it and turns SDL events into engine input.
 * PumpEvents drains SDL's queue into waiting_, and Handle passes each event to the engine's input
 * or, for typing keys, to typed_, which TakeTyped empties. The constructor sets scale_ once, and
 * both coordinate mappings rely on it. They also flip the y axis, because SDL counts from the top
 * and the engine's screen from the bottom.
 */
#include "Platform/Render/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "Platform/Engine/Input.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Render/SurfaceRenderer.h"

namespace render {
namespace {

// Room left for the desktop's own panels and the window's frame.
constexpr float kDesktopShare = 0.9f;

// The smaller ratio decides, so the whole picture fits. A 1080x1920 screen on a usable area of
// 1920x1040 gives min(1.78, 0.54) * 0.9, about 0.49. A 400x300 screen there would give 3.12 and is
// capped at 1, so a picture is shrunk but not enlarged.
float FitScale(int screenWidth, int screenHeight) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return 1.0f;
    }
    const float fit = std::min(static_cast<float>(usable.w) / static_cast<float>(screenWidth),
                               static_cast<float>(usable.h) / static_cast<float>(screenHeight)) *
                      kDesktopShare;
    return std::min(1.0f, fit);
}

bool IsPointerEvent(const SDL_Event& event) {
    return event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP;
}

// The character a key types, or '\0' for one that types nothing.
char TypedBy(SDL_Keycode sym) {
    if (sym >= SDLK_a && sym <= SDLK_z) {
        return static_cast<char>('a' + (sym - SDLK_a));
    }
    switch (sym) {
        case SDLK_SPACE:
            return ' ';
        case SDLK_BACKSPACE:
            return '\b';
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return '\n';
        default:
            return '\0';
    }
}

// The keys handed to the engine's input as keys rather than typed: the back key and the screenshot key.
std::optional<engine::KeyCode> HandedKey(SDL_Keycode sym) {
    switch (sym) {
        case SDLK_ESCAPE:
            return engine::KeyCode::Escape;
        case SDLK_F12:
            return engine::KeyCode::F12;
        default:
            return std::nullopt;
    }
}

// Room for the events of many frames, so that pumping them never allocates.
constexpr std::size_t kEventRoom = 256;

}  // namespace

Window::Window() {
    waiting_.reserve(kEventRoom);
    held_.reserve(kEventRoom);
    // SDL counts subsystem initialisations, so this call needs exactly one matching
    // SDL_QuitSubSystem, here on failure or in the destructor.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("no display: ") + SDL_GetError());
    }
    const int screenWidth = engine::Screen::width();
    const int screenHeight = engine::Screen::height();
    scale_ = FitScale(screenWidth, screenHeight);
    window_ = SDL_CreateWindow("ringword", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(static_cast<float>(screenWidth) * scale_),
                               static_cast<int>(static_cast<float>(screenHeight) * scale_), SDL_WINDOW_SHOWN);
    if (window_ == nullptr) {
        // The message is copied first because later SDL calls may overwrite SDL's error buffer.
        // The destructor does not run when a constructor throws, so the subsystem is given back
        // here.
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("the window cannot open: " + reason);
    }
}

// SDL's own helpers (its desktop-bus connection among them) go only with the last subsystem.
Window::~Window() {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
        SDL_Quit();
    }
}

bool Window::PumpEvents(bool pointerFree) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        waiting_.push_back(event);
    }
    held_.clear();
    bool pressedOrReleased = false;
    std::size_t next = 0;
    // Stops after the first press or release and leaves the rest in waiting_. With a button down
    // and up queued together, this frame handles the down and the next call the up. A held pointer
    // event does not end the loop, so a key behind it still gets through.
    for (; next < waiting_.size() && !pressedOrReleased; ++next) {
        if (!pointerFree && IsPointerEvent(waiting_[next])) {
            held_.push_back(waiting_[next]);
        } else {
            pressedOrReleased = Handle(waiting_[next]);
        }
    }
    // Everything before `next` was handled or held. With [move, Escape down, click] and
    // pointerFree false, the move is held and Escape handled, so waiting_ becomes [move, click],
    // still in order of arrival.
    const auto handled = waiting_.begin() + static_cast<std::ptrdiff_t>(next);
    waiting_.erase(waiting_.begin(), handled);
    waiting_.insert(waiting_.begin(), held_.begin(), held_.end());
    return !closeRequested_;
}

std::string Window::TakeTyped() { return std::exchange(typed_, {}); }

bool Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            closeRequested_ = true;
            return false;
        case SDL_MOUSEMOTION:
            MovePointer(event.motion.x, event.motion.y);
            return false;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) {
                return false;
            }
            // The position goes in before the button, so the press or release is read at the point
            // of the click even if no motion event came first.
            MovePointer(event.button.x, event.button.y);
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                engine::Input::PressMouseButton(0);
            } else {
                engine::Input::ReleaseMouseButton(0);
            }
            return true;
        case SDL_KEYDOWN: {
            const std::optional<engine::KeyCode> key = HandedKey(event.key.keysym.sym);
            if (!key) {
                NoteTyped(event);
                return false;
            }
            // A held Escape or F12 counts as one press; its repeats return false and so do not use
            // up the frame's one press or release.
            if (event.key.repeat != 0) {
                return false;
            }
            engine::Input::PressKey(*key);
            return true;
        }
        case SDL_KEYUP: {
            const std::optional<engine::KeyCode> key = HandedKey(event.key.keysym.sym);
            if (!key) {
                return false;
            }
            engine::Input::ReleaseKey(*key);
            return true;
        }
        default:
            return false;
    }
}

void Window::NoteTyped(const SDL_Event& event) {
    const char typed = TypedBy(event.key.keysym.sym);
    // Shift is not in the mask, and the key symbol ignores it, so Shift with A still types 'a'.
    if (event.key.repeat == 0 && typed != '\0' && (event.key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) == 0) {
        typed_.push_back(typed);
    }
}

// The inverse of MovePointer. With a height of 1920 and a scale of 0.5, the screen point (100,
// 1820) lies at (50, 50) in the window, and MovePointer turns that back into (100, 1820).
engine::Vector2 Window::WindowPointOf(engine::Vector2 screenPoint) const {
    return {screenPoint.x * scale_, (static_cast<float>(engine::Screen::height()) - screenPoint.y) * scale_};
}

void Window::MovePointer(int windowX, int windowY) {
    const float x = static_cast<float>(windowX) / scale_;
    const float y = static_cast<float>(engine::Screen::height()) - static_cast<float>(windowY) / scale_;
    engine::Input::SetMousePosition({x, y});
}

void Window::Present(const SurfaceRenderer& renderer) {
    // Fetched anew for each picture, since SDL may replace the surface when the window changes.
    // The window owns it, so it must not be freed here.
    SDL_Surface* shown = SDL_GetWindowSurface(window_);
    if (shown == nullptr) {
        return;
    }
    SDL_BlitScaled(renderer.surface(), nullptr, shown, nullptr);
    SDL_UpdateWindowSurface(window_);
}

}  // namespace render
