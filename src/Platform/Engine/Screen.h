#pragma once

#include "Platform/Engine/Math.h"

namespace engine {

// The device screen in pixels. Tests and the host set it; a new resolution resets the safe area to the
// whole screen.
class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static Rect safeArea();
    static void SetResolution(int width, int height);
    static void SetDpi(float dpi);
    static void SetSafeArea(const Rect& area);
};

}  // namespace engine
