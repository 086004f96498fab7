#include "LevelRounds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BootedGameFixture.h"
#include "Data/Config/LevelData.h"
#include "Data/Player/ProgressData.h"
#include "PointerDriver.h"
#include "RingWord.h"

namespace {

class LevelRoundsTest : public apptest::BootedGameTest {
protected:
    // Traces the word over the ring through the pointer events, a frame for each touch.
    void Trace(const std::string& word) {
        const auto points = RingWord::TracePoints(word);
        ASSERT_TRUE(points.has_value()) << word << " on " << RingWord::Letters();
        pointer_.Trace(*points);
        do {
            Frames(1);
            pointer_.BeforeFrame();
        } while (!pointer_.ready());
    }

    PointerDriver pointer_;
};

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
    EXPECT_TRUE(LevelRounds::LastWon().starts_with("Level " + std::to_string(levelsBefore + 1) + " (" + expected->id +
                                                   ") won: +"))
        << LevelRounds::LastWon();
    EXPECT_FALSE(next->CurrentMission()->HasMadeWord(words.front()));
}

// The ring takes words a little before the scene's load hands the level over: a player quick enough wins it in
// that moment (here the level ends as its last word would end it, at its first frame of play), and the level
// still says it was won and the next one opens.
TEST_F(LevelRoundsTest, ALevelWonBeforeItsLoadHandsItOverStillOpensTheNext) {
    PointerDriver::EnsureEventSystem();
    LevelManager* level = nullptr;
    for (int frame = 0; frame < 3600 && level == nullptr; ++frame) {
        Frames(1);
        LevelManager* now = LevelManager::Instance();
        level = now != nullptr && now->IsLevelPlaying() ? now : nullptr;
    }
    ASSERT_NE(level, nullptr);
    const engine::Ref<LevelManager> played(level);
    level->MissionDone(0);
    EXPECT_NE(RunUntilALevelPlays(played), nullptr);
    EXPECT_TRUE(LevelRounds::LastWon().starts_with("Level 1 (")) << LevelRounds::LastWon();
}

}  // namespace
