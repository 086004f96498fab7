/*
 * Plays levels of the booted game to their end and checks what follows from it: the next level
 * opening, the progress counter, the line about the last win and the analytics events. The tests
 * get a level from RunUntilALevelPlays and either trace its words or end it directly. Those that
 * go on to a second level pass the played one back to the same helper, so that it is not taken for
 * the next. The last test leaves the task list without playing and checks that the main menu still
 * leads to a level.
 */
#include "LevelRounds.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "BootedGameFixture.h"
#include "Data/Config/LevelData.h"
#include "Data/Journey/FinishLevelResult.h"
#include "Data/Player/ProgressData.h"
#include "Platform/Analytics/Analytics.h"
#include "Platform/UI/Button.h"
#include "Progression/TaskListManager.h"
#include "UI/MainMenu.h"
#include "UI/UIController.h"

namespace {

using LevelRoundsTest = apptest::BootedGameTest;

TEST_F(LevelRoundsTest, TheMainMenusPlayOpensTheActiveTasksLevelAndItsEndLeadsToTheNextOne) {
    PointerDriver::EnsureEventSystem();
    LevelManager* level = RunUntilALevelPlays();
    ASSERT_NE(level, nullptr);
    const auto task = ActiveTask();
    ASSERT_NE(task, nullptr);
    // Looked up before the level is played, because winning moves the task on to its next level;
    // the lookup is made again further down for the level that follows.
    const auto expected = task->FindCurrentLevelData();
    ASSERT_NE(expected, nullptr);
    EXPECT_EQ(level->CurrentLevel()->id, expected->id);
    EXPECT_EQ(LevelManager::CurrentTask(), task);
    const std::int32_t levelsBefore = UserData::Instance().Progress->levelCounter();
    EXPECT_EQ(LevelRounds::LastWon(), "");

    const std::vector<std::string> words = level->CurrentMission()->GetAllWordsInPuzzle();
    ASSERT_FALSE(words.empty());
    for (const std::string& word : words) {
        Trace(word);
        EXPECT_TRUE(level->CurrentMission()->HasMadeWord(word)) << word;
    }
    // Tracing the last word is what ends the level, so no separate call finishes it here.
    EXPECT_FALSE(level->IsLevelPlaying());
    LevelManager* next = RunUntilALevelPlays(engine::Ref<LevelManager>(level));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(UserData::Instance().Progress->levelCounter(), levelsBefore + 1);
    const auto nextExpected = ActiveTask()->FindCurrentLevelData();
    ASSERT_NE(nextExpected, nullptr);
    EXPECT_EQ(next->CurrentLevel()->id, nextExpected->id);
    // The level's number counts from one: with a counter of 0 before the win, the line starts with
    // "Level 1 (". Just the start is compared, as the amount won follows the plus sign.
    EXPECT_TRUE(LevelRounds::LastWon().starts_with("Level " + std::to_string(levelsBefore + 1) + " (" + expected->id +
                                                   ") won: +"))
        << LevelRounds::LastWon();
    // The new level's mission starts with nothing made, so the first level's word must not count
    // in it.
    EXPECT_FALSE(next->CurrentMission()->HasMadeWord(words.front()));
}

// The product-analytics service hears of each level: its start, its end and its score.
TEST_F(LevelRoundsTest, AWonLevelReportsItsStartEndAndScore) {
    LevelManager* level = RunUntilALevelPlays();
    ASSERT_NE(level, nullptr);
    // The level's and the task's ids are copied before any word is traced, since the win may
    // change what is current.
    const std::string id = level->CurrentLevel()->id;
    const std::string task = LevelManager::CurrentTask()->id;
    for (const std::string& word : level->CurrentMission()->GetAllWordsInPuzzle()) {
        Trace(word);
    }
    ASSERT_NE(level->LastResult(), nullptr);
    std::vector<std::string> reported;
    for (const auto& event : sdk::analytics::LoggedEvents()) {
        if (event.service != sdk::analytics::Service::ProductAnalytics) {
            continue;
        }
        // Gives the parameter as JSON text, or "-" when the event does not carry it. Strings keep
        // their quotes, so the text "true" and a bare number stay distinguishable.
        const auto text = [&event](const char* key) {
            const auto found = event.parameters.find(key);
            return found == event.parameters.end() ? std::string("-")
                                                   : sdk::analytics::ToJsonValue(found->second).dump();
        };
        if (event.name == "level_start" || event.name == "level_end" || event.name == "post_score") {
            reported.push_back(event.name + " " + text("level_name") + text("success") + text("character") +
                               text("level") + text("score"));
        }
    }
    const std::string score = std::to_string(level->LastResult()->FinalScoreTotal());
    // Each entry lists level_name, success, character, level and score in that order. A start
    // carries just the first, hence four dashes after the id; a score event lacks the first two,
    // hence two dashes before the task. Comparing the whole list also fixes the order of the
    // events and fails on a repeated one.
    EXPECT_EQ(reported, (std::vector<std::string>{
                            "level_start \"" + id + "\"----",
                            "level_end \"" + id + "\"\"true\"---",
                            "post_score --\"" + task + "\"\"" + id + "\"" + score}));
}

// The ring takes words a little before the scene's load hands the level over: a player quick enough wins it in
// that moment (here the level ends as its last word would end it, at its first frame of play), and the level
// still says it was won and the next one opens.
TEST_F(LevelRoundsTest, ALevelWonBeforeItsLoadHandsItOverStillOpensTheNext) {
    PointerDriver::EnsureEventSystem();
    LevelManager* level = nullptr;
    // The loop stops at the first frame in which the level plays, which is the moment this test is
    // about. The limit of 3600 frames turns a boot that never gets there into a failed assertion
    // instead of an endless run.
    for (int frame = 0; frame < 3600 && level == nullptr; ++frame) {
        Frames(1);
        apptest::PressTheMainMenusPlay();
        LevelManager* now = LevelManager::Instance();
        level = now != nullptr && now->IsLevelPlaying() ? now : nullptr;
    }
    ASSERT_NE(level, nullptr);
    // Taken before the level ends, so that the wait below can tell the played level from the one
    // that follows.
    const engine::Ref<LevelManager> played(level);
    level->MissionDone(0);
    EXPECT_NE(RunUntilALevelPlays(played), nullptr);
    EXPECT_TRUE(LevelRounds::LastWon().starts_with("Level 1 (")) << LevelRounds::LastWon();
}

// The main menu is behind the task list: the player who closes the list is back on it, and its Play opens
// the active task's level.
TEST_F(LevelRoundsTest, ClosingTheTaskListLeavesThePlayerOnTheMainMenu) {
    PointerDriver::EnsureEventSystem();
    UIController* hub = nullptr;
    // Play is not pressed in this loop, unlike the one above, because a level must not open before
    // the list is tried. MainMenu is tested before IsShown is called on it, as the controller can
    // exist before its menu is set.
    for (int frame = 0; frame < 3600 && hub == nullptr; ++frame) {
        Frames(1);
        UIController* now = UIController::Instance();
        hub = now != nullptr && now->MainMenu && now->MainMenu->IsShown() ? now : nullptr;
    }
    ASSERT_NE(hub, nullptr);
    hub->OnTasksButtonClicked();
    TaskListManager* list = hub->TaskList.Get();
    ASSERT_TRUE(list != nullptr && list->IsOpen());
    // Frames run after opening and again after closing, so that the list has settled before the
    // next step looks at it.
    Frames(30);
    ui::Click(*list->m_CloseButton);
    Frames(30);
    EXPECT_FALSE(list->IsOpen());
    EXPECT_TRUE(hub->MainMenu->IsShown());
    EXPECT_EQ(LevelManager::Instance(), nullptr) << "closing the list opens no level";
    LevelManager* level = RunUntilALevelPlays();
    ASSERT_NE(level, nullptr) << "the main menu's Play opens it";
    EXPECT_EQ(level->CurrentLevel()->id, ActiveTask()->FindCurrentLevelData()->id);
}

}  // namespace
