#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>

#include "Boot.h"
#include "DataFolderLock.h"
#include "FramePacer.h"
#include "GameLoop.h"
#include "UI/GameKinds.h"
#include "LogTranscript.h"
#include "Platform/Backend/PlayFabClient.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Scene.h"
#include "Screens.h"

namespace {
// The process's exit code when another instance holds the data folder or it cannot be locked.
constexpr int kExitDataFolderInUse = 2;
}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"ringword: the word-puzzle train journey"};
    int frames = -1;
    app.add_option("--frames", frames,
                   "run this many frames as fast as they go, then stop (default: 60 frames a second until the "
                   "game quits, Ctrl-C or SIGTERM)");
    std::string backend;
    app.add_option("--backend", backend,
                   "the backend server's URL, e.g. http://127.0.0.1:8080 from ringword-backend (default: the "
                   "embedded backend in process)");
    CLI11_PARSE(app, argc, argv);

    LogTranscript::WriteTo(stdout, stderr);
    DataFolderLock lock;
    if (const std::string refused = lock.Acquire(engine::Application::persistentDataPath()); !refused.empty()) {
        engine::Debug::LogError("ringword cannot start: " + refused);
        return kExitDataFolderInUse;
    }
    RegisterGameKinds();
    sdk::playfab::PlayFabClient::UseServer(backend);
    RegisterScreens();
    engine::SceneManager::LoadScene(Boot::kSceneName);
    FramePacer pacer;
    GameLoop::Run({.frames = frames, .pacer = frames < 0 ? &pacer : nullptr});
    return engine::Application::exitCode();
}
