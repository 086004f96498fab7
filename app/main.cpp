#include <CLI/CLI.hpp>
#include <cstdio>

#include "Boot.h"
#include "GameSetup/GameKinds.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Scene.h"

namespace {

constexpr float kFrameStep = 1.0f / 60.0f;

// Every log line, whatever its level, goes to stdout so that a run reads as one transcript.
void LogToStdout() {
    engine::Debug::SetConsoleEcho(false);
    engine::Debug::MessageReceived().Subscribe([](engine::LogType, const std::string& line) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
    });
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"ringword: the word-puzzle train journey"};
    int frames = -1;
    app.add_option("--frames", frames, "stop after this many frames (default: run until the game quits)");
    CLI11_PARSE(app, argc, argv);

    LogToStdout();
    RegisterGameKinds();
    Boot::Register();
    engine::SceneManager::LoadScene(Boot::kSceneName);
    // Game time advances 60 frames a second, as fast as the machine runs them.
    for (int frame = 0; (frames < 0 || frame < frames) && !engine::Application::quitRequested(); ++frame) {
        engine::Runtime::Step(kFrameStep);
    }
    engine::Runtime::Shutdown();
    std::fflush(stdout);
    return 0;
}
