/*
 * Holds the screen's size, density and safe area in one shared state that the getters read and the
 * host's setters overwrite, with no range checks.
 */
#include "Platform/Engine/Screen.h"

#include "Platform/Engine/StaticState.h"

namespace engine {
namespace {

struct ScreenState {
    int width = 1080;
    int height = 1920;
    float dpi = 420.0f;
    Rect safeArea{0.0f, 0.0f, 1080.0f, 1920.0f};
};

ScreenState& State() {
    return StaticState::Fresh<ScreenState>();
}

}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }
float Screen::dpi() { return State().dpi; }
Rect Screen::safeArea() { return State().safeArea; }

// Discards any safe area set before, so a host that needs a smaller one calls `SetSafeArea` after
// this. The density is kept.
void Screen::SetResolution(int width, int height) {
    ScreenState& state = State();
    state.width = width;
    state.height = height;
    state.safeArea = Rect(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
}

void Screen::SetDpi(float dpi) { State().dpi = dpi; }
void Screen::SetSafeArea(const Rect& area) { State().safeArea = area; }

}  // namespace engine
