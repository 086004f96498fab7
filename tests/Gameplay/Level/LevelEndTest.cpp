/*
 * Wins the sample level and checks how it is settled: backend calls, the result object, the reset
 * of the task's state, the completion screen and the logged event. Settling happens in the same
 * step as the last word, while the screen appears only after time has moved on, so the tests check
 * results before and after advancing the host. The other tests vary one input each, such as a
 * tester switch, a locked feature or the reward config, and read the effect from the last event,
 * the last call or the returned rewards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/Config/ConfigValues.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/SoftCurrencyManager.h"
#include "Data/Journey/Conditions.h"
#include "Data/Journey/FinishLevelResult.h"
#include "Data/Journey/LevelState.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/UserData.h"
#include "Gameplay/Level/LevelEndFixture.h"
#include "Gameplay/LevelManager.h"
#include "Platform/Analytics/Analytics.h"
#include "PlayFab/PendingCloudCall.h"
#include "PlayFab/PlayFabManager.h"
#include "Progression/LevelWonScreen.h"
#include "UI/UIController.h"

namespace {


TEST_F(LevelEndTest, AWonLevelIsSettledAtOnceAndTheCompleteScreenFollowsItsEnd) {
    UIController& ui = *UIController::CreateInstance();
    const auto task = ActiveTask();
    // The distance is read before the win, because the win itself raises the total that the event
    // is compared with.
    const std::int32_t distanceBefore = UserData::Instance().Progress->totalDistance();
    LevelManager& level = WinActiveLevel();

    // No frame has been advanced since the last word, so everything up to the next advance is done
    // inside the call that made it.
    EXPECT_TRUE(level.IsLevelEnding());
    EXPECT_EQ(CallsOf("finishLevel"), 1);
    EXPECT_EQ(CallsOf("updateStatistics"), 1) << "the statistic \"levels\"";
    EXPECT_EQ(CallsOf("friendGame"), 0);
    EXPECT_FALSE(ui.ShowsLevelButtons());
    ASSERT_NE(level.LastResult(), nullptr);
    EXPECT_EQ(level.LastResult()->MissionType, MissionType::Crossword);
    ASSERT_TRUE(level.LastResult()->RewardsForPerfect.has_value());
    EXPECT_TRUE(level.LastResult()->RewardsForPerfect->empty());
    ASSERT_NE(task->levelState, nullptr);
    EXPECT_TRUE(task->levelState->levelId.empty()) << "a won level never resumes";
    EXPECT_TRUE(task->levelState->wordsMade.empty());
    EXPECT_EQ(LevelWonScreen::Instance(), nullptr) << "the screen waits for the end of the word feedback";

    host_.Advance(0.2f + 0.1f);
    EXPECT_TRUE(level.HasLevelEnded());
    ASSERT_NE(LevelWonScreen::Instance(), nullptr);
    ASSERT_EQ(LevelWonScreen::Instance()->ShownResults().size(), 1u);
    EXPECT_EQ(LevelWonScreen::Instance()->ShownResults()[0].how, LevelWonScreen::Shown::LevelComplete);
    EXPECT_EQ(LevelWonScreen::Instance()->ShownResults()[0].result, level.LastResult());

    const auto* played = LastEvent("level_played");
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(EventsNamed("level_played"), 1);
    const std::vector<std::string> keys = {
        "task_prev_progress", "words_created", "words_total_possible", "words_bonus", "words_wrong", "words_bad",
        "words_duplicate", "total_word_attempts", "hints_used", "level_coins_earned", "level_coins_spend",
        "level_gems", "distance", "total_distance", "variation", "level_duration", "duration"};
    // The parameters are walked in the order they were logged, so comparing the leading part of
    // the list checks the order of the keys as well as their presence. Keys that follow the listed
    // ones may vary.
    std::vector<std::string> sent;
    for (const auto& [key, value] : played->parameters) {
        sent.push_back(key);
    }
    // The level's own fields lead, in their order; the player's context follows them, then the puzzle's.
    ASSERT_GE(sent.size(), keys.size());
    EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.begin() + static_cast<std::ptrdiff_t>(keys.size())), keys);
    EXPECT_EQ(Number(*played, "words_created"), 4);
    EXPECT_EQ(Number(*played, "words_in_level"), 4);
    EXPECT_EQ(Number(*played, "total_word_attempts"), 4);
    // With 100 before the level and 4 earned in it, the total would have to read 104; a total that
    // left out the level or counted it twice would fail.
    EXPECT_EQ(Number(*played, "total_distance"), Number(*played, "distance") + distanceBefore)
        << "counted on top of the total from before the level";
    EXPECT_EQ(std::get<std::string>(played->parameters.at("letters")), "aest");
    EXPECT_EQ(std::get<std::string>(played->parameters.at("variation")), "Default");
}

TEST_F(LevelEndTest, EndingTwiceSettlesOnce) {
    LevelManager& level = WinActiveLevel();
    // The last word has already ended the mission, so this direct call is the second ending and
    // must change neither count.
    level.MissionDone(0);
    EXPECT_EQ(CallsOf("finishLevel"), 1);
    EXPECT_EQ(EventsNamed("level_played"), 1);
}

// The tester's switch makes the won level's progress the task's whole goal; off, the level earns its own.
TEST_F(LevelEndTest, TheInstantTaskSwitchMakesTheLevelCompleteItsTask) {
    const auto goal = std::dynamic_pointer_cast<TaskCurrentAmountCondition>(ActiveTask()->Task->goal);
    ASSERT_NE(goal, nullptr);
    // The switch has to be on before the level is won, since the distance is worked out while the
    // win is settled.
    UIController::SetInstantlyCompleteTask(true);
    WinActiveLevel();
    const auto* played = LastEvent("level_played");
    ASSERT_NE(played, nullptr);
    EXPECT_GE(Number(*played, "distance"), goal->amount);
}

// Each letter counts every time it occurs in a made word; a locked feature grants nothing.
TEST_F(LevelEndTest, LetterExperienceFollowsTheLettersOfTheWordsMade) {
    LevelManager& level = StartActiveLevel();
    for (const char* xp : {"t_xp", "s_xp", "e_xp", "a_xp"}) {
        UserData::Instance().SoftCurrency->Get(xp);
    }
    // The words come from a state built here and not from the task, so the expected amounts do not
    // depend on what was played.
    LevelState state;
    state.wordsMade = {std::make_shared<WordMadeAt>(), std::make_shared<WordMadeAt>()};
    state.wordsMade[0]->word = "seat";
    state.wordsMade[1]->word = "sees";
    EXPECT_TRUE(level.UpdateLetterXP(state).empty()) << "letter powers are locked";

    Unlock("default_letterPowers");
    const auto granted = level.UpdateLetterXP(state);
    std::vector<std::string> described;
    for (const auto& xp : granted) {
        described.push_back(xp->ID() + " " + std::to_string(xp->Amount));
    }
    // Seat gives one each of s, e, a and t, and sees adds two s and two e, which makes 3, 3, 1 and
    // 1. The order is that of the ring, not that of the letters in the words.
    EXPECT_EQ(described, (std::vector<std::string>{"t_xp 1", "s_xp 3", "e_xp 3", "a_xp 1"})) << "in the ring's order";
}

TEST_F(LevelEndTest, APerfectLevelPaysItsWordsUpToTheCap) {
    Unlock("default_combos");
    // The config is copied before it is changed and then set as a whole, so the object that was in
    // use keeps its values.
    auto config = std::make_shared<ConfigValues>(*PlayFabManager::Instance().TitleData().ConfigValues());
    config->perfectScoreMaxWords = 3;
    config->perfectScoreCoinsPerWord = 10;
    PlayFabManager::Instance().TitleData().SetConfigValues(config);
    // The combo counter is set to the level's four words before the win, so the level is scored as
    // perfect.
    play_->comboCounterForScore = 4;

    LevelManager& level = WinActiveLevel();
    ASSERT_NE(level.LastResult(), nullptr);
    EXPECT_LE(level.LastResult()->ParScore, 0);
    const auto* finish = LastCall("finishLevel");
    ASSERT_NE(finish, nullptr);
    // Every CO reward of the call is added up, so coins granted for another reason would also show
    // here. The words paid are the smaller of 4 and 3, and 3 times 10 gives the 30 expected.
    int perfectCoins = 0;
    for (const auto& reward : finish->rewards) {
        perfectCoins += reward->ID() == "CO" ? reward->Amount : 0;
    }
    EXPECT_EQ(perfectCoins, 30) << "4 words, at most 3 paid, 10 coins each";
}

}  // namespace
