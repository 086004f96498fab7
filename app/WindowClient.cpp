#include "WindowClient.h"

#include "Platform/Engine/Application.h"
#include "PointerDriver.h"

void WindowClient::BeforeFrame() {
    PointerDriver::EnsureEventSystem();
    if (!window_.PumpEvents() && !engine::Application::quitRequested()) {
        engine::Application::Quit();
    }
}

void WindowClient::AfterFrame() {
    renderer_.DrawFrame();
    window_.Present(renderer_);
}
