/*
 * Queues screenshot requests in a shared list until the front end drains it; no picture is taken
 * here.
 */
#include "Platform/Engine/ScreenCapture.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/StaticState.h"

namespace engine {
namespace {

struct CaptureState {
    std::vector<ScreenCapture::Request> requests;
};

CaptureState& State() { return StaticState::Fresh<CaptureState>(); }

}  // namespace

void ScreenCapture::CaptureScreenshot(const std::string& path, int superSize) {
    const std::filesystem::path file(path);
    // An absolute path is kept as it is, while "shots/a.png" is placed under the persistent data
    // folder.
    const std::filesystem::path placed = file.is_absolute() ? file : Application::persistentDataPath() / file;
    State().requests.push_back({placed.string(), std::max(1, superSize)});
}

// Handing over the list and leaving an empty one means that each request is delivered once.
std::vector<ScreenCapture::Request> ScreenCapture::TakeRequests() { return std::exchange(State().requests, {}); }

}  // namespace engine
