#include "Platform/Render/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "Platform/Engine/Input.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Render/SurfaceRenderer.h"

namespace render {
namespace {

// Room left for the desktop's own panels and the window's frame.
constexpr float kDesktopShare = 0.9f;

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

bool KeyOf(SDL_Keycode sym, engine::KeyCode& key) {
    switch (sym) {
        case SDLK_ESCAPE:
            key = engine::KeyCode::Escape;
            return true;
        case SDLK_RETURN:
            key = engine::KeyCode::Return;
            return true;
        case SDLK_BACKSPACE:
            key = engine::KeyCode::Backspace;
            return true;
        case SDLK_SPACE:
            key = engine::KeyCode::Space;
            return true;
        default:
            return false;
    }
}

}  // namespace

bool Window::DisplayAvailable() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

Window::Window() {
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

bool Window::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        waiting_.push_back(std::make_unique<SDL_Event>(event));
    }
    while (!waiting_.empty()) {
        const std::unique_ptr<SDL_Event> next = std::move(waiting_.front());
        waiting_.pop_front();
        if (Handle(*next)) {
            break;
        }
    }
    return !closeRequested_;
}

bool Window::Handle(const SDL_Event& event) {
    engine::KeyCode key{};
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
            MovePointer(event.button.x, event.button.y);
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                engine::Input::PressMouseButton(0);
            } else {
                engine::Input::ReleaseMouseButton(0);
            }
            return true;
        case SDL_KEYDOWN:
            if (event.key.repeat != 0 || !KeyOf(event.key.keysym.sym, key)) {
                return false;
            }
            engine::Input::PressKey(key);
            return true;
        case SDL_KEYUP:
            if (!KeyOf(event.key.keysym.sym, key)) {
                return false;
            }
            engine::Input::ReleaseKey(key);
            return true;
        default:
            return false;
    }
}

void Window::MovePointer(int windowX, int windowY) {
    const float x = static_cast<float>(windowX) / scale_;
    const float y = static_cast<float>(engine::Screen::height()) - static_cast<float>(windowY) / scale_;
    engine::Input::SetMousePosition({x, y});
}

void Window::Present(const SurfaceRenderer& renderer) {
    SDL_Surface* shown = SDL_GetWindowSurface(window_);
    if (shown == nullptr) {
        return;
    }
    SDL_BlitScaled(renderer.surface(), nullptr, shown, nullptr);
    SDL_UpdateWindowSurface(window_);
}

}  // namespace render
