#include "ScriptSession.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <ostream>
#include <string>

#include "FrontEndFixture.h"
#include "GameLoop.h"
#include "Platform/Engine/Application.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

struct BadSession {
    const char* text;
    const char* error;
};
void PrintTo(const BadSession& session, std::ostream* out) { *out << session.text; }

class BadSessionTest : public ::testing::TestWithParam<BadSession> {};

TEST_P(BadSessionTest, IsRefusedWithTheLineAndNoSteps) {
    std::string error;
    EXPECT_TRUE(ScriptSession::Parse(GetParam().text, error).empty());
    EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(Sessions, BadSessionTest,
                         ::testing::Values(BadSession{"jump 3", "line 1: no step \"jump\""},
                                           BadSession{"wait 1\n\n# a comment\n  swipe cat\n",
                                                      "line 4: no step \"swipe\""},
                                           BadSession{"wait 1\nTap Play", "line 2: no step \"Tap\""},
                                           BadSession{"wait 1\nquit\n\ntap Play", "line 4: no step runs after quit"}));

TEST(ScriptSessionParseTest, StepsKeepTheirArgumentsAndLines) {
    std::string error;
    const auto steps = ScriptSession::Parse("# start\nwait 30\r\n\ttap  Canvas/Play \nback\nexpect Well done!", error);
    EXPECT_EQ(error, "");
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[1].verb, "tap");
    EXPECT_EQ(steps[1].argument, "Canvas/Play");
    EXPECT_EQ(steps[1].line, 3);
    EXPECT_EQ(steps[2].argument, "");
    EXPECT_EQ(steps[3].argument, "Well done!");
}

TEST(ScriptSessionParseTest, AMissingFileIsReported) {
    std::string error;
    EXPECT_TRUE(ScriptSession::Load("/nonexistent/session.txt", error).empty());
    EXPECT_THAT(error, HasSubstr("/nonexistent/session.txt"));
}

class ScriptSessionTest : public apptest::FrontEndTest {
protected:
    // Runs the session to its end (or `frames`); returns the frames it took. The session's clock moves a
    // frame's time at each reading.
    int Play(const std::string& text, int frames = 200) {
        std::string error;
        ScriptSession session(ScriptSession::Parse(text, error), transcript_, [this] {
            clock_ += std::chrono::milliseconds(17);
            return clock_;
        });
        EXPECT_EQ(error, "");
        return GameLoop::Run({.frames = frames, .pacer = nullptr, .host = &session});
    }

    std::chrono::steady_clock::time_point clock_;
};

TEST_F(ScriptSessionTest, TapsByLabelAndByPathReachTheButtonAndThePassingSessionQuitsCleanly) {
    const int frames = Play("expect Meadowvale\ntap Play\ntap Canvas/Play\nwait 3\nexpect Play\n");
    EXPECT_EQ(clicks_, 2);
    EXPECT_LT(frames, 200);
    EXPECT_EQ(engine::Application::exitCode(), 0);
    EXPECT_THAT(Transcript(), HasSubstr("step 2: tap Play: ok"));
    EXPECT_THAT(Transcript(), HasSubstr("session passed"));
}

TEST_F(ScriptSessionTest, FailedStepsAreReportedTheRestStillRunAndTheRunExitsNonZero) {
    Play("expect Game over\ntap Locked\ntap Canvas/Nowhere\nwait many\ntap Play\n");
    EXPECT_EQ(clicks_, 1);
    EXPECT_EQ(engine::Application::exitCode(), ScriptSession::kExitStepFailed);
    const std::string transcript = Transcript();
    EXPECT_THAT(transcript, HasSubstr("step 1: expect Game over: FAILED (not on screen)"));
    EXPECT_THAT(transcript, HasSubstr("step 2: tap Locked: FAILED (no button to press there)"));
    EXPECT_THAT(transcript, HasSubstr("step 3: tap Canvas/Nowhere: FAILED"));
    EXPECT_THAT(transcript, HasSubstr("step 4: wait many: FAILED (not a number of frames or \"level\")"));
    EXPECT_THAT(transcript, HasSubstr("session FAILED: 4 of 5 steps failed"));
}

// As while backend calls are still queued: the game refuses a few quits, then takes one.
TEST_F(ScriptSessionTest, AQuitStepGoesThroughTheGamesOwnQuit) {
    int asked = 0;
    engine::Application::AddWantsToQuit([&asked] { return ++asked > 3; });
    const int frames = Play("tap Play\nquit\n");
    EXPECT_EQ(asked, 4);
    EXPECT_LT(frames, 20);
    EXPECT_EQ(engine::Application::exitCode(), 0);
    EXPECT_THAT(Transcript(), HasSubstr("step 2: quit: ok (the game quit)\nsession passed: 0 of 2 steps failed\n"));
}

// A game that never lets the player go fails the quit past its bound, and the run stops there.
TEST_F(ScriptSessionTest, AQuitRefusedPastItsBoundFailsAndStopsTheRun) {
    engine::Application::AddWantsToQuit([] { return false; });
    const int frames = Play("quit\n", 10000);
    EXPECT_GE(frames, ScriptSession::kQuitBoundFrames);
    EXPECT_LT(frames, 10000);
    EXPECT_EQ(engine::Application::exitCode(), ScriptSession::kExitStepFailed);
    EXPECT_THAT(Transcript(), HasSubstr("step 1: quit: FAILED (the game refused the quit for 5 s)\n"
                                        "session FAILED: 1 of 1 steps failed\n"));
}

// The end of the steps quits the same way: a session that ends while the game holds on fails too.
TEST_F(ScriptSessionTest, TheEndOfTheStepsQuitsAsThePlayerWould) {
    engine::Application::AddWantsToQuit([] { return false; });
    Play("tap Play\n", 10000);
    EXPECT_EQ(engine::Application::exitCode(), ScriptSession::kExitStepFailed);
    EXPECT_THAT(Transcript(), HasSubstr("step 1: tap Play: ok\nthe game refused the quit for 5 s after the last step\n"
                                        "session FAILED: 0 of 1 steps failed\n"));
}

TEST_F(ScriptSessionTest, AScreenshotStepWritesThePictureAndAnUnwritableOneFails) {
    const std::string file = (DataPath() / "shot.png").string();
    Play("screenshot " + file + "\nscreenshot " + (DataPath() / "no" / "shot.png").string());
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_THAT(Transcript(), HasSubstr("step 1: screenshot " + file + ": ok"));
    EXPECT_THAT(Transcript(), Not(HasSubstr("step 2: screenshot " + (DataPath() / "no" / "shot.png").string() + ": ok")));
    EXPECT_EQ(engine::Application::exitCode(), ScriptSession::kExitStepFailed);
}

}  // namespace
