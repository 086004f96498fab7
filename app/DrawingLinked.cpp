// The drawing front ends of a program that links the drawing libraries (the tests, the benchmarks).
#include "DrawingDirect.h"

namespace drawing {

std::unique_ptr<FrameHost> OpenWindow() { return OpenWindowDirectly(); }

std::unique_ptr<Screenshots> OpenScreenshots() { return OpenScreenshotsDirectly(); }

}  // namespace drawing
