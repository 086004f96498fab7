#include <CLI/CLI.hpp>
#include <cstdio>

#include "Boot.h"
#include "FramePacer.h"
#include "GameLoop.h"
#include "UI/GameKinds.h"
#include "LogTranscript.h"
#include "Platform/Engine/Scene.h"
#include "Screens.h"

int main(int argc, char** argv) {
    CLI::App app{"ringword: the word-puzzle train journey"};
    int frames = -1;
    app.add_option("--frames", frames,
                   "run this many frames as fast as they go, then stop (default: 60 frames a second until the "
                   "game quits, Ctrl-C or SIGTERM)");
    CLI11_PARSE(app, argc, argv);

    LogTranscript::WriteTo(stdout);
    RegisterGameKinds();
    RegisterScreens();
    engine::SceneManager::LoadScene(Boot::kSceneName);
    FramePacer pacer;
    GameLoop::Run({.frames = frames, .pacer = frames < 0 ? &pacer : nullptr});
    return 0;
}
