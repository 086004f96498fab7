/*
 * Wraps each engine frame for the desktop window: input goes in before the frame, and after it the
 * picture is drawn first, because the screenshots are then saved from the same renderer.
 */
#include "WindowClient.h"

#include "PointerDriver.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/ScreenCapture.h"

void WindowClient::BeforeFrame() {
    PointerDriver::EnsureEventSystem();
    keyboard_.BeforeFrame();
    quit_.BeforeFrame();
    // PumpEvents stands first in the condition, so events are still pumped while a quit is
    // pending; asked() keeps the request from being repeated each frame meanwhile.
    if (!window_.PumpEvents(keyboard_.pointerFree()) && !quit_.asked()) {
        quit_.Ask();
    }
    keyboard_.Type(window_.TakeTyped());
}

void WindowClient::AfterFrame() {
    ShowPicture();
    SaveScreenshots();
    WritePlayLog();
}

// The frame just shown, as each screenshot asked for during it.
void WindowClient::SaveScreenshots() {
    for (const engine::ScreenCapture::Request& request : engine::ScreenCapture::TakeRequests()) {
        const std::string problem = renderer_.SavePng(request.path, request.superSize);
        if (problem.empty()) {
            engine::Debug::Log("screenshot written to " + request.path);
        } else {
            engine::Debug::LogWarning("screenshot not written: " + problem);
        }
    }
}

void WindowClient::ShowPicture() {
    renderer_.DrawFrame();
    window_.Present(renderer_);
}
