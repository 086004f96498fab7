#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "VirtualDisplay.h"

namespace {

using apptest::FirstLineOf;
using apptest::kXdotool;
using ::testing::HasSubstr;

// Deadlines for what the game does in real time, far beyond what it needs (a sanitizer build on a busy
// machine included).
constexpr std::chrono::seconds kBootDeadline{180};
constexpr std::chrono::seconds kWordDeadline{60};
constexpr std::chrono::seconds kQuitDeadline{60};

// The environment of this process with `set` put in ("NAME=value" each), replacing what had those names.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& set) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view variable(*entry);
        const bool replaced = std::any_of(set.begin(), set.end(), [variable](const std::string& ours) {
            return variable.substr(0, variable.find('=') + 1) == ours.substr(0, ours.find('=') + 1);
        });
        if (!replaced) {
            environment.emplace_back(variable);
        }
    }
    environment.insert(environment.end(), set.begin(), set.end());
    return environment;
}

// The ringword executable as a player starts it, in a window on `display`, over the embedded backend, with a
// data folder of its own; its log (standard output and error) is read as it is written.
class GamePlayer {
public:
    GamePlayer(const std::string& display, const std::string& dataFolder) {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) {
            return;
        }
        const char* asan = std::getenv("ASAN_OPTIONS");
        // The display's own libraries keep allocations to the end of the process, which a sanitizer build's
        // leak check would report as the game's.
        const std::vector<std::string> environment = EnvironmentWith(
            {"DISPLAY=" + display, "RINGWORD_DATA=" + dataFolder, "RINGWORD_BACKEND=",
             "ASAN_OPTIONS=" + std::string(asan != nullptr ? asan : "") + ":detect_leaks=0"});
        std::vector<char*> pointers;
        for (const std::string& variable : environment) {
            pointers.push_back(const_cast<char*>(variable.c_str()));
        }
        pointers.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
        const char* arguments[] = {RINGWORD_EXECUTABLE, nullptr};
        if (posix_spawn(&pid_, RINGWORD_EXECUTABLE, &actions, nullptr, const_cast<char**>(arguments),
                        pointers.data()) != 0) {
            pid_ = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        output_ = ends[0];
    }
    ~GamePlayer() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (output_ >= 0) {
            close(output_);
        }
    }
    GamePlayer(const GamePlayer&) = delete;
    GamePlayer& operator=(const GamePlayer&) = delete;

    bool started() const { return pid_ > 0; }
    const std::string& log() const { return log_; }

    // The first line not read before that holds `part`, once the game has written it; none when the game
    // ends or the deadline passes first.
    std::optional<std::string> LineWith(std::string_view part, std::chrono::seconds deadline) {
        const auto until = std::chrono::steady_clock::now() + deadline;
        while (true) {
            for (std::size_t end = log_.find('\n', read_); end != std::string::npos; end = log_.find('\n', read_)) {
                std::string line = log_.substr(read_, end - read_);
                read_ = end + 1;
                if (line.find(part) != std::string::npos) {
                    return line;
                }
            }
            if (!ReadMore(until)) {
                return std::nullopt;
            }
        }
    }

    // Sends SIGTERM and reads the log to its end; the game's exit status, or -1 when it did not end by the
    // deadline or ended by a signal.
    int Terminate(std::chrono::seconds deadline) {
        kill(pid_, SIGTERM);
        const auto until = std::chrono::steady_clock::now() + deadline;
        while (ReadMore(until)) {
        }
        int status = 0;
        if (std::chrono::steady_clock::now() >= until || waitpid(pid_, &status, 0) != pid_) {
            return -1;
        }
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    // Waits for more of the log until `until`; false at its end or the deadline.
    bool ReadMore(std::chrono::steady_clock::time_point until) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        pollfd waiting{.fd = output_, .events = POLLIN, .revents = 0};
        if (left.count() <= 0 || poll(&waiting, 1, static_cast<int>(left.count())) <= 0) {
            return false;
        }
        char buffer[4096];
        const ssize_t count = read(output_, buffer, sizeof buffer);
        if (count <= 0) {
            return false;
        }
        log_.append(buffer, static_cast<std::size_t>(count));
        return true;
    }

    pid_t pid_ = -1;
    int output_ = -1;
    std::string log_;
    std::size_t read_ = 0;
};

struct Orb {
    char letter;
    int x;
    int y;
};

// The orbs of "ring orbs: S 540,1400 T 700,1300 ...".
std::vector<Orb> OrbsOf(const std::string& line) {
    std::istringstream fields(line.substr(line.find(':') + 1));
    std::vector<Orb> orbs;
    Orb orb{};
    char comma = 0;
    while (fields >> orb.letter >> orb.x >> comma >> orb.y) {
        orbs.push_back(orb);
    }
    return orbs;
}

// The orbs that spell `word` (upper case), each orb once; fewer when the ring cannot spell it.
std::vector<Orb> OrbsSpelling(std::vector<Orb> ring, const std::string& word) {
    std::vector<Orb> path;
    for (const char letter : word) {
        const auto orb = std::find_if(ring.begin(), ring.end(), [letter](const Orb& o) { return o.letter == letter; });
        if (orb == ring.end()) {
            break;
        }
        path.push_back(*orb);
        ring.erase(orb);
    }
    return path;
}

// A new player in the game's window on an X server of the test's own, at the first level of the sample
// journey (its ring is T S E A: the grid's words sate, eats, east and seat, and "sea" a bonus word), driven
// with real input events.
class WindowedGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        apptest::RequireXServer(display_);
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        dataFolder_ = std::filesystem::path(::testing::TempDir()) /
                      ("ringword-window-" + std::to_string(getpid()) + "-" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dataFolder_);
        game_.emplace(display_.name(), dataFolder_.string());
        ASSERT_TRUE(game_->started());
        const std::optional<std::string> ring = game_->LineWith("ring orbs:", kBootDeadline);
        ASSERT_TRUE(ring.has_value()) << game_->log();
        ring_ = OrbsOf(*ring);
        window_ = FirstLineOf(XdotoolCommand("search --name '^ringword$'"));
        ASSERT_FALSE(window_.empty()) << "the game's window is on the display";
    }
    void TearDown() override {
        game_.reset();
        std::filesystem::remove_all(dataFolder_);
    }

    std::string XdotoolCommand(const std::string& arguments) const {
        return "DISPLAY=" + display_.name() + " " + kXdotool + " " + arguments;
    }
    int Xdotool(const std::string& arguments) const { return std::system(XdotoolCommand(arguments).c_str()); }

    // "mousemove --window W -- x y": the pointer to an orb, in the window's pixels (the "--" lets a point left
    // of or above the window through).
    std::string MoveTo(const Orb& orb) const {
        return "mousemove --window " + window_ + " -- " + std::to_string(orb.x) + " " + std::to_string(orb.y);
    }

    // The game's quit on SIGTERM: it ends by itself, with exit code 0.
    void ExpectCleanEndOnSigterm() {
        EXPECT_EQ(game_->Terminate(kQuitDeadline), 0) << game_->log();
        EXPECT_THAT(game_->log(), HasSubstr("SIGTERM: quitting"));
    }

    apptest::VirtualDisplay display_;
    std::filesystem::path dataFolder_;
    std::optional<GamePlayer> game_;
    std::vector<Orb> ring_;
    std::string window_;
};

// The button goes down on the first orb, the pointer is dragged over the others a moment apart (a frame sees
// each one) and the button comes up on the last; the pause after entering the window lets it take the focus,
// as a window takes no click at the moment it gets it. The held button keeps the pointer's events coming to
// the window even where an orb lies beyond its edge.
TEST_F(WindowedGameTest, AWordTracedWithTheMouseIsMade) {
    const std::vector<Orb> path = OrbsSpelling(ring_, "ATE");
    ASSERT_EQ(path.size(), 3u) << game_->log();
    std::string drag = MoveTo(path.front()) + " sleep 0.5 mousedown 1 sleep 0.2";
    for (std::size_t orb = 1; orb < path.size(); ++orb) {
        drag += " " + MoveTo(path[orb]) + " sleep 0.2";
    }
    ASSERT_EQ(Xdotool(drag + " mouseup 1"), 0) << game_->log();

    EXPECT_TRUE(game_->LineWith("word ate: bonus word", kWordDeadline).has_value()) << game_->log();
    ExpectCleanEndOnSigterm();
}

TEST_F(WindowedGameTest, AWordTypedAndEnteredIsTracedOverTheRingAndMade) {
    ASSERT_EQ(Xdotool(MoveTo(ring_.front()) + " sleep 0.5 type --delay 50 eatx"), 0);
    ASSERT_EQ(Xdotool("key --delay 50 BackSpace s Return"), 0);

    EXPECT_TRUE(game_->LineWith("word eats: puzzle word", kWordDeadline).has_value()) << game_->log();
    ExpectCleanEndOnSigterm();
}

}  // namespace
