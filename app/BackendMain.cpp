// ringword-backend: the embedded backend served over HTTP on 127.0.0.1, its store in the data folder
// ($RINGWORD_DATA) of its own, until SIGINT or SIGTERM. One process at a time uses a data folder, as the game
// does: a second server, or a game, on the same folder is refused.
#include <CLI/CLI.hpp>
#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>

#include "DataFolderLock.h"
#include "Platform/Backend/BackendServer.h"
#include "Platform/Engine/Application.h"
#include "Platform/SignIn/PlatformTokens.h"

namespace {

// The exit code when another process holds the data folder or it cannot be locked.
constexpr int kExitDataFolderInUse = 2;
// The exit code when the store or the platforms' secret cannot be opened or made.
constexpr int kExitStoreUnusable = 3;

sdk::playfab::BackendServer* running = nullptr;

// Hundreds of connections at once need more descriptors than a shell's default soft limit gives.
void AllowAllDescriptors() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
}

extern "C" void StopOnSignal(int) {
    if (running) {
        running->StopSoon();
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"ringword-backend: the embedded backend served on 127.0.0.1"};
    int port = 8080;
    bool takeFaults = false;
    std::string content = RINGWORD_CONTENT_DIR;
    std::size_t maxBody = std::size_t{1} << 20;
    app.add_option("--port", port, "the port to listen on")->check(CLI::Range(1, 65535));
    app.add_option("--content", content, "the content folder the title data and catalogue come from");
    app.add_option("--max-body", maxBody, "the largest request body taken, in bytes (1 MiB unless set)")
        ->check(CLI::Range(std::size_t{1}, std::size_t{256} << 20));
    app.add_flag("--take-faults", takeFaults, "answer calls as their fault header asks (for tests only)");
    CLI11_PARSE(app, argc, argv);

    const std::filesystem::path data = engine::Application::persistentDataPath();
    DataFolderLock lock;
    if (const std::string refused = lock.Acquire(data); !refused.empty()) {
        std::fprintf(stderr, "ringword-backend cannot start: %s\n", refused.c_str());
        return kExitDataFolderInUse;
    }
    std::unique_ptr<sdk::playfab::BackendServer> server;
    try {
        sdk::signin::PlatformTokens::LoadOrMakeSecret(sdk::signin::PlatformTokens::SecretFile());
        sdk::playfab::BackendServer::Options options(data / "backend" / "ringword.sqlite", content, takeFaults);
        options.http.limits.bodyBytes = maxBody;
        server = std::make_unique<sdk::playfab::BackendServer>(std::move(options));
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "ringword-backend cannot start: %s\n", failure.what());
        return kExitStoreUnusable;
    }
    AllowAllDescriptors();
    running = server.get();
    std::signal(SIGINT, StopOnSignal);
    std::signal(SIGTERM, StopOnSignal);
    const auto announce = [port] {
        std::printf("ringword-backend listening on http://127.0.0.1:%d\n", port);
        std::fflush(stdout);
    };
    if (!server->Listen(port, announce)) {
        std::fprintf(stderr, "ringword-backend cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    running = nullptr;
    return 0;
}
