// Whether a window could open, answered without SDL: the game asks before it loads the drawing libraries.
#include <cstdlib>

#include "Platform/Render/Window.h"

namespace render {

bool Window::DisplayAvailable() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

}  // namespace render
