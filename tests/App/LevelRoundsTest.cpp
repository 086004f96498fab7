#include "LevelRounds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BootedGameFixture.h"
#include "Data/Config/LevelData.h"
#include "Data/Player/ProgressData.h"

namespace {

using LevelRoundsTest = apptest::BootedGameTest;

TEST_F(LevelRoundsTest, TheBootOpensTheActiveTasksLevelAndItsEndOpensTheNextOne) {
    PointerDriver::EnsureEventSystem();
    LevelManager* level = RunUntilALevelPlays();
    ASSERT_NE(level, nullptr);
    const auto task = ActiveTask();
    ASSERT_NE(task, nullptr);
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
    EXPECT_FALSE(level->IsLevelPlaying());
    LevelManager* next = RunUntilALevelPlays(engine::Ref<LevelManager>(level));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(UserData::Instance().Progress->levelCounter(), levelsBefore + 1);
    const auto nextExpected = ActiveTask()->FindCurrentLevelData();
    ASSERT_NE(nextExpected, nullptr);
    EXPECT_EQ(next->CurrentLevel()->id, nextExpected->id);
    EXPECT_TRUE(LevelRounds::LastWon().starts_with("level " + expected->id + " won: progress "))
        << LevelRounds::LastWon();
    EXPECT_FALSE(next->CurrentMission()->HasMadeWord(words.front()));
}

}  // namespace
