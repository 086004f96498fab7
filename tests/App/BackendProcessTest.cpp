#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Backend/LoopbackListener.h"
#include "Platform/Backend/RawHttp.h"
#include "Platform/Engine/TestHost.h"
#include "GameProcess.h"

namespace {

using namespace std::chrono_literals;

// Far beyond what a start needs, a sanitizer build on a busy machine included.
constexpr auto kDeadline = 180s;

// A program whose peak memory the test reads.
class Spawned : public apptest::Program {
public:
    using Program::Program;

    // The process's peak resident memory in bytes, as the system counts it.
    std::size_t PeakMemory() const {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmHWM:")) {
                return std::stoul(line.substr(6)) * 1024;
            }
        }
        return 0;
    }
};

// ringword-backend and ringword as a person starts them, each data folder under the test's own.
class BackendProcessTest : public ::testing::Test, public engine::TestHost {
protected:
    // The server on a free port it takes itself (a port found free beforehand may be taken by another process
    // before the server binds it), which its listening line tells in `port`.
    std::unique_ptr<Spawned> Server(const std::filesystem::path& folder, int* port = nullptr,
                                    std::vector<std::string> options = {}) {
        options.insert(options.begin(), {"--port", "0"});
        auto server = std::make_unique<Spawned>(RINGWORD_BACKEND_EXECUTABLE, std::move(options),
                                                std::vector<std::string>{"RINGWORD_DATA=" + folder.string()});
        const std::optional<std::string> listening = server->LineWith("listening on http://127.0.0.1:", kDeadline);
        EXPECT_TRUE(listening.has_value()) << server->Log();
        if (port != nullptr && listening.has_value()) {
            *port = std::stoi(listening->substr(listening->rfind(':') + 1));
        }
        return server;
    }
    Spawned Game(const std::filesystem::path& folder) {
        return Spawned(RINGWORD_EXECUTABLE, {"--frames", "30", "--verbose"}, {"RINGWORD_DATA=" + folder.string()});
    }
    // The player a run of the game signed in, as its log tells it.
    static std::string PlayerOf(const std::string& log) {
        constexpr std::string_view kSignedIn = "playfab_login_success:";
        const auto at = log.find(kSignedIn);
        return at == std::string::npos ? std::string() : log.substr(at + kSignedIn.size(), 32);
    }
};

TEST_F(BackendProcessTest, AServerOrAGameOnTheDataFolderOfARunningServerIsRefused) {
    const auto folder = DataPath() / "server";
    auto server = Server(folder);
    Spawned second(RINGWORD_BACKEND_EXECUTABLE, {"--port", "0"},
                          {"RINGWORD_DATA=" + folder.string()});
    EXPECT_EQ(second.Wait(kDeadline), 2);
    EXPECT_NE(second.Log().find("another ringword is already running on the data folder"), std::string::npos)
        << second.Log();
    Spawned game = Game(folder);
    EXPECT_EQ(game.Wait(kDeadline), 2) << game.Log();
    EXPECT_EQ(server->Wait(kDeadline, SIGTERM), 0) << server->Log();
}

// What the server says is already true: a client that connects the moment it reads "listening" gets in.
TEST_F(BackendProcessTest, TheServerSaysItListensOnlyOnceItTakesConnections) {
    for (int start = 0; start < 5; ++start) {
        int port = 0;
        auto server = Server(DataPath() / ("server" + std::to_string(start)), &port);
        RawConnection connection(port);
        EXPECT_TRUE(connection.Connected()) << start;
        EXPECT_EQ(server->Wait(kDeadline, SIGTERM), 0) << server->Log();
    }
}

// The word "listening" is what a script waits for before it connects: a server that cannot take the port never
// says it, and says why.
TEST_F(BackendProcessTest, AServerWhosePortIsTakenNeverSaysItListens) {
    int port = 0;
    const int taken = ListenOnLoopback(port);
    ASSERT_GE(taken, 0);
    Spawned server(RINGWORD_BACKEND_EXECUTABLE, {"--port", std::to_string(port)},
                   {"RINGWORD_DATA=" + (DataPath() / "server").string()});
    EXPECT_EQ(server.Wait(kDeadline), 1) << server.Log();
    ::close(taken);
    EXPECT_EQ(server.Log().find("listening"), std::string::npos) << server.Log();
    EXPECT_NE(server.Log().find("cannot listen on 127.0.0.1:" + std::to_string(port)), std::string::npos) << server.Log();
}

// Hostile bodies one after another: each refused before it is parsed or kept.
TEST_F(BackendProcessTest, BodiesBeyondTheLimitOrNestedBeyondTheDepthLeaveTheServerSmall) {
    int port = 0;
    auto server = Server(DataPath() / "server", &port);
    ASSERT_GT(port, 0);
    const std::string huge(std::size_t{2} << 20, '[');
    const std::string deep(1000000, '[');
    for (int round = 0; round < 10; ++round) {
        RawConnection connection(port);
        ASSERT_TRUE(connection.Connected()) << round;
        // The server may stop reading before the body is all sent: it answers as soon as it knows the length.
        connection.Send(Post("/Client/LoginWithAndroidDeviceID", huge));
        EXPECT_EQ(connection.Answer(), 413) << round;
        RawConnection nested(port);
        ASSERT_TRUE(nested.Send(Post("/Client/LoginWithAndroidDeviceID", deep)));
        EXPECT_EQ(nested.Answer(), 400) << round;
    }
    RawConnection player(port);
    ASSERT_TRUE(player.Send(Post("/Client/LoginWithAndroidDeviceID", R"({"TitleId":"ringword","AndroidDeviceId":"d"})")));
    EXPECT_EQ(player.Answer(), 200);
    EXPECT_LT(server->PeakMemory(), std::size_t{100} << 20);
    EXPECT_EQ(server->Wait(kDeadline, SIGTERM), 0) << server->Log();
}

// The README's road to the backend over HTTP: the server on a port of its own, and the game pointed at it plays
// a word of the first level in a session (whose frames keep real time while the server answers) and quits; the
// store is the server's, and the game keeps none of its own.
TEST_F(BackendProcessTest, TheGamePointedAtTheServerPlaysThroughItAndKeepsNoStoreOfItsOwn) {
    int port = 0;
    const auto serverFolder = DataPath() / "server";
    auto server = Server(serverFolder, &port);
    ASSERT_GT(port, 0);
    const auto gameFolder = DataPath() / "game";
    const auto session = DataPath() / "first-word.session";
    std::ofstream(session) << "wait until Play\ntap Play\nwait level\ntrace sate\nwait until coins 1\n";
    Spawned game(RINGWORD_EXECUTABLE,
                 {"--backend", "http://127.0.0.1:" + std::to_string(port), "--script", session.string(), "--verbose"},
                 {"RINGWORD_DATA=" + gameFolder.string()});
    EXPECT_EQ(game.Wait(kDeadline), 0) << game.Log();
    EXPECT_NE(game.Log().find("session passed"), std::string::npos) << game.Log();
    EXPECT_FALSE(PlayerOf(game.Log()).empty()) << game.Log();
    EXPECT_TRUE(std::filesystem::exists(serverFolder / "backend"));
    EXPECT_FALSE(std::filesystem::exists(gameFolder / "backend")) << "no embedded backend ran";
    EXPECT_EQ(server->Wait(kDeadline, SIGTERM), 0) << server->Log();
}

// A backend that does not answer at all: the game tells the player on its restart dialog instead of starting
// (the checked-in session), and its restart ends the run as a start that failed.
TEST_F(BackendProcessTest, AnUnreachableBackendShowsTheRestartDialogWhoseRestartEndsTheRun) {
    int port = 0;
    const int freed = ListenOnLoopback(port);
    ASSERT_GE(freed, 0);
    ::close(freed);
    Spawned game(RINGWORD_EXECUTABLE,
                 {"--backend", "http://127.0.0.1:" + std::to_string(port), "--script",
                  std::string(RINGWORD_SESSIONS_DIR) + "/unreachable-backend.session"},
                 {"RINGWORD_DATA=" + (DataPath() / "game").string()});
    EXPECT_EQ(game.Wait(kDeadline), 3) << game.Log();
    EXPECT_NE(game.Log().find("session passed"), std::string::npos) << game.Log();
    EXPECT_NE(game.Log().find("The backend cannot be reached"), std::string::npos) << game.Log();
}

// The body limit is the one the server was started with: a sign-in just beyond it is refused unread, one
// within it is served.
TEST_F(BackendProcessTest, TheBodyLimitIsTheOneTheServerIsStartedWith) {
    int port = 0;
    auto server = Server(DataPath() / "server", &port, {"--max-body", "100"});
    ASSERT_GT(port, 0);
    const std::string signIn = R"({"TitleId":"ringword","AndroidDeviceId":"d"})";
    const struct {
        std::string body;
        int status;
    } cases[] = {
        {signIn, 200},
        {signIn + std::string(100 - signIn.size(), ' '), 200},
        {signIn + std::string(101 - signIn.size(), ' '), 413},
    };
    for (const auto& c : cases) {
        RawConnection connection(port);
        ASSERT_TRUE(connection.Send(Post("/Client/LoginWithAndroidDeviceID", c.body)));
        EXPECT_EQ(connection.Answer(), c.status) << c.body.size() << " bytes";
    }
    EXPECT_EQ(server->Wait(kDeadline, SIGTERM), 0) << server->Log();
}

// A folder or a named pipe where the device keeps its identifier: the game starts all the same, says what it
// found and kept aside, and is the same player at the next start.
TEST_F(BackendProcessTest, AFolderOrAPipeAtTheDeviceIdentifierNeitherStopsTheGameNorMakesANewPlayerEachStart) {
    const std::pair<const char*, std::function<void(const std::filesystem::path&)>> cases[] = {
        {"a folder", [](const auto& path) { std::filesystem::create_directories(path); }},
        {"a named pipe", [](const auto& path) { ::mkfifo(path.c_str(), 0600); }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        const auto folder = DataPath() / what;
        std::filesystem::create_directories(folder);
        make(folder / "device_id");
        Spawned first = Game(folder);
        ASSERT_EQ(first.Wait(kDeadline), 0) << first.Log();
        EXPECT_NE(first.Log().find("moved aside to " + (folder / "device_id.bad").string()), std::string::npos)
            << first.Log();
        Spawned again = Game(folder);
        ASSERT_EQ(again.Wait(kDeadline), 0) << again.Log();
        EXPECT_EQ(again.Log().find("moved aside"), std::string::npos);
        EXPECT_FALSE(PlayerOf(first.Log()).empty());
        EXPECT_EQ(PlayerOf(again.Log()), PlayerOf(first.Log()));
    }
}

}  // namespace
