#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include "BackendChoice.h"
#include "Boot.h"
#include "DataFolderLock.h"
#include "Drawing.h"
#include "FramePacer.h"
#include "GameLoop.h"
#include "UI/GameKinds.h"
#include "LogTranscript.h"
#include "Platform/Backend/PlayFabClient.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Render/Window.h"
#include "Screens.h"
#include "ScriptSession.h"
#include "TerminalClient.h"

namespace {
// The process's exit code when another instance holds the data folder or it cannot be locked.
constexpr int kExitDataFolderInUse = 2;
// The process's exit code when a session file cannot be read.
constexpr int kExitSessionUnreadable = 4;
// The process's exit code when the backend setting names no server.
constexpr int kExitBackendUnusable = 5;
// The log file in the data folder, where the log goes unless --verbose shows it.
constexpr const char* kLogFile = "ringword.log";

struct Choices {
    int frames = -1;
    bool text = false;
    bool verbose = false;
    std::string script;
    std::string screenshot;
};

// The log to its file, a new one each run (standard error takes the warnings and errors too, or everything
// with --verbose); to standard error alone when the file cannot be written. The file stays open to the
// process's end, as a line may be logged until then; each line is flushed as it is written.
void LogToFile(const std::filesystem::path& folder, bool verbose) {
    std::FILE* file = std::fopen((folder / kLogFile).c_str(), "w");
    LogTranscript::WriteTo(verbose || file == nullptr ? stderr : nullptr, stderr, file);
}

// The window where a display is, else the terminal, which is also the fallback when the window cannot open.
std::unique_ptr<FrameHost> InteractiveHost(bool text) {
    if (!text && render::Window::DisplayAvailable()) {
        try {
            return drawing::OpenWindow();
        } catch (const std::runtime_error& failure) {
            engine::Debug::LogWarning(std::string(failure.what()) + "; playing in the terminal");
        }
    }
    return std::make_unique<TerminalClient>(STDIN_FILENO, stdout);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"ringword: the word-puzzle train journey"};
    app.footer("In the window: trace a word over the ring with the mouse, or type it and press Enter (Backspace drops "
               "a letter); the space bar shuffles the ring, Escape goes back.");
    Choices choices;
    app.add_option("--frames", choices.frames,
                   "run this many frames, then stop; alone, as fast as they go without a window or terminal "
                   "(by default the game plays in a window, or in the terminal without a display, until it quits, "
                   "Ctrl-C or SIGTERM)");
    app.add_flag("--text", choices.text, "play in the terminal even where a display is");
    app.add_flag("--verbose", choices.verbose,
                 std::string("show the log on standard error (it always goes to ") + kLogFile +
                     " in the data folder; warnings and errors show on standard error anyway)");
    app.add_option("--script", choices.script, "replay the session in FILE, print its transcript and exit "
                                               "non-zero when a step fails");
    app.add_option("--screenshot", choices.screenshot,
                   "without a display, let the first screen after boot come and hold still (or run --frames N), "
                   "then write the screens to FILE as a PNG");
    std::string backend;
    app.add_option("--backend", backend,
                   "the backend server's URL, e.g. http://127.0.0.1:8080 from ringword-backend (default: the URL "
                   "in $RINGWORD_BACKEND, else the embedded backend in process)");
    CLI11_PARSE(app, argc, argv);

    LogTranscript::WriteTo(stderr, stderr);
    std::vector<ScriptSession::Step> steps;
    if (!choices.script.empty()) {
        std::string error;
        steps = ScriptSession::Load(choices.script, error);
        if (!error.empty()) {
            engine::Debug::LogError(error);
            return kExitSessionUnreadable;
        }
    } else if (!choices.screenshot.empty()) {
        steps = {{"wait", choices.frames < 0 ? std::string("screen") : std::to_string(choices.frames), 1},
                 {"screenshot", choices.screenshot, 2}};
        choices.frames = -1;
    }
    DataFolderLock lock;
    if (const std::string refused = lock.Acquire(engine::Application::persistentDataPath()); !refused.empty()) {
        engine::Debug::LogError("ringword cannot start: " + refused);
        return kExitDataFolderInUse;
    }
    LogToFile(engine::Application::persistentDataPath(), choices.verbose);
    const BackendChoice chosen = BackendChoice::Choose(backend, std::getenv(BackendChoice::kEnvironmentVariable));
    if (!chosen.refused.empty()) {
        engine::Debug::LogError("ringword cannot start: " + chosen.refused);
        return kExitBackendUnusable;
    }
    RegisterGameKinds();
    sdk::playfab::PlayFabClient::UseServer(chosen.url);
    RegisterScreens();
    engine::SceneManager::LoadScene(Boot::kSceneName);

    std::unique_ptr<FrameHost> host;
    const bool scripted = !steps.empty();
    if (scripted) {
        host = std::make_unique<ScriptSession>(std::move(steps), stdout);
    } else if (choices.text || choices.frames < 0) {
        host = InteractiveHost(choices.text);
    }
    FramePacer pacer;
    // A session counts its waits in frames; against a server, whose answers take real time, its frames keep
    // real time too, or a wait would run out before the first answer came.
    const bool paced = (!scripted || !chosen.url.empty()) && (host != nullptr || choices.frames < 0);
    GameLoop::Run({.frames = choices.frames, .pacer = paced ? &pacer : nullptr, .host = host.get()});
    return engine::Application::exitCode();
}
