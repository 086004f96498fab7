#pragma once

#include "Drawing.h"

namespace drawing {

// The front ends themselves, with the drawing libraries linked in.
std::unique_ptr<FrameHost> OpenWindowDirectly();
std::unique_ptr<Screenshots> OpenScreenshotsDirectly();

}  // namespace drawing
