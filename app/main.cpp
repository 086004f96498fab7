#include <CLI/CLI.hpp>
#include <cstdio>

#include "Boot.h"
#include "LogTranscript.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Scene.h"

namespace {

constexpr float kFrameStep = 1.0f / 60.0f;

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"ringword: the word-puzzle train journey"};
    int frames = -1;
    app.add_option("--frames", frames, "stop after this many frames (default: run until the game quits)");
    CLI11_PARSE(app, argc, argv);

    LogTranscript::WriteTo(stdout);
    Boot::Register();
    engine::SceneManager::LoadScene(Boot::kSceneName);
    // Game time advances 60 frames a second, as fast as the machine runs them.
    for (int frame = 0; (frames < 0 || frame < frames) && !engine::Application::quitRequested(); ++frame) {
        engine::Runtime::Step(kFrameStep);
    }
    engine::Runtime::Shutdown();
    return 0;
}
