/*
 * Checks a single tween's life: reading the start, easing, delay, loops, pausing, time scaling and
 * completion. Most tests animate one fixture value with a linear ease, step the engine by chosen
 * frame lengths, and compare the value after each frame with one worked out by hand. Completion is
 * logged with its frame number. Tweens start by themselves when the library updates, so a test can
 * still configure a tween after creating it and before its first frame.
 */
#include "Platform/Tween/Tweener.h"

#include <gmock/gmock.h>

#include "Platform/Tween/Library.h"
#include "TweenFixture.h"

namespace tween {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class TweenerTest : public testing_support::TweenFixture {
protected:
    // The linear ease replaces the default, so that expected values follow directly from elapsed
    // time.
    TweenerPtr<float> Linear(float end, float duration) {
        auto t = To<float>([this] { return value; }, [this](float v) { value = v; }, end, duration);
        t->SetEase(Ease::Linear);
        return t;
    }

    // The value after each of `frames` frames.
    std::vector<float> Trace(int frames, float step = 0.25F) {
        // The value is sampled after a whole frame, so an entry shows the state once that frame's
        // tweens have run.
        std::vector<float> seen;
        for (int i = 0; i < frames; ++i) {
            Frames(1, step);
            seen.push_back(value);
        }
        return seen;
    }

    float value = 0.0F;
};

TEST_F(TweenerTest, ReachesTheEndFrameByFrameAndCompletesOnce) {
    Linear(10.0F, 1.0F)->OnComplete(Record("done"));
    // The fifth frame lies past the end and must change nothing, nor complete the tween again.
    EXPECT_THAT(Trace(5), ElementsAre(2.5F, 5.0F, 7.5F, 10.0F, 10.0F));
    EXPECT_THAT(events, ElementsAre("done@4"));
    EXPECT_EQ(Library::TotalActiveTweens(), 0);
}

TEST_F(TweenerTest, StartValueIsReadAtTheFirstStep) {
    auto t = Linear(10.0F, 1.0F);
    // Changed after creation but before the first frame: halfway from 6 to 10 is 8, while a start
    // read at creation would give 5.
    value = 6.0F;
    Frames(1, 0.5F);
    EXPECT_FLOAT_EQ(value, 8.0F);
    EXPECT_FLOAT_EQ(t->StartValue(), 6.0F);
}

// OutQuad at half time is 1 - 0.5 * 0.5 = 0.75.
TEST_F(TweenerTest, DefaultEaseIsOutQuad) {
    To<float>([this] { return value; }, [this](float v) { value = v; }, 1.0F, 1.0F);
    Frames(1, 0.5F);
    EXPECT_FLOAT_EQ(value, 0.75F);
}

TEST_F(TweenerTest, CustomEaseReceivesElapsedDurationOvershootAndPeriod) {
    std::vector<float> args;
    Linear(1.0F, 2.0F)
        ->SetEase([&](float time, float duration, float overshoot, float period) {
            args = {time, duration, overshoot, period};
            // The result is the share of the way covered, so from 0 to 1 it becomes the value
            // itself.
            return 0.25F;
        })
        .SetOvershootOrAmplitude(3.0F)
        .SetPeriod(0.5F);
    Frames(1, 0.5F);
    // Time arrives in seconds, 0.5 of 2, and not as a fraction of the duration.
    EXPECT_THAT(args, ElementsAre(0.5F, 2.0F, 3.0F, 0.5F));
    EXPECT_FLOAT_EQ(value, 0.25F);
}

TEST_F(TweenerTest, DelayHoldsTheStartAndCarriesTheRemainder) {
    Linear(10.0F, 1.0F)->SetDelay(0.5F);
    value = 2.0F;
    // The 0.5 s delay takes two frames. After that the value covers 8 units in 1 s from its start
    // of 2, so 2 a frame.
    EXPECT_THAT(Trace(4), ElementsAre(2.0F, 2.0F, 4.0F, 6.0F));
}

// On a pass boundary the trace shows the end of the finished pass, not the start of the next,
// which is why Restart reads 10 at its second sample. Finite cases add one sample after completion
// to show that the value holds. With 0.5 s frames a 1 s pass takes two, so three loops complete in
// frame 6.
struct LoopCase {
    const char* name;
    LoopType type;
    int loops;
    std::vector<float> trace;  // every 0.5 s of a 1 s tween from 0 to 10
    int completeFrame;         // 0: never
};

class LoopTable : public TweenerTest, public testing::WithParamInterface<LoopCase> {};

TEST_P(LoopTable, PlaysEachPassAsItsType) {
    const LoopCase& c = GetParam();
    Linear(10.0F, 1.0F)->SetLoops(c.loops, c.type).OnComplete(Record("done"));
    EXPECT_THAT(Trace(static_cast<int>(c.trace.size()), 0.5F), ElementsAreArray(c.trace));
    if (c.completeFrame > 0) {
        EXPECT_THAT(events, ElementsAre("done@" + std::to_string(c.completeFrame)));
    } else {
        // An endless tween must never report completion and must still be running.
        EXPECT_TRUE(events.empty());
        EXPECT_EQ(Library::TotalActiveTweens(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Loops, LoopTable,
    testing::Values(LoopCase{"Restart", LoopType::Restart, 2, {5, 10, 5, 10, 10}, 4},
                    LoopCase{"Yoyo", LoopType::Yoyo, 3, {5, 10, 5, 0, 5, 10, 10}, 6},
                    LoopCase{"YoyoEven", LoopType::Yoyo, 2, {5, 10, 5, 0, 0}, 4},
                    LoopCase{"Incremental", LoopType::Incremental, 3, {5, 10, 15, 20, 25, 30, 30}, 6},
                    LoopCase{"EndlessRestart", LoopType::Restart, -1, {5, 10, 5, 10, 5, 10, 5}, 0},
                    LoopCase{"EndlessYoyo", LoopType::Yoyo, -1, {5, 10, 5, 0, 5, 10, 5}, 0}),
    [](const testing::TestParamInfo<LoopCase>& info) { return std::string(info.param.name); });

// 2.5 s crosses two whole passes and half of the third: 10 + 10 + 5 = 25, with one step callback
// for each pass finished.
TEST_F(TweenerTest, LongFrameCrossesSeveralPassesAtOnce) {
    int steps = 0;
    Linear(10.0F, 1.0F)->SetLoops(4, LoopType::Incremental).OnStepComplete([&] { ++steps; });
    Frames(1, 2.5F);
    EXPECT_FLOAT_EQ(value, 25.0F);
    EXPECT_EQ(steps, 2);
}

// An endless tween has no last pass to jump to. After 1.5 s it is on the way back, and that pass
// ends at the start value 0.
TEST_F(TweenerTest, CompletingAnEndlessTweenEndsItsCurrentPass) {
    auto t = Linear(10.0F, 1.0F);
    t->SetLoops(-1, LoopType::Yoyo);
    Frames(3, 0.5F);  // backwards at 5
    EXPECT_TRUE(t->Complete());
    EXPECT_FLOAT_EQ(value, 0.0F);
    EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenerTest, CompleteJumpsToTheEndOfTheLastPass) {
    Linear(10.0F, 1.0F)->SetLoops(3, LoopType::Incremental).OnComplete(Record("done"));
    Frames(1, 0.5F);
    // The cast selects the overload for targets. The running tween has no target, and null must
    // not match it.
    EXPECT_EQ(Library::Complete(static_cast<const void*>(nullptr)), 0);
    // Passing true completes before killing, so the value jumps over all three passes to 3 * 10 =
    // 30.
    EXPECT_EQ(Library::KillAll(true), 1);
    EXPECT_FLOAT_EQ(value, 30.0F);
    EXPECT_THAT(events, ElementsAre("done@1"));
}

// Paused frames do not count: the value goes on from 2.5 to 5 instead of jumping by the 0.5 s that
// passed.
TEST_F(TweenerTest, PauseHoldsAndPlayResumes) {
    auto t = Linear(10.0F, 1.0F);
    Frames(1, 0.25F);
    t->Pause();
    Frames(2, 0.25F);
    EXPECT_FLOAT_EQ(value, 2.5F);
    EXPECT_EQ(Library::TotalPlayingTweens(), 0);
    t->Play();
    Frames(1, 0.25F);
    EXPECT_FLOAT_EQ(value, 5.0F);
}

TEST_F(TweenerTest, ScaledTweensFollowTheTimeScaleUnscaledOnesDoNot) {
    float unscaled = 0.0F;
    Linear(10.0F, 1.0F);
    // SetUpdate(true) takes this tween out of the time scale: at scale 0.5 a 0.5 s frame moves it
    // by 5 and the scaled one by 2.5.
    To<float>([&] { return unscaled; }, [&](float v) { unscaled = v; }, 10.0F, 1.0F)
        ->SetUpdate(true)
        .SetEase(Ease::Linear);
    SetTimeScale(0.5F);
    Frames(1, 0.5F);
    EXPECT_FLOAT_EQ(value, 2.5F);
    EXPECT_FLOAT_EQ(unscaled, 5.0F);
}

// At library scale 2 a 0.25 s frame counts as 0.5 s and gives 5. With smoothing the 1 s frame adds
// just 0.15 * 10 = 1.5.
TEST_F(TweenerTest, LibraryTimeScaleAndSmoothingBoundTheStep) {
    Library::GetSettings().timeScale = 2.0F;
    Linear(10.0F, 1.0F);
    Frames(1, 0.25F);
    EXPECT_FLOAT_EQ(value, 5.0F);
    Library::GetSettings().timeScale = 1.0F;
    Library::GetSettings().useSmoothDeltaTime = true;
    Frames(1, 1.0F);  // limited to 0.15 s
    EXPECT_FLOAT_EQ(value, 6.5F);
}

TEST_F(TweenerTest, IntegerTweensRoundToNearest) {
    int n = 0;
    To<int>([&] { return n; }, [&](int v) { n = v; }, 3, 1.0F)->SetEase(Ease::Linear);
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        Frames(1, 0.25F);
        seen.push_back(n);
    }
    // Cutting off the fraction would give 0, 1, 2, 3 instead.
    EXPECT_THAT(seen, ElementsAre(1, 2, 2, 3));  // 0.75 -> 1, 1.5 -> 2, 2.25 -> 2
}

// The end is the start plus the given value, 4 + 10 = 14.
TEST_F(TweenerTest, RelativeEndIsAnOffsetFromTheStart) {
    value = 4.0F;
    Linear(10.0F, 1.0F)->SetRelative();
    Frames(1, 1.0F);
    EXPECT_FLOAT_EQ(value, 14.0F);
}

// With no length to divide by, the tween goes straight to its end, but still waits for its first
// update to do so.
TEST_F(TweenerTest, ZeroDurationCompletesAtTheFirstStep) {
    Linear(10.0F, 0.0F)->OnComplete(Record("done"));
    Frames(1);
    EXPECT_FLOAT_EQ(value, 10.0F);
    EXPECT_THAT(events, ElementsAre("done@1"));
}

// A finished tween that is not killed automatically stays active in the library, complete and no
// longer playing.
TEST_F(TweenerTest, AutoKillOffKeepsTheFinishedTween) {
    auto t = Linear(10.0F, 1.0F);
    t->SetAutoKill(false);
    Frames(2, 1.0F);
    EXPECT_TRUE(t->IsActive());
    EXPECT_TRUE(t->IsComplete());
    EXPECT_FALSE(t->IsPlaying());
}

TEST_F(TweenerTest, AutoPlayOffCreatesPausedTweens) {
    // This setting starts just sequences by themselves, so the tween below is created paused and
    // waits for Play.
    Library::GetSettings().defaultAutoPlay = AutoPlay::Sequences;
    Linear(10.0F, 1.0F)->SetId("bar");
    Frames(1);
    EXPECT_FLOAT_EQ(value, 0.0F);
    EXPECT_EQ(Library::Play("bar"), 1);
    // The value is 5 after this 0.5 s, so the 0.1 s that passed before Play was not counted.
    Frames(1, 0.5F);
    EXPECT_FLOAT_EQ(value, 5.0F);
}

}  // namespace
}  // namespace tween
