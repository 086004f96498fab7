#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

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
    EXPECT_THAT(transcript, HasSubstr("step 7: trace seat: ok"));
    EXPECT_THAT(transcript, HasSubstr("session passed"));
}

TEST_F(FirstLevelSessionTest, AWordTheRingCannotSpellFailsTheStepAndTheSession) {
    ScriptSession session({{"wait", "300", 1}, {"trace", "zebra", 2}}, transcript_.file());
    GameLoop::Run({.frames = 2000, .pacer = nullptr, .host = &session});
    EXPECT_TRUE(session.failed());
    EXPECT_EQ(engine::Application::exitCode(), ScriptSession::kExitStepFailed);
    EXPECT_THAT(transcript_.Text(), HasSubstr("step 2: trace zebra: FAILED (the ring's letters \""));
}

}  // namespace
