#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "SpawnedProcess.h"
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

// The ringword executable as a player starts it, in a window on `display`, over the embedded backend, with a
// data folder of its own; its log (standard output and error) is read as it is written.
class GamePlayer : public apptest::SpawnedProcess {
public:
    GamePlayer(const std::string& display, const std::string& dataFolder)
        : SpawnedProcess(RINGWORD_EXECUTABLE, {}, Environment(display, dataFolder)) {}

    bool started() const { return Pid() > 0; }
    const std::string& log() const { return Log(); }
    // Sends SIGTERM and reads the log to its end; the game's exit status, or -1 when it did not end by the
    // deadline or ended by a signal.
    int Terminate(std::chrono::seconds deadline) { return Wait(deadline, SIGTERM); }

private:
    // The display's own libraries keep allocations to the end of the process, which a sanitizer build's
    // leak check would report as the game's.
    static std::vector<std::string> Environment(const std::string& display, const std::string& dataFolder) {
        const char* asan = std::getenv("ASAN_OPTIONS");
        return {"DISPLAY=" + display, "RINGWORD_DATA=" + dataFolder, "RINGWORD_BACKEND=",
                "ASAN_OPTIONS=" + std::string(asan != nullptr ? asan : "") + ":detect_leaks=0"};
    }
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
