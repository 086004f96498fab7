#include "WindowClient.h"

#include "PointerDriver.h"

void WindowClient::BeforeFrame() {
    PointerDriver::EnsureEventSystem();
    keyboard_.BeforeFrame();
    quit_.BeforeFrame();
    if (!window_.PumpEvents(keyboard_.pointerFree()) && !quit_.asked()) {
        quit_.Ask();
    }
    keyboard_.Type(window_.TakeTyped());
}

void WindowClient::AfterFrame() {
    ShowPicture();
    WritePlayLog();
}

void WindowClient::ShowPicture() {
    renderer_.DrawFrame();
    window_.Present(renderer_);
}
