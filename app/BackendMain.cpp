// ringword-backend: the embedded backend served over HTTP on 127.0.0.1, its store in the data folder
// ($RINGWORD_DATA) of its own, until SIGINT or SIGTERM.
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>

#include "Platform/Backend/BackendServer.h"
#include "Platform/Engine/Application.h"

namespace {

sdk::playfab::BackendServer* running = nullptr;

extern "C" void StopOnSignal(int) {
    if (running) {
        running->Stop();
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"ringword-backend: the embedded backend served on 127.0.0.1"};
    int port = 8080;
    bool takeFaults = false;
    std::string content = RINGWORD_CONTENT_DIR;
    app.add_option("--port", port, "the port to listen on")->check(CLI::Range(1, 65535));
    app.add_option("--content", content, "the content folder the title data and catalogue come from");
    app.add_flag("--take-faults", takeFaults, "answer calls as their fault header asks (for tests only)");
    CLI11_PARSE(app, argc, argv);

    const std::filesystem::path store =
        std::filesystem::path(engine::Application::persistentDataPath()) / "backend" / "ringword.sqlite";
    sdk::playfab::BackendServer server({.store = store, .content = content, .takeFaults = takeFaults});
    running = &server;
    std::signal(SIGINT, StopOnSignal);
    std::signal(SIGTERM, StopOnSignal);
    std::printf("ringword-backend listening on http://127.0.0.1:%d\n", port);
    std::fflush(stdout);
    if (!server.Listen(port)) {
        std::fprintf(stderr, "ringword-backend cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    return 0;
}
