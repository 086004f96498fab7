#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "BootedGameFixture.h"
#include "FrontEndFixture.h"
#include "GameLoop.h"
#include "Platform/Engine/Application.h"
#include "ScriptSession.h"

namespace {

using ::testing::HasSubstr;

// The checked-in session as `ringword --script` replays it: boot, the first level of the sample journey traced
// word by word to its end, and its reward on screen.
class FirstLevelSessionTest : public apptest::BootedGameTest {
protected:
    // Replays the checked-in session of that name for at most `frames` frames: its transcript, empty when the
    // file cannot be read; `failed` says whether a step failed.
    std::string Replay(const std::string& name, int frames, bool& failed) {
        std::string error;
        auto steps = ScriptSession::Load(std::string(RINGWORD_SESSIONS_DIR "/") + name + ".session", error);
        EXPECT_EQ(error, "");
        ScriptSession session(std::move(steps), transcript_.file());
        GameLoop::Run({.frames = frames, .pacer = nullptr, .host = &session});
        failed = session.failed();
        return transcript_.Text();
    }

    apptest::MemoryTranscript transcript_;
};

TEST_F(FirstLevelSessionTest, BootsPlaysTheFirstLevelToItsEndAndSeesTheReward) {
    std::string error;
    auto steps = ScriptSession::Load(RINGWORD_SESSIONS_DIR "/first-level.session", error);
    ASSERT_EQ(error, "");
    ScriptSession session(std::move(steps), transcript_.file());
    GameLoop::Run({.frames = 2000, .pacer = nullptr, .host = &session});
    const std::string transcript = transcript_.Text();
    EXPECT_FALSE(session.failed()) << transcript;
    EXPECT_EQ(engine::Application::exitCode(), 0);
    EXPECT_THAT(transcript, HasSubstr("step 8: trace sate: ok (found)\nstep 9: trace-invalid sate: ok (already found)\n"
                                      "step 10: trace-invalid tse: ok (not a word)\n"));
    EXPECT_THAT(transcript, HasSubstr("step 26: quit: ok (the game quit)\nsession passed"));
}

// The checked-in session of the top bar: the counters at the start, a word's coins held while they fly and
// counted as they land.
TEST_F(FirstLevelSessionTest, TheTopBarCountsAWordsCoinsAsTheyLand) {
    std::string error;
    auto steps = ScriptSession::Load(RINGWORD_SESSIONS_DIR "/top-bar.session", error);
    ASSERT_EQ(error, "");
    ScriptSession session(std::move(steps), transcript_.file());
    GameLoop::Run({.frames = 2000, .pacer = nullptr, .host = &session});
    const std::string transcript = transcript_.Text();
    EXPECT_FALSE(session.failed()) << transcript;
    EXPECT_THAT(transcript, HasSubstr("step 9: trace east: ok (found)\nstep 10: expect coins 0: ok\n"
                                      "step 11: wait until coins 1: ok"));
}

// The checked-in session of the task list: open by itself once the first task is done, the finished task
// stamped out and the next revealed, the main menu behind it once it is closed, and the next task's level.
TEST_F(FirstLevelSessionTest, TheTaskListShowsTheTasksProgressOnceATaskIsDone) {
    bool failed = true;
    const std::string transcript = Replay("task-list", 6000, failed);
    EXPECT_FALSE(failed) << transcript;
    EXPECT_THAT(transcript, HasSubstr("step 37: wait until Tasks: ok"));
    EXPECT_THAT(transcript, HasSubstr("step 39: wait until Load the cargo: ok")) << "the list opened by itself";
    EXPECT_THAT(transcript, HasSubstr("expect-gone Welcome aboard: ok\nstep 41: expect 0/40: ok"));
    EXPECT_THAT(transcript, HasSubstr("expect Level 3 \u00b7 at lm1, task lm1_2: ok"));
}

// The checked-in session of the main menu: its tabs, a locked one's word, Play through the level start screen's
// tip into the level, and the menu back once the level is won.
TEST_F(FirstLevelSessionTest, TheMainMenuLeadsThroughTheLevelStartIntoALevelAndBack) {
    bool failed = true;
    const std::string transcript = Replay("main-menu", 4000, failed);
    EXPECT_FALSE(failed) << transcript;
    EXPECT_THAT(transcript, HasSubstr("wait until Letter powers open at XP level 7: ok"));
    EXPECT_THAT(transcript, HasSubstr("expect Drag across the letters of the ring to spell a word.: ok"));
}

// The checked-in session of a new player's intro story: its Skip, the clouds and the main menu after it.
TEST_F(FirstLevelSessionTest, ANewPlayersIntroStoryIsSkippedOntoTheMainMenu) {
    bool failed = true;
    const std::string transcript = Replay("story", 3000, failed);
    EXPECT_FALSE(failed) << transcript;
    EXPECT_THAT(transcript, HasSubstr("step 6: expect-gone Play: ok\nstep 7: wait 30: ok\nstep 8: tap Skip: ok"));
    EXPECT_THAT(transcript, HasSubstr("step 10: expect-gone story welcome: ok"));
    EXPECT_THAT(transcript, HasSubstr("expect Level 1 \u00b7 at lm1: ok"));
}

// The checked-in session from the task list's row into a level, through the level start screen.
TEST_F(FirstLevelSessionTest, TheTaskListsRowLeadsIntoTheNextTasksLevel) {
    bool failed = true;
    const std::string transcript = Replay("tasks-to-level", 8000, failed);
    EXPECT_FALSE(failed) << transcript;
    EXPECT_THAT(transcript, HasSubstr("expect Level 3 \u00b7 at lm1, task lm1_2: ok"));
}

// The checked-in journey from the boot to XP level 2: eight levels won, the rewards collected, the task list's
// row through the level start screen, the level-up over the XP road closed by the back key, which hands its
// rewards on; the quit dialog on the main menu and the settings in a level, each by the back key.
TEST_F(FirstLevelSessionTest, TheJourneyToTheFirstLevelUpReplaysFromTheBoot) {
    bool failed = true;
    const std::string transcript = Replay("journey", 30000, failed);
    EXPECT_FALSE(failed) << transcript;
    EXPECT_THAT(transcript, HasSubstr("wait until Level up!: ok"));
    EXPECT_THAT(transcript, HasSubstr("expect Quit the game?: ok"));
    EXPECT_THAT(transcript, HasSubstr("session passed"));
}

// The checked-in session of the combo gauge: away for the first two levels, in with the third's ring once the
// second's win gave the combos (collected from the reward screen), its multiplier raised by a streak of three
// words.
TEST_F(FirstLevelSessionTest, TheComboGaugeComesInWithTheThirdLevelAndRisesWithAStreak) {
    std::string error;
    auto steps = ScriptSession::Load(RINGWORD_SESSIONS_DIR "/combo-gauge.session", error);
    ASSERT_EQ(error, "");
    ScriptSession session(std::move(steps), transcript_.file());
    GameLoop::Run({.frames = 6000, .pacer = nullptr, .host = &session});
    const std::string transcript = transcript_.Text();
    EXPECT_FALSE(session.failed()) << transcript;
    EXPECT_THAT(transcript, HasSubstr("expect Combo: ok\nstep 43: expect 1x: ok\n"));
    EXPECT_THAT(transcript, HasSubstr("wait until default_combos 1: ok")) << "the first task's rewards, a page each";
    EXPECT_THAT(transcript, HasSubstr("wait until 2x: ok"));
}

// The checked-in session of the level-won screen: the first level's show with what it earned and its tutorial,
// the main menu back behind the clouds; the second level's show skipped by a double tap, its task's rewards
// collected, and the main menu with the new balance.
TEST_F(FirstLevelSessionTest, TheLevelWonScreenTeachesTheBarAndADoubleTapSkipsTheNextShow) {
    bool failed = true;
    const std::string transcript = Replay("level-won", 6000, failed);
    EXPECT_FALSE(failed) << transcript;
    EXPECT_THAT(transcript, HasSubstr("doubletap: ok (the show was skipped)"));
    EXPECT_THAT(transcript, HasSubstr("wait until coins 100: ok"));
}

// A session made from the first two levels' own words (found in a world of their own before this one boots):
// the second level's tutorial holds the ring, which the step says, until the session presses Shuffle as it
// asks; each scope of expect looks where it says.
TEST(GeneratedSessionTest, AWordTheGameIgnoresFailsAndSaysWhatHeldIt) {
    const std::vector<std::vector<std::string>> levels = apptest::FirstLevelsWords(2);
    ASSERT_EQ(levels.size(), 2u);
    engine::TestHost host;
    RegisterScreens();
    engine::SceneManager::LoadScene(Boot::kSceneName);
    apptest::MemoryTranscript written;
    std::vector<ScriptSession::Step> steps = {{"wait", "until Play", 1}, {"tap", "Play", 1}, {"wait", "level", 1}};
    for (const std::string& word : levels[0]) {
        steps.push_back({"trace", word, 2});
    }
    // The first level's end teaches the task's bar in two steps.
    steps.insert(steps.end(), {{"wait", "until Your task grows", 2},
                               {"wait", "30", 2},
                               {"tap", "OK", 2},
                               {"wait", "until Level done", 2},
                               {"wait", "30", 2},
                               {"tap", "OK", 2}});
    const std::string word = levels[1].front();
    const std::string letter(1, static_cast<char>(std::toupper(static_cast<unsigned char>(word.front()))));
    steps.insert(steps.end(), {{"wait", "until Play", 3},
                               {"tap", "Play", 3},
                               {"wait", "level", 3},
                               {"trace", word, 4},
                               {"expect", "Shuffle tutorial", 5},
                               {"expect", "screen Waits for a press on Shuffle", 6},
                               {"expect", "ring " + letter, 7},
                               {"expect", "grid " + letter, 8},
                               {"expect", letter, 9},
                               {"tap", "Shuffle", 10},
                               {"wait", "60", 11},
                               {"trace", word, 12},
                               {"expect", "grid " + letter, 13},
                               {"quit", "", 14}});
    ScriptSession session(std::move(steps), written.file());
    GameLoop::Run({.frames = 20000, .pacer = nullptr, .host = &session});
    const std::string transcript = written.Text();
    EXPECT_THAT(transcript, HasSubstr("step 4: trace " + word + ": FAILED (ignored: input held by: shuffle tutorial)\n"
                                      "step 5: expect Shuffle tutorial: ok\nstep 6: expect screen Waits for a press on "
                                      "Shuffle: ok\nstep 7: expect ring " + letter + ": ok\n"
                                      "step 8: expect grid " + letter + ": FAILED (not in the grid)\n"
                                      "step 9: expect " + letter + ": FAILED (not on screen)\n"));
    EXPECT_THAT(transcript, HasSubstr("step 12: trace " + word + ": ok (found)\nstep 13: expect grid " + letter +
                                      ": ok\n"));
    EXPECT_THAT(transcript, HasSubstr("session FAILED: 3 of"));
}

TEST_F(FirstLevelSessionTest, AWordTheRingCannotSpellFailsTheStepAndTheSession) {
    ScriptSession session({{"wait", "300", 1}, {"trace", "zebra", 2}}, transcript_.file());
    GameLoop::Run({.frames = 2000, .pacer = nullptr, .host = &session});
    EXPECT_TRUE(session.failed());
    EXPECT_EQ(engine::Application::exitCode(), ScriptSession::kExitStepFailed);
    EXPECT_THAT(transcript_.Text(), HasSubstr("step 2: trace zebra: FAILED (the ring's letters \""));
}

// The checked-in session of the XP reward road: opened from the top bar, swiped along both ways, closed.
TEST_F(FirstLevelSessionTest, TheXPLevelOpensTheRewardRoadThatASwipeScrolls) {
    std::string error;
    auto steps = ScriptSession::Load(RINGWORD_SESSIONS_DIR "/xp-road.session", error);
    ASSERT_EQ(error, "");
    ScriptSession session(std::move(steps), transcript_.file());
    GameLoop::Run({.frames = 3000, .pacer = nullptr, .host = &session});
    const std::string transcript = transcript_.Text();
    EXPECT_FALSE(session.failed()) << transcript;
    EXPECT_THAT(transcript, HasSubstr("swipe left: ok"));
    EXPECT_THAT(transcript, HasSubstr("swipe right: ok"));
}

// The checked-in session of the quit dialog: the back key on the main menu asks, asks no more at its next
// press, asks again, and its Yes quits the game by the game's own quit.
TEST_F(FirstLevelSessionTest, TheBackKeyAsksToQuitAndItsYesQuitsTheGame) {
    bool failed = true;
    const std::string transcript = Replay("quit", 3000, failed);
    EXPECT_FALSE(failed) << transcript;
    EXPECT_EQ(engine::Application::exitCode(), 0);
    EXPECT_THAT(transcript, HasSubstr("step 7: expect-gone Quit the game?: ok"));
    EXPECT_THAT(transcript, HasSubstr("step 10: quit Yes: ok (the game quit)\nsession passed"));
}

// A returning player boots straight onto the main menu, the loading screen still behind it: the back key there
// is the UI hub's, so it asks first rather than quitting at once.
TEST_F(FirstLevelSessionTest, AReturningPlayersBackKeyOnTheMainMenuAsksBeforeQuitting) {
    ASSERT_NE(RunUntilALevelPlays(), nullptr);
    Trace("east");
    ASSERT_TRUE(QuitAndBootAgain());
    bool failed = true;
    const std::string transcript = Replay("quit", 3000, failed);
    EXPECT_FALSE(failed) << transcript;
    EXPECT_THAT(transcript, HasSubstr("step 4: back: ok"));
    EXPECT_THAT(transcript, HasSubstr("step 5: expect Quit the game?: ok"));
    EXPECT_THAT(transcript, HasSubstr("step 10: quit Yes: ok (the game quit)\nsession passed"));
}

// A game that keeps refusing the quit its own Yes asked fails the step past the bound.
TEST_F(FirstLevelSessionTest, AQuitTheGameRefusesAfterItsYesFailsTheSession) {
    engine::Application::AddWantsToQuit([] { return false; });
    bool failed = false;
    const std::string transcript = Replay("quit", 10000, failed);
    EXPECT_TRUE(failed);
    EXPECT_EQ(engine::Application::exitCode(), ScriptSession::kExitStepFailed);
    EXPECT_THAT(transcript, HasSubstr("step 10: quit Yes: FAILED (the game refused the quit for 2.5 s)"));
}

}  // namespace
