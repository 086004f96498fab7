#include "WindowClient.h"

#include "PointerDriver.h"

void WindowClient::BeforeFrame() {
    PointerDriver::EnsureEventSystem();
    quit_.BeforeFrame();
    if (!window_.PumpEvents() && !quit_.asked()) {
        quit_.Ask();
    }
}

void WindowClient::AfterFrame() {
    renderer_.DrawFrame();
    window_.Present(renderer_);
}
