#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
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

// A port nothing listens on now.
int FreePort() {
    int port = 0;
    ::close(ListenOnLoopback(port));
    return port;
}

// One of the project's executables as a person starts it, its output read as it is written.
class Spawned : public apptest::GameProcess {
public:
    Spawned(const std::string& executable, std::vector<std::string> arguments, std::vector<std::string> environment) {
        Spawn(executable, std::move(arguments), apptest::GameEnvironment(std::move(environment)));
    }
    const std::string& Log() const { return output(); }
    int Wait(std::chrono::seconds deadline, int signal = 0) { return EndWith(signal, deadline); }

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
    std::unique_ptr<Spawned> Server(const std::filesystem::path& folder, int port) {
        auto server = std::make_unique<Spawned>(
            RINGWORD_BACKEND_EXECUTABLE, std::vector<std::string>{"--port", std::to_string(port)},
            std::vector<std::string>{"RINGWORD_DATA=" + folder.string()});
        EXPECT_TRUE(server->LineWith("listening", kDeadline)) << server->Log();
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
    auto server = Server(folder, FreePort());
    Spawned second(RINGWORD_BACKEND_EXECUTABLE, {"--port", std::to_string(FreePort())},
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
        const int port = FreePort();
        auto server = Server(DataPath() / ("server" + std::to_string(start)), port);
        RawConnection connection(port);
        EXPECT_TRUE(connection.Connected()) << start;
        EXPECT_EQ(server->Wait(kDeadline, SIGTERM), 0) << server->Log();
    }
}

// Hostile bodies one after another: each refused before it is parsed or kept.
TEST_F(BackendProcessTest, BodiesBeyondTheLimitOrNestedBeyondTheDepthLeaveTheServerSmall) {
    const int port = FreePort();
    auto server = Server(DataPath() / "server", port);
    const std::string huge(std::size_t{2} << 20, '[');
    const std::string deep(1000000, '[');
    for (int round = 0; round < 10; ++round) {
        RawConnection connection(port);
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
