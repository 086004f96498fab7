#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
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

#include "BootedGameFixture.h"
#include "GameProcess.h"
#include "VirtualDisplay.h"

namespace {

using apptest::FirstLineOf;
using apptest::kBootDeadline;
using apptest::kQuitDeadline;
using apptest::kWordDeadline;
using apptest::kXdotool;
using ::testing::HasSubstr;

// The ringword executable as a player starts it, in a window on `display`, over the embedded backend, with a
// data folder of its own; its log (shown on standard error by --verbose) is read as it is written.
class GamePlayer : public apptest::GameProcess {
public:
    GamePlayer(const std::string& display, const std::string& dataFolder) {
        Spawn(RINGWORD_EXECUTABLE, {"--verbose"}, apptest::GameEnvironment({"DISPLAY=" + display, "RINGWORD_DATA=" + dataFolder}));
    }

    const std::string& log() const { return output(); }
    int Terminate(std::chrono::seconds deadline) { return EndWith(SIGTERM, deadline); }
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
        window_ = FirstLineOf(XdotoolCommand("search --sync --name '^ringword$'"));
        ASSERT_FALSE(window_.empty()) << "the game's window is on the display";
        ASSERT_TRUE(PlayFromTheMainMenu()) << game_->log();
        const std::optional<std::string> ring = game_->LineWith("ring orbs:", kBootDeadline);
        ASSERT_TRUE(ring.has_value()) << game_->log();
        ring_ = OrbsOf(*ring);
    }
    void TearDown() override {
        game_.reset();
        std::filesystem::remove_all(dataFolder_);
    }

    std::string XdotoolCommand(const std::string& arguments) const {
        return "DISPLAY=" + display_.name() + " " + kXdotool + " " + arguments;
    }
    int Xdotool(const std::string& arguments) const { return std::system(XdotoolCommand(arguments).c_str()); }
    bool TypeUntilTaken(const std::string& word);

    // A click on the main menu's Play once it shows, as the log places it ("main menu plays: 540,1500").
    bool PlayFromTheMainMenu() { return ClickWhereTheLogSays("main menu plays:", false); }
    // A click on the first row's play button once the task list shows, as the log places it ("task list
    // plays: lm1_1 870,1020 ...").
    bool PlayFromTheTaskList() { return ClickWhereTheLogSays("task list plays:", true); }
    bool ClickWhereTheLogSays(const std::string& line, bool named) {
        const std::optional<std::string> plays = game_->LineWith(line, kBootDeadline);
        if (!plays.has_value()) {
            return false;
        }
        std::istringstream fields(plays->substr(plays->find(':') + 1));
        std::string task;
        int x = 0;
        int y = 0;
        char comma = 0;
        if ((named && !(fields >> task)) || !(fields >> x >> comma >> y)) {
            return false;
        }
        const std::string at = std::to_string(x) + " " + std::to_string(y);
        return Xdotool("mousemove --window " + window_ + " -- " + at + " sleep 0.5 click 1 sleep 0.2") == 0;
    }

    // What a finished task paid shows on the reward screen before the list, a page at a time, as the log says
    // ("reward screen waits for a tap: coins 100"): a click anywhere collects the page, until the screen is done
    // or the list is back.
    void CollectTheRewards() {
        std::size_t from = game_->log().size();
        for (int round = 0; round < 40; ++round) {
            game_->ReadFor(std::chrono::milliseconds(500));
            const std::string& log = game_->log();
            if (log.find("reward screen done", from) != std::string::npos ||
                log.find("task list plays:", from) != std::string::npos) {
                return;
            }
            if (const std::size_t waits = log.find("reward screen waits for a tap:", from); waits != std::string::npos) {
                from = waits + 1;
                Xdotool(MoveTo(ring_.front()) + " sleep 0.2 click 1 sleep 0.2");
            }
        }
    }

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

// A word typed and entered until the game takes it: typed again while no level is on screen yet.
bool WindowedGameTest::TypeUntilTaken(const std::string& word) {
    for (int attempt = 0; attempt < 40; ++attempt) {
        // "type" takes every argument after it as text: the Enter key is a command of its own.
        if (Xdotool("type --delay 30 " + word) != 0 || Xdotool("key Return") != 0) {
            return false;
        }
        if (const auto answer = game_->LineWith("word " + word + ": ", std::chrono::seconds(5))) {
            return answer->find(": found") != std::string::npos || answer->find(": bonus word") != std::string::npos;
        }
    }
    return false;
}

// A new player types the words of the first three levels (the second asks for a shuffle first), each level
// says it was won before the next opens, and the game quits cleanly.
TEST_F(WindowedGameTest, ThreeLevelsWithAShuffleAndACleanQuit) {
    const std::vector<std::vector<std::string>> levels = apptest::FirstLevelsWords(3);
    ASSERT_EQ(levels.size(), 3u);
    ASSERT_EQ(Xdotool(MoveTo(ring_.front()) + " sleep 0.5"), 0);
    for (std::size_t level = 0; level < levels.size(); ++level) {
        for (const std::string& word : levels[level]) {
            ASSERT_TRUE(TypeUntilTaken(word)) << word << "\n" << game_->log();
        }
        EXPECT_TRUE(game_->LineWith("Level " + std::to_string(level + 1) + " (", kWordDeadline).has_value())
            << game_->log();
        if (level + 1 == levels.size()) {
            break;
        }
        if (level == 0) {
            // The first level's end teaches the task's bar in two steps: a click on each step's OK, where the
            // log places it, the second once the tiles have flown and the step has come.
            ASSERT_TRUE(ClickWhereTheLogSays("level-won tutorial:", false)) << game_->log();
            ASSERT_EQ(Xdotool("sleep 3"), 0);
            ASSERT_TRUE(ClickWhereTheLogSays("level-won tutorial:", false)) << game_->log();
        }
        CollectTheRewards();
        ASSERT_TRUE(PlayFromTheMainMenu()) << game_->log();
        if (level + 1 == 2) {
            // The first task is done: Play opens the task list, whose row leads into the next task's level, where
            // the hint that task paid is taught first: its dialog's button lets the ring go.
            ASSERT_TRUE(PlayFromTheTaskList()) << game_->log();
            ASSERT_TRUE(game_->LineWith("ring orbs:", kWordDeadline).has_value()) << game_->log();
            ASSERT_TRUE(ClickWhereTheLogSays("tutorial button:", false)) << game_->log();
            ASSERT_TRUE(game_->LineWith("input let go by: hint tutorial", kWordDeadline).has_value()) << game_->log();
        }
        if (level + 1 == 1) {
            // The tutorial comes once the shuffle button has slid in, before the ring's orbs are placed; the log
            // says so before a word meets it. The space bar presses Shuffle, as the tutorial asks, and the log
            // says when the ring is free again.
            ASSERT_TRUE(game_->LineWith("holding input: shuffle tutorial, waits for a press on Shuffle", kWordDeadline)
                            .has_value())
                << game_->log();
            ASSERT_EQ(Xdotool("key space"), 0);
            ASSERT_TRUE(game_->LineWith("input let go by: shuffle tutorial", kWordDeadline).has_value()) << game_->log();
        } else if (level + 1 != 2) {
            ASSERT_TRUE(game_->LineWith("ring orbs:", kWordDeadline).has_value()) << game_->log();
        }
    }
    ExpectCleanEndOnSigterm();
}

TEST_F(WindowedGameTest, AWordTypedAndEnteredIsTracedOverTheRingAndMade) {
    ASSERT_EQ(Xdotool(MoveTo(ring_.front()) + " sleep 0.5 type --delay 50 eatx"), 0);
    ASSERT_EQ(Xdotool("key --delay 50 BackSpace s Return"), 0);

    EXPECT_TRUE(game_->LineWith("word eats: found", kWordDeadline).has_value()) << game_->log();
    ExpectCleanEndOnSigterm();
}

}  // namespace
