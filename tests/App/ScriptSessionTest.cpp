/*
 * Checks scripted play sessions in two halves: how their text is read into steps, and how those
 * steps play against a running front end. The parse tests need no game and look only at the
 * returned values and the error text. In the fixture, Play joins the halves: it parses the text,
 * makes a session that writes to the transcript and hands it to the game loop as host. The tests
 * then judge the run by the clicks counted, the application's exit code and the transcript.
 * Listeners, title changes and quit handlers have to be in place before Play, which returns only
 * when the run is over.
 */
#include "ScriptSession.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "FrontEndFixture.h"
#include "GameLoop.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Script.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

struct BadSession {
    const char* text;
    const char* error;
};
// Googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadSession. Without it a failing case would be shown as raw bytes instead of the session's text.
void PrintTo(const BadSession& session, std::ostream* out) { *out << session.text; }

class BadSessionTest : public ::testing::TestWithParam<BadSession> {};

// One bad line refuses the whole session: "wait 1" before "Tap Play" is a good step, yet no step
// is returned.
TEST_P(BadSessionTest, IsRefusedWithTheLineAndNoSteps) {
    std::string error;
    EXPECT_TRUE(ScriptSession::Parse(GetParam().text, error).empty());
    EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(Sessions, BadSessionTest,
                         ::testing::Values(BadSession{"jump 3", "line 1: no step \"jump\""},
                                           BadSession{"wait 1\n\n# a comment\n  pinch cat\n",
                                                      "line 4: no step \"pinch\""},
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

// How `wait` and `tap` read their arguments, as the session file's reader does.
TEST(ScriptSessionParseTest, WaitsAndTapsReadTheirArguments) {
    using Kind = ScriptSession::WaitFor::Kind;
    struct Wait {
        const char* argument;
        std::optional<Kind> kind;
        int frames;
        const char* text;
    };
    // Keywords match as whole words, so "screens" and "untilcoins" are refused, and "until" needs
    // a text after it. An empty kind marks an argument that has to be refused; frames stays 0 for
    // the waits that are not a plain count.
    for (const Wait& c : {Wait{"30", Kind::Frames, 30, ""}, Wait{"level", Kind::Level, 0, ""},
                          Wait{"screen", Kind::Screen, 0, ""}, Wait{"screens", std::nullopt, 0, ""},
                          Wait{"until coins 12", Kind::Until, 0, "coins 12"}, Wait{"until", std::nullopt, 0, ""},
                          Wait{"untilcoins", std::nullopt, 0, ""}, Wait{"-3", std::nullopt, 0, ""},
                          Wait{"", std::nullopt, 0, ""}}) {
        const auto wait = ScriptSession::ReadWait(c.argument);
        // This has to stop the test on a mismatch, since *c.kind below may be read only if both
        // optionals hold a value.
        ASSERT_EQ(wait.has_value(), c.kind.has_value()) << c.argument;
        if (wait.has_value()) {
            EXPECT_EQ(wait->kind, *c.kind) << c.argument;
            EXPECT_EQ(wait->frames, c.frames) << c.argument;
            EXPECT_EQ(wait->text, c.text) << c.argument;
        }
    }
    struct Tap {
        const char* argument;
        bool read;
        const char* path;
        const char* label;
        int nth;
    };
    // A slash makes the argument a path; otherwise it is a label, with an optional "#" and a
    // number counted from 1. "C#" has no digits after the sign and stays a label as a whole. Zero,
    // a leading zero, a number without a label and one too large for a 32-bit int are refused
    // rather than read as something near.
    for (const Tap& c : {Tap{"Canvas/Play", true, "Canvas/Play", "", 1}, Tap{"Play", true, "", "Play", 1},
                         Tap{"Play#2", true, "", "Play", 2}, Tap{"C#", true, "", "C#", 1},
                         Tap{"Play#0", false, "", "", 0}, Tap{"Play#02", false, "", "", 0}, Tap{"#3", false, "", "", 0},
                         Tap{"Play#99999999999", false, "", "", 0}}) {
        const auto target = ScriptSession::ReadTapTarget(c.argument);
        ASSERT_EQ(target.has_value(), c.read) << c.argument;
        if (target.has_value()) {
            EXPECT_EQ(target->path, c.path) << c.argument;
            EXPECT_EQ(target->label, c.label) << c.argument;
            EXPECT_EQ(target->nth, c.nth) << c.argument;
        }
    }
}

TEST(ScriptSessionParseTest, AMissingFileIsReported) {
    std::string error;
    EXPECT_TRUE(ScriptSession::Load("/nonexistent/session.txt", error).empty());
    EXPECT_THAT(error, HasSubstr("/nonexistent/session.txt"));
}

// Calls back once a frame, to change the screen while a session waits.
class FrameCounter : public engine::Script {
public:
    // May stay empty: Update tests it first, because calling an empty std::function throws.
    std::function<void()> onFrame;

protected:
    void Update() override {
        if (onFrame) {
            onFrame();
        }
    }
};

class ScriptSessionTest : public apptest::FrontEndTest {
protected:
    // Runs the session to its end (or `frames`); returns the frames it took.
    // The screen's title shows the frame's number, a new one each frame, until `frames` frames have run.
    void ChangeTheTitleFor(int frames) {
        ui::Text* title = canvas_->transform()->GetChild(0)->gameObject()->GetComponent<ui::Text>();
        auto* counter = canvas_->gameObject()->AddComponent<FrameCounter>();
        // The count lives inside the lambda, hence `mutable`. With frames = 50 the title runs from
        // "Meadowvale 1" to "Meadowvale 49"; the 50th call fails the comparison and the title
        // stays at 49.
        counter->onFrame = [frame = 0, frames, title]() mutable {
            if (++frame < frames) {
                title->SetText("Meadowvale " + std::to_string(frame));
            }
        };
    }

    // `frames` is the upper bound of the run, so a smaller result shows that the session ended by
    // itself.
    int Play(const std::string& text, int frames = 200) {
        std::string error;
        ScriptSession session(ScriptSession::Parse(text, error), transcript_);
        // EXPECT is used because googletest's ASSERT macros return without a value and do not
        // compile in a function returning int. The check also means that texts given to Play have
        // to parse; bad arguments are found only when their step runs.
        EXPECT_EQ(error, "");
        return GameLoop::Run({.frames = frames, .pacer = nullptr, .host = &session});
    }
};

TEST_F(ScriptSessionTest, TapsByLabelAndByPathReachTheButtonAndThePassingSessionQuitsCleanly) {
    const int frames = Play("expect Meadowvale\ntap Play\ntap Canvas/Play\nwait 3\nexpect Play\n");
    // One click comes from the label and one from the path, both on the same button.
    EXPECT_EQ(clicks_, 2);
    EXPECT_LT(frames, 200);
    EXPECT_EQ(engine::Application::exitCode(), 0);
    EXPECT_THAT(Transcript(), HasSubstr("step 2: tap Play: ok"));
    EXPECT_THAT(Transcript(), HasSubstr("session passed"));
}

// Two buttons read "Play": the second is "Play#2"; a third is not there.
TEST_F(ScriptSessionTest, TheNthButtonOfALabelIsTappedByItsNumber) {
    int second = 0;
    // The new button counts its clicks apart from clicks_, which shows which of the two was
    // pressed. A plain "Play" goes to the first one, and the failed "Play#3" between them does not
    // stop the session.
    ButtonAt("Play", {500, 300})->onClick().AddListener([&second] { ++second; });
    Play("tap Play#2\ntap Play#3\ntap Play\n");
    EXPECT_EQ(second, 1);
    EXPECT_EQ(clicks_, 1);
    EXPECT_THAT(Transcript(), HasSubstr("step 1: tap Play#2: ok\nstep 2: tap Play#3: FAILED (no button to press there)\n"));
}

TEST_F(ScriptSessionTest, WaitUntilLetsFramesRunTillTheTextShowsAndFailsPastItsLimit) {
    int frames = 0;
    ui::Text* title = canvas_->transform()->GetChild(0)->gameObject()->GetComponent<ui::Text>();
    auto* counter = canvas_->gameObject()->AddComponent<FrameCounter>();
    counter->onFrame = [&frames, title] {
        if (++frames == 40) {
            title->SetText("Meadowvale · coins 12");
        }
    };
    // The first wait ends around frame 40 and the second gives up after 900 more, so a bound of
    // 2000 lets both finish. The default of 200 would cut the second one short.
    Play("wait until coins 12\nwait until coins 13\n", 2000);
    EXPECT_THAT(Transcript(), HasSubstr("step 1: wait until coins 12: ok (after "));
    EXPECT_THAT(Transcript(), HasSubstr("step 2: wait until coins 13: FAILED (not on screen after 900 frames)\n"));
}

// The screen holds still once its title stops changing; a title that changes every frame never does.
TEST_F(ScriptSessionTest, WaitScreenEndsOnceTheScreenHoldsStill) {
    ChangeTheTitleFor(50);
    // 49 is the last number ChangeTheTitleFor(50) sets; finding it shows that the wait did not end
    // while the title was still changing.
    Play("wait screen\nexpect Meadowvale 49\n", 200);
    EXPECT_THAT(Transcript(), HasSubstr("step 1: wait screen: ok\nstep 2: expect Meadowvale 49: ok\n"));
}

TEST_F(ScriptSessionTest, WaitScreenFailsWhileTheScreenKeepsChanging) {
    // The title changes for twice the wait's limit and the run goes on 100 frames past that limit,
    // so the wait itself gives up before the run's bound or a still title could end it.
    ChangeTheTitleFor(ScriptSession::kLevelWaitFrames * 2);
    Play("wait screen\n", ScriptSession::kLevelWaitFrames + 100);
    EXPECT_THAT(Transcript(), HasSubstr("step 1: wait screen: FAILED (the screen never held still after boot)\n"));
}

TEST_F(ScriptSessionTest, FailedStepsAreReportedTheRestStillRunAndTheRunExitsNonZero) {
    Play("expect Game over\ntap Locked\ntap Canvas/Nowhere\nwait many\ntap Play\n");
    EXPECT_EQ(clicks_, 1);
    // One failed step is enough for this exit code, although the last tap succeeds.
    EXPECT_EQ(engine::Application::exitCode(), ScriptSession::kExitStepFailed);
    const std::string transcript = Transcript();
    EXPECT_THAT(transcript, HasSubstr("step 1: expect Game over: FAILED (not on screen)"));
    EXPECT_THAT(transcript, HasSubstr("step 2: tap Locked: FAILED (no button to press there)"));
    EXPECT_THAT(transcript, HasSubstr("step 3: tap Canvas/Nowhere: FAILED"));
    // "wait many" passes the parser, which knows the verb, and fails only when the step runs and
    // its argument is read.
    EXPECT_THAT(transcript, HasSubstr("step 4: wait many: FAILED (not a number of frames, \"level\", \"screen\" or \"until TEXT\")"));
    EXPECT_THAT(transcript, HasSubstr("session FAILED: 4 of 5 steps failed"));
}

// A swipe over a screen where nothing scrolls is ignored by the game, and the step says so; a direction other
// than left or right is no swipe.
TEST_F(ScriptSessionTest, ASwipeThatMovesNothingFailsAsDoesOneWithoutADirection) {
    // Both swipes fail for different reasons: "left" is a proper direction that moves nothing
    // here, while "up" is refused as a direction.
    Play("swipe left\nswipe up\n");
    EXPECT_THAT(Transcript(), HasSubstr("step 1: swipe left: FAILED (nothing moved)\n"
                                        "step 2: swipe up: FAILED (not left or right)\n"));
}

// A back key the game ignores fails, as does a quit by a button that does not quit the game: the session then
// ends with the player's own quit.
TEST_F(ScriptSessionTest, ABackThatChangesNothingAndAQuitButtonThatDoesNotQuitFail) {
    Play("back\nquit Play\n");
    EXPECT_THAT(Transcript(), HasSubstr("step 1: back: FAILED (nothing on the screen changed)\n"
                                        "step 2: quit Play: FAILED (the game did not quit)\n"));
    EXPECT_EQ(engine::Application::exitCode(), ScriptSession::kExitStepFailed);
}

// As while backend calls are still queued: the game refuses a few quits, then takes one.
TEST_F(ScriptSessionTest, AQuitStepGoesThroughTheGamesOwnQuit) {
    int asked = 0;
    // The handler refuses while the count is 1 to 3 and agrees at 4, so asked ends at exactly 4.
    // The session therefore has to repeat its request, and the bound of 20 frames below shows that
    // it does so without long pauses.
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
    // The bound is set far above the 2.5 s the session allows for a quit, so a result below 10000
    // means the session gave up by itself.
    const int frames = Play("quit\n", 10000);
    EXPECT_LT(frames, 10000);
    EXPECT_EQ(engine::Application::exitCode(), ScriptSession::kExitStepFailed);
    EXPECT_THAT(Transcript(), HasSubstr("step 1: quit: FAILED (the game refused the quit for 2.5 s)\n"
                                        "session FAILED: 1 of 1 steps failed\n"));
}

// The end of the steps quits the same way: a session that ends while the game holds on fails too.
TEST_F(ScriptSessionTest, TheEndOfTheStepsQuitsAsThePlayerWould) {
    engine::Application::AddWantsToQuit([] { return false; });
    Play("tap Play\n", 10000);
    EXPECT_EQ(engine::Application::exitCode(), ScriptSession::kExitStepFailed);
    // The closing quit is not a step of the script: the count stays at 0 of 1, yet the session is
    // reported as failed and the exit code says so too.
    EXPECT_THAT(Transcript(), HasSubstr("step 1: tap Play: ok\nthe game refused the quit for 2.5 s after the last step\n"
                                        "session FAILED: 0 of 1 steps failed\n"));
}

TEST_F(ScriptSessionTest, AScreenshotStepWritesThePictureAndAnUnwritableOneFails) {
    const std::string file = (DataPath() / "shot.png").string();
    // The second path lies in a folder "no" that the test does not create, so the picture cannot
    // be written there.
    Play("screenshot " + file + "\nscreenshot " + (DataPath() / "no" / "shot.png").string());
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_THAT(Transcript(), HasSubstr("step 1: screenshot " + file + ": ok"));
    // Only the absence of "ok" is checked, which leaves the wording of the reason open; the exit
    // code below confirms that the step failed.
    EXPECT_THAT(Transcript(), Not(HasSubstr("step 2: screenshot " + (DataPath() / "no" / "shot.png").string() + ": ok")));
    EXPECT_EQ(engine::Application::exitCode(), ScriptSession::kExitStepFailed);
}

}  // namespace
