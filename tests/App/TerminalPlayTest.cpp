#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "BootedGameFixture.h"
#include "GameProcess.h"
#include "Platform/Backend/LocalBackend.h"
#include "TerminalClient.h"

namespace {

using apptest::kBootDeadline;
using apptest::kQuitDeadline;
using ::testing::HasSubstr;
using ::testing::Not;

// The ringword executable in a pseudo-terminal of its own, as a person starts it in a terminal window: what it
// prints is read from the terminal's other side and what the person types is written there, echoed and given
// to the game a line at a time.
class TerminalPlayer : public apptest::GameProcess {
public:
    TerminalPlayer(const std::string& dataFolder, std::vector<std::string> options) {
        std::vector<std::string> environment =
            apptest::GameEnvironment({"RINGWORD_DATA=" + dataFolder, "TERM=xterm", "DISPLAY=", "WAYLAND_DISPLAY="});
        std::vector<char*> pointers = apptest::PointersInto(environment);
        options.insert(options.begin(), {RINGWORD_EXECUTABLE, "--text"});
        std::vector<char*> arguments = apptest::PointersInto(options);
        int terminal = -1;
        pid_ = forkpty(&terminal, nullptr, nullptr, nullptr);
        if (pid_ == 0) {
            execve(RINGWORD_EXECUTABLE, arguments.data(), pointers.data());
            _exit(127);
        }
        output_ = terminal;
    }

    void Type(const std::string& line) {
        const std::string typed = line + "\n";
        EXPECT_EQ(write(output_, typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));
    }
};

class TerminalPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        dataFolder_ = std::filesystem::path(::testing::TempDir()) / ("ringword-terminal-" + std::to_string(getpid()));
        std::filesystem::remove_all(dataFolder_);
    }
    // The game in the terminal, given the options after "--text".
    void Start(std::vector<std::string> options = {}) {
        game_.emplace((dataFolder_ / "game").string(), std::move(options));
        ASSERT_TRUE(game_->started());
    }
    void TearDown() override {
        game_.reset();
        std::filesystem::remove_all(dataFolder_);
    }

    // The word typed until the game answers that it took it, the way a person would go on: while no level is
    // on screen yet the word is typed again a moment later, and while the shuffle tutorial holds the ring the
    // number of the Shuffle button listed on the screen is typed first (the OK of the hint tutorial's dialog while
    // that holds it).
    std::optional<std::string> TypeUntilTaken(const std::string& word) {
        for (int attempt = 0; attempt < 60; ++attempt) {
            game_->Type(word);
            const std::optional<std::string> answer = AnswerTo(word);
            if (answer.has_value() && (answer->find(word + ": found") != std::string::npos ||
                                       answer->find(word + ": bonus word") != std::string::npos)) {
                return answer;
            }
            if (answer.has_value() && answer->find("input held by: shuffle tutorial") != std::string::npos) {
                game_->Type(ButtonNumber("Shuffle"));
                shuffled_ = true;
            }
            if (answer.has_value() && answer->find("input held by: hint tutorial") != std::string::npos) {
                game_->Type(ButtonNumber("OK"));
                taughtTheHint_ = true;
            }
            game_->ReadFor(std::chrono::milliseconds(700));
        }
        return std::nullopt;
    }

    // The game's line about the word: its answer, why it was ignored, or why it could not be traced; not the
    // terminal's echo of it.
    std::optional<std::string> AnswerTo(const std::string& word) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < until) {
            std::optional<std::string> line = game_->LineWith(word, std::chrono::seconds(30));
            if (!line.has_value()) {
                return std::nullopt;
            }
            if (line->find(word + ":") != std::string::npos || line->find("?") != std::string::npos) {
                return line;
            }
        }
        return std::nullopt;
    }

    // The task list's play button once it takes a tap: "[3] Play", not the "[-] Play" of a list still revealing
    // its rows.
    std::optional<std::string> PressablePlay() {
        while (true) {
            std::optional<std::string> line = game_->LineWith("] Play", kBootDeadline);
            if (!line.has_value() || line->find("[-]") == std::string::npos) {
                return line;
            }
        }
    }

    // What a finished task paid shows on the reward screen before the list: the player taps Collect on each
    // page until the list is back. The screen listed last (after the prompt before it) tells which shows.
    void CollectTheRewards() {
        const std::string prompt = "type a word, [n] for a button";
        for (int round = 0; round < 40; ++round) {
            game_->ReadFor(std::chrono::milliseconds(500));
            const std::string& shown = game_->output();
            const std::size_t last = shown.rfind(prompt);
            const std::size_t before = last == std::string::npos || last == 0 ? last : shown.rfind(prompt, last - 1);
            const std::string screen = before == std::string::npos ? shown : shown.substr(before, last - before);
            if (screen.find("] Play") != std::string::npos) {
                return;
            }
            if (screen.find("] Collect") != std::string::npos) {
                game_->Type(ButtonNumber("Collect"));
                game_->ReadFor(std::chrono::milliseconds(1000));
            }
            // The first level's end teaches the task's bar: each step's OK.
            if (screen.find("] OK") != std::string::npos) {
                game_->Type(ButtonNumber("OK"));
                game_->ReadFor(std::chrono::milliseconds(1000));
            }
        }
    }

    // "3" of the last "[3] Shuffle" the screen listed.
    std::string ButtonNumber(const std::string& name) const {
        const std::string& shown = game_->output();
        const std::size_t label = shown.rfind("] " + name);
        const std::size_t open = label == std::string::npos ? label : shown.rfind('[', label);
        return open == std::string::npos ? std::string("1") : shown.substr(open + 1, label - open - 1);
    }

    std::filesystem::path dataFolder_;
    std::optional<TerminalPlayer> game_;
    bool shuffled_ = false;
    bool taughtTheHint_ = false;
};

// A new player in a real terminal: the screen shows the journey line, the top bar, the grid, the ring's letters without
// numbers and the help, the log stays off the screen, every word gets its answer line, the second level's
// tutorial says what it waits for and lets go after a press of Shuffle, each level says it was won, and quit
// ends the game cleanly after three levels.
TEST_F(TerminalPlayTest, ThreeLevelsWithAShuffleAndACleanQuit) {
    Start();
    const std::vector<std::vector<std::string>> levels = apptest::FirstLevelsWords(3);
    ASSERT_EQ(levels.size(), 3u);
    for (std::size_t level = 0; level < levels.size(); ++level) {
        // The main menu comes first (once what a finished task paid is collected): its Play opens the level; once
        // the first task is done the task list opens by itself there, and its row's Play opens the next task's.
        CollectTheRewards();
        if (level == 2) {
            ASSERT_TRUE(game_->LineWith("Load the cargo", kBootDeadline).has_value()) << game_->output();
        }
        ASSERT_TRUE(PressablePlay().has_value()) << game_->output();
        game_->Type(ButtonNumber("Play"));
        ASSERT_TRUE(game_->LineWith("ring ", kBootDeadline).has_value()) << game_->output();
        if (level == 1) {
            // The tutorial comes once the shuffle button has slid in; a player who reads the screen meets it.
            ASSERT_TRUE(game_->LineWith("Waits for a press on Shuffle", apptest::kWordDeadline).has_value())
                << game_->output();
        }
        for (const std::string& word : levels[level]) {
            ASSERT_TRUE(TypeUntilTaken(word).has_value()) << word << "\n" << game_->output();
        }
        ASSERT_TRUE(game_->LineWith("Level " + std::to_string(level + 1) + " (", apptest::kWordDeadline).has_value())
            << game_->output();
    }
    EXPECT_TRUE(shuffled_) << "the second level's tutorial asked for the shuffle button";
    EXPECT_TRUE(taughtTheHint_) << "the third level teaches the hint the first task paid";
    game_->Type("quit");
    EXPECT_EQ(game_->EndWith(0, kQuitDeadline), 0) << game_->output();

    const std::string& shown = game_->output();
    EXPECT_THAT(shown, HasSubstr("Level 1 · at lm1"));
    EXPECT_THAT(shown, HasSubstr("[1] Settings · [2] XP level 1, 0 XP · coins 0 · diamonds 0"));
    EXPECT_THAT(shown, HasSubstr("Shuffle tutorial\r\nWaits for a press on Shuffle\r\n"));
    EXPECT_THAT(shown, HasSubstr(TerminalClient::kHelpLine));
    EXPECT_THAT(shown, HasSubstr("Well done!"));
    EXPECT_THAT(shown, Not(HasSubstr("ring 1:")));
    EXPECT_THAT(shown, Not(HasSubstr("app_launch"))) << "the log goes to its file";
    EXPECT_THAT(shown, Not(HasSubstr("error:")));
}

// The game over HTTP against ringword-backend as it starts with its own content folder: the journey starts from
// the title data the server serves, and the won level is in the server's store once the game has quit.
TEST_F(TerminalPlayTest, AFirstLevelPlayedAgainstTheBackendServerIsKeptInItsStore) {
    const std::filesystem::path serverData = dataFolder_ / "server";
    apptest::Program server(RINGWORD_BACKEND_EXECUTABLE, {"--port", "0"}, {"RINGWORD_DATA=" + serverData.string()});
    const std::optional<std::string> listening = server.LineWith("listening on http://", kBootDeadline);
    ASSERT_TRUE(listening.has_value()) << server.Log();
    Start({"--backend", listening->substr(listening->find("http://"))});
    ASSERT_TRUE(PressablePlay().has_value()) << game_->output();
    game_->Type(ButtonNumber("Play"));
    ASSERT_TRUE(game_->LineWith("ring ", kBootDeadline).has_value()) << game_->output();
    const std::vector<std::vector<std::string>> levels = apptest::FirstLevelsWords(1);
    ASSERT_EQ(levels.size(), 1u);
    for (const std::string& word : levels[0]) {
        ASSERT_TRUE(TypeUntilTaken(word).has_value()) << word << "\n" << game_->output();
    }
    ASSERT_TRUE(game_->LineWith("Level 1 (", apptest::kWordDeadline).has_value()) << game_->output();
    game_->Type("quit");
    EXPECT_EQ(game_->EndWith(0, kQuitDeadline), 0) << game_->output();
    ASSERT_EQ(server.Wait(kQuitDeadline, SIGTERM), 0) << server.Log();

    std::ifstream logFile(dataFolder_ / "game" / "ringword.log");
    const std::string log((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
    EXPECT_THAT(log, Not(HasSubstr("did not serve")));
    constexpr std::string_view kSignedIn = "playfab_login_success:";
    const std::size_t signedIn = log.find(kSignedIn);
    ASSERT_NE(signedIn, std::string::npos) << log;
    const std::string player = log.substr(signedIn + kSignedIn.size(), 32);
    sdk::playfab::LocalBackend store(serverData / "backend" / "ringword.sqlite");
    EXPECT_THAT(store.Sections(player)["progress"], HasSubstr("\"levelCounter\":1"));
    EXPECT_GT(store.Balance(player, "CO"), 0);
}

}  // namespace
