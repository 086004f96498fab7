#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Event.h"

namespace engine {

struct LogLine {
    LogType type;
    std::string text;
};

// A fresh world for one test: every piece of static state reset, a new temporary persistent data folder,
// console echo off and the log recorded. Use it as a fixture base (together with ::testing::Test) or as a
// member. The destructor tears the world down (scripts get their destroy hooks) and deletes the folder.
class TestHost {
public:
    static constexpr float kFrameStep = 1.0f / 60.0f;

    TestHost();
    virtual ~TestHost();
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    // Runs frames of the fixed step.
    void Frames(int count = 1);
    // Runs one frame of `deltaSeconds`.
    void Step(float deltaSeconds);
    // Runs frames of the fixed step until at least `seconds` of unscaled time have passed.
    void Advance(float seconds);

    const std::vector<LogLine>& Logs() const { return logs_; }
    std::vector<std::string> LogTexts(LogType type) const;
    // True when some line of that level contains `part`.
    bool Logged(LogType type, std::string_view part) const;
    void ClearLogs() { logs_.clear(); }

    const std::filesystem::path& DataPath() const { return dataPath_; }

    // What the next run of the app would find: the world and every piece of static state start afresh,
    // the files in the persistent data folder stay. The log record goes on.
    void Relaunch();

private:
    void StartWorld();

    std::filesystem::path dataPath_;
    std::vector<LogLine> logs_;
    Event<LogType, const std::string&>::Token logToken_ = 0;
    bool echoBefore_ = true;
};

}  // namespace engine
