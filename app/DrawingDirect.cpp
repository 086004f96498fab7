// The drawing front ends made directly: in the drawing module, and in the programs that link the drawing
// libraries themselves (the tests, the benchmarks).
#include "DrawingDirect.h"

#include "Platform/Render/SurfaceRenderer.h"
#include "WindowClient.h"

namespace drawing {
namespace {

class SurfaceScreenshots final : public Screenshots {
public:
    std::string DrawAndSave(const std::string& path) override {
        renderer_.DrawFrame();
        return renderer_.SavePng(path);
    }

private:
    render::SurfaceRenderer renderer_;
};

}  // namespace

std::unique_ptr<FrameHost> OpenWindowDirectly() { return std::make_unique<WindowClient>(); }

std::unique_ptr<Screenshots> OpenScreenshotsDirectly() { return std::make_unique<SurfaceScreenshots>(); }

}  // namespace drawing
