/*
 * Builds a clean engine world around a temporary folder, drives its frames and records its log.
 * Construction and relaunch share one start routine; the destructor undoes what they set up. The
 * log subscription holds a pointer to the host, so it must end before the host does.
 */
#include "Platform/Engine/TestHost.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/StaticState.h"

namespace engine {
namespace {

std::filesystem::path MakeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ringword-test-XXXXXX").string();
    // mkdtemp writes the folder's real name over the X's, so the pattern must be a writable
    // string.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder for the test host");
    }
    return pattern;
}

}  // namespace

TestHost::TestHost() : dataPath_(MakeTemporaryFolder()), echoBefore_(Debug::ConsoleEcho()) {
    Debug::SetConsoleEcho(false);
    StartWorld();
}

void TestHost::StartWorld() {
    // The old world goes first, while the static state its scripts may use in their destroy hooks
    // is still there.
    Runtime::TearDown();
    StaticState::ResetAll();
    Application::SetPersistentDataPath(dataPath_.string());
    logToken_ = Debug::MessageReceived().Subscribe(
        [this](LogType type, const std::string& text) { logs_.push_back({type, text}); });
}

void TestHost::Relaunch() {
    // Must come before StartWorld, which overwrites the token. Log lines from tearing down the old
    // world are therefore not recorded here, whereas the destructor unsubscribes only after the
    // teardown.
    Debug::MessageReceived().Unsubscribe(logToken_);
    StartWorld();
}

TestHost::~TestHost() {
    Runtime::TearDown();
    Debug::MessageReceived().Unsubscribe(logToken_);
    StaticState::ResetAll();
    Debug::SetConsoleEcho(echoBefore_);
    std::error_code ignored;
    // The error code form keeps a failed deletion from throwing out of the destructor.
    std::filesystem::remove_all(dataPath_, ignored);
}

void TestHost::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        Runtime::Step(kFrameStep);
    }
}

void TestHost::Step(float deltaSeconds) { Runtime::Step(deltaSeconds); }

void TestHost::Advance(float seconds) {
    // Counted in whole steps so that float rounding never adds or drops a frame.
    const double steps = static_cast<double>(seconds) / static_cast<double>(kFrameStep);
    // Rounds up, less a small tolerance: 0.11 seconds is about 6.6 steps and runs 7 frames, while
    // 0.1 seconds runs 6 even if the division lands just above 6.
    const auto frames = static_cast<int>(std::ceil(steps - 1e-4));
    Frames(frames);
}

std::vector<std::string> TestHost::LogTexts(LogType type) const {
    std::vector<std::string> texts;
    for (const LogLine& line : logs_) {
        if (line.type == type) {
            texts.push_back(line.text);
        }
    }
    return texts;
}

bool TestHost::Logged(LogType type, std::string_view part) const {
    for (const LogLine& line : logs_) {
        if (line.type == type && line.text.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
