#include "TerminalClient.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <regex>
#include <string>
#include <vector>

#include "BootedGameFixture.h"
#include "Data/Player/ProgressData.h"
#include "FrontEndFixture.h"
#include "LevelText.h"
#include "GameLoop.h"
#include "Platform/Engine/Clipboard.h"
#include "Platform/Engine/Application.h"
#include "Gameplay/Words/WordManager.h"
#include "RingWord.h"
#include "UI/MainMenu.h"
#include "UI/UIController.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class TerminalClientTest : public apptest::FrontEndTest {
protected:
    // Feeds `typed` as the standard input would, then its end (unless `keepOpen`); runs at most 100 frames and
    // returns how many ran.
    int Play(const std::string& typed, bool keepOpen = false) {
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        EXPECT_EQ(write(ends[1], typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));
        if (!keepOpen) {
            close(ends[1]);
        }
        TerminalClient client(ends[0], transcript_);
        const int frames = GameLoop::Run({.frames = 100, .pacer = nullptr, .host = &client});
        close(ends[0]);
        if (keepOpen) {
            close(ends[1]);
        }
        return frames;
    }
};

TEST_F(TerminalClientTest, ShowsTheScreenAndANumberPressesThatButtonThroughThePointer) {
    const int frames = Play("1\n1\nquit\n");
    EXPECT_EQ(clicks_, 2);
    EXPECT_LT(frames, 100);
    const std::string shown = Transcript();
    EXPECT_THAT(shown,
                HasSubstr("Meadowvale\n[1] Play\n[-] Locked\n" + std::string(TerminalClient::kHelpLine) + "\n> "));
}

// What a button puts on the clipboard (the profile's backend id) is told as a line of its own.
TEST_F(TerminalClientTest, WhatTheGameCopiesIsToldInALine) {
    play_->onClick().AddListener([] { engine::Clipboard::SetText("5EED1D"); });
    Play("1\nquit\n");
    EXPECT_THAT(Transcript(), HasSubstr("copied to the clipboard: 5EED1D\n> "));
}

TEST_F(TerminalClientTest, AnUnknownCommandIsAnsweredAndTheEndOfInputQuits) {
    const int frames = Play("7\nhello\ntype SPRING\nhelp\n");
    EXPECT_EQ(clicks_, 0);
    EXPECT_LT(frames, 100);
    EXPECT_THAT(Transcript(), HasSubstr("? no button [7]: " + std::string(TerminalClient::kHelpLine)));
    EXPECT_THAT(Transcript(), HasSubstr("? no ring on screen to trace hello over"));
    EXPECT_THAT(Transcript(), HasSubstr("? no field on screen takes typing"));
    EXPECT_THAT(Transcript(), HasSubstr("  back   press the back key\n"));
}

// As while backend calls are still queued: the game refuses the first quits, and the player's quit stands
// until one is taken.
TEST_F(TerminalClientTest, AQuitTheGameRefusesIsAskedAgainUntilTaken) {
    int asked = 0;
    engine::Application::AddWantsToQuit([&asked] { return ++asked > 3; });
    EXPECT_LT(Play("quit\n", true), 100);
    EXPECT_EQ(asked, 4);
}

TEST_F(TerminalClientTest, WithoutInputTheGameGoesOnWithoutWaiting) {
    EXPECT_EQ(Play("", true), 100);
    EXPECT_EQ(clicks_, 0);
}

// The booted game in the terminal: the level's grid and ring are shown, and the words typed are traced over
// the ring until the level is won and the next one opens.
class TerminalLevelTest : public apptest::BootedGameTest {
protected:
    std::string Transcript() { return transcript_.Text(); }

    // The client fed `typed` on a standard input that stays open, over `frames` frames of `step` seconds.
    void Type(const std::string& typed, int frames, float step = kFrameStep) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        ASSERT_EQ(write(ends[1], typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));
        TerminalClient client(ends[0], transcript_.file());
        for (int frame = 0; frame < frames; ++frame) {
            client.BeforeFrame();
            Step(step);
            client.AfterFrame();
        }
        close(ends[0]);
        close(ends[1]);
    }

    // The level's words, a line each, as a player who knows them types them.
    static std::string LinesOfItsWords(const LevelManager& level) {
        std::string lines;
        for (const std::string& word : level.CurrentMission()->GetAllWordsInPuzzle()) {
            lines += word + "\n";
        }
        return lines;
    }

    apptest::MemoryTranscript transcript_;
};

TEST_F(TerminalLevelTest, TheGridAndTheRingAreShownAndTypedWordsPlayTheLevelToItsEnd) {
    LevelManager* level = RunUntilALevelPlays();
    ASSERT_NE(level, nullptr);
    const engine::Ref<LevelManager> played(level);
    const std::vector<std::string> words = level->CurrentMission()->GetAllWordsInPuzzle();
    ASSERT_GE(words.size(), 2u);
    const std::int32_t levelsBefore = UserData::Instance().Progress->levelCounter();

    std::string upperFirst = words.front();
    for (char& letter : upperFirst) {
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    }
    const std::string before = LevelText::Lines();
    Type("qqqqqq\n" + upperFirst + "\n", 60);
    EXPECT_TRUE(level->CurrentMission()->HasMadeWord(words.front())) << "a word is traced whatever its case";
    std::string shown = Transcript();
    EXPECT_THAT(shown, HasSubstr("? the ring's letters " + LevelText::RingLine().substr(5) + " cannot spell qqqqqq"));
    EXPECT_THAT(shown, HasSubstr("\n" + LevelText::RingLine() + "\n"));
    EXPECT_THAT(shown, HasSubstr("> " + words.front() + ": found\n"));
    const std::string after = LevelText::Lines();
    EXPECT_THAT(shown, HasSubstr(before));
    EXPECT_THAT(shown, HasSubstr(after));
    EXPECT_EQ(std::count(after.begin(), after.end(), '_') + static_cast<long>(words.front().size()),
              std::count(before.begin(), before.end(), '_'))
        << "the word's tiles show their letters";

    std::string rest;
    for (std::size_t i = 1; i < words.size(); ++i) {
        rest += words[i] + "\n";
    }
    Type(rest, 60 * static_cast<int>(words.size()));
    ASSERT_NE(RunUntilALevelPlays(played), nullptr);
    EXPECT_FALSE(played) << "the won level's scene made way for the next level";
    EXPECT_EQ(UserData::Instance().Progress->levelCounter(), levelsBefore + 1);
}

// A slow machine runs fewer and longer frames (a quarter of a second each at most): the level-won screen, with
// what the level earned, still holds still long enough on the screen to be printed before the main menu comes.
TEST_F(TerminalLevelTest, OnASlowMachineTheWonLevelIsPrintedBeforeTheMainMenuComes) {
    LevelManager* first = RunUntilALevelPlays();
    ASSERT_NE(first, nullptr);
    Type(LinesOfItsWords(*first), 200, 0.25f);
    // The first level's end teaches the task's bar in two steps, each closed by its OK.
    for (int taught = 0; taught < 2; ++taught) {
        for (int frame = 0; frame < 40 && apptest::LevelWonTutorialWaitingForATap() == nullptr; ++frame) {
            Step(0.25f);
        }
        ASSERT_NE(apptest::LevelWonTutorialWaitingForATap(), nullptr) << Transcript();
        ui::Click(*apptest::LevelWonTutorialWaitingForATap());
    }
    Type("", 200, 0.25f);
    const std::string shown = Transcript();
    EXPECT_THAT(shown, HasSubstr("Well done!"));
    EXPECT_THAT(shown, HasSubstr("Level 1 (intro_01) won: +16 progress"));
    EXPECT_LT(shown.find("Well done!"), shown.rfind("] Play")) << "the main menu came after the level-won screen";
}

// Back on the main menu after a won level: the level kept under it lists no grid, and the top bar's XP counts
// what the level paid, as the card said.
TEST_F(TerminalLevelTest, BackOnTheMainMenuTheWonLevelsGridGoesAndItsXPCounts) {
    LevelManager* first = RunUntilALevelPlays();
    ASSERT_NE(first, nullptr);
    std::string upperFirst = first->CurrentMission()->GetAllWordsInPuzzle().front();
    std::transform(upperFirst.begin(), upperFirst.end(), upperFirst.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    Type(LinesOfItsWords(*first), 400);
    // The first level's end teaches the task's bar; the player presses its OK, and the main menu comes back.
    ASSERT_TRUE(apptest::RunUntilTheMenuShows(*this)) << Transcript();
    std::smatch paid;
    const std::string won = Transcript();
    ASSERT_TRUE(std::regex_search(won, paid, std::regex(R"(won: \+\d+ progress, \+([1-9]\d*) XP)"))) << won;
    const std::string counted = "XP level 1, " + paid[1].str() + " XP";
    // The arrival flies the level's XP into the top bar's counter, which counts up as it lands.
    std::string menu;
    for (int round = 0; round < 60 && menu.find(counted) == std::string::npos; ++round) {
        Type("\n", 10);
        const std::string shown = Transcript();
        menu = shown.substr(shown.rfind("] Play"));
    }
    EXPECT_THAT(menu, Not(HasSubstr(upperFirst)));
    EXPECT_THAT(menu, HasSubstr(counted));
}

// From the second level on the level shows its shuffle button: the terminal lists it with its label, and its
// number presses it.
TEST_F(TerminalLevelTest, TheLevelsButtonsAreListedWithTheirLabelsAndANumberPressesOne) {
    LevelManager* first = RunUntilALevelPlays();
    ASSERT_NE(first, nullptr);
    const engine::Ref<LevelManager> played(first);
    Type(LinesOfItsWords(*first), 400);
    ASSERT_NE(RunUntilALevelPlays(played), nullptr);
    const int shufflesBefore = WordManager::Instance()->m_ShuffleCount;

    Type("1\n", 10);
    EXPECT_THAT(Transcript(), HasSubstr("[1] Shuffle\n"));
    EXPECT_EQ(WordManager::Instance()->m_ShuffleCount, shufflesBefore + 1);
}

// "back" on the main menu asks whether to quit, listed with its answers; a second "back" closes the question.
TEST_F(TerminalLevelTest, BackOnTheMainMenuAsksToQuitAndASecondBackClosesTheQuestion) {
    for (int frame = 0; frame < 3600; ++frame) {
        Frames(1);
        const UIController* hub = UIController::Instance();
        if (hub != nullptr && hub->MainMenu && hub->MainMenu->IsShown() && !UIController::IsInputBlocked()) {
            break;
        }
    }
    Type("back\n", 20);
    EXPECT_THAT(Transcript(), HasSubstr("Quit the game?"));
    EXPECT_THAT(Transcript(), HasSubstr("] Yes"));
    ASSERT_TRUE(UIController::Instance()->m_ExitTab);
    Type("back\n", 20);
    EXPECT_FALSE(UIController::Instance()->m_ExitTab);
}

}  // namespace
