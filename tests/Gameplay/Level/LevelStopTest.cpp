/*
 * Plays two words, lets time pass, stops the app in each of the ways in kLevelStops, then restarts
 * and compares the resumed level with what was there before.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Data/Journey/PlayerTask.h"
#include "Gameplay/Level/LevelFixture.h"
#include "Gameplay/LevelManager.h"
#include "Gameplay/Missions/Mission.h"

namespace {

class LevelStopTest : public LevelTest, public ::testing::WithParamInterface<LevelStop> {};

// The application stops mid-level and is killed (see `LevelStop`), and the next
// run resumes the level with everything the player made.
TEST_P(LevelStopTest, NothingMadeIsLostWhenTheAppStopsMidLevel) {
    StartActiveLevel();
    ASSERT_EQ(play_->Make("seat"), WordResult::PuzzleWord);
    ASSERT_EQ(play_->Make("east"), WordResult::PuzzleWord);
    host_.Advance(3.0f);
    // Moves only the clock, after three seconds of frames: elapsedTime must grow by these 4000,
    // while playDuration comes from the frames, hence the bound of 2.9.
    AdvanceClock(4000);
    const std::int64_t elapsedBefore = ActiveTask()->levelState->elapsedTime;
    GetParam().stop(host_);
    // Where the app lives on after the stop, it gets a frame and a drain before the restart.
    if (GetParam().livesOn) {
        host_.Frames(1);
        Drain();
    }
    Restart();

    LevelManager& level = StartActiveLevel();
    const auto& state = *ActiveTask()->levelState;
    EXPECT_TRUE(level.CurrentMission()->HasMadeWord("seat"));
    EXPECT_TRUE(level.CurrentMission()->HasMadeWord("east"));
    EXPECT_EQ(state.wordsMade.size(), 2u);
    EXPECT_GE(state.elapsedTime, elapsedBefore + 4000) << "the play time counted at the stop is kept";
    EXPECT_GT(state.playDuration, 2.9f);
    EXPECT_EQ(CallsOf("startLevel"), 0) << "the level resumes";
}

INSTANTIATE_TEST_SUITE_P(EachStop, LevelStopTest, ::testing::ValuesIn(kLevelStops), LevelStopName);

}  // namespace
