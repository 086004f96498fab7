/*
 * Checks how a sequence lays tweens, intervals and callbacks on one timeline and plays them
 * through loops, eases, completion, kills and failures. Tests build the timeline first, advance it
 * with Frames, and then compare two fixture values and the event log. Tweens added to a sequence
 * are driven by it and leave the library's own running set. Several tests use frames that end
 * exactly on an event's time, or jump past several events, to fix the order in which they run.
 */
#include "Platform/Tween/Sequence.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "Platform/Engine/GameObject.h"
#include "Platform/Tween/Tweener.h"
#include "TweenFixture.h"

namespace tween {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SequenceTest : public testing_support::TweenFixture {
protected:
    // The lambdas hold a reference to v, so v has to outlive the tween. The linear ease keeps
    // expected values proportional to time.
    TweenerPtr<float> Move(float& v, float end, float duration) {
        auto t = To<float>([&v] { return v; }, [&v](float x) { v = x; }, end, duration);
        t->SetEase(Ease::Linear);
        return t;
    }

    float a = 0.0F;
    float b = 0.0F;
};

TEST_F(SequenceTest, CallbacksRunInOrderAtTheirTimes) {
    auto s = NewSequence();
    s->AppendCallback(Record("start"));
    s->AppendInterval(0.3F);
    s->AppendCallback(Record("afterInterval"));
    s->Append(Move(a, 1.0F, 0.2F));
    s->AppendCallback(Record("afterMove"));
    // Added last but placed at 0.1 s: position on the timeline decides when it runs, and it does
    // not lengthen the sequence, which stays at 0.3 + 0.2 = 0.5 s.
    s->InsertCallback(0.1F, Record("inserted"));
    s->OnComplete(Record("complete"));
    EXPECT_FLOAT_EQ(s->Duration(), 0.5F);

    // Three frames more than the 0.5 s needs, so a repeated event would show up in the log.
    Frames(8, 0.1F);
    EXPECT_THAT(events, ElementsAre("start@1", "inserted@1", "afterInterval@3", "afterMove@5", "complete@5"));
    EXPECT_FLOAT_EQ(a, 1.0F);
    EXPECT_EQ(Library::TotalActiveTweens(), 0);
}

// One step of 1 s crosses all three callbacks. They run by time, and the two at 0.2 s keep the
// order in which they were inserted.
TEST_F(SequenceTest, EventsCrossedInOneLongFrameRunInTimeOrder) {
    auto s = NewSequence();
    s->InsertCallback(0.4F, Record("late"));
    s->InsertCallback(0.2F, Record("early"));
    s->InsertCallback(0.2F, Record("earlySecond"));
    Frames(1, 1.0F);
    EXPECT_THAT(events, ElementsAre("early@1", "earlySecond@1", "late@1"));
}

TEST_F(SequenceTest, JoinRunsBesideTheLastTweenAndInsertAtItsTime) {
    auto s = NewSequence();
    s->Append(Move(a, 10.0F, 1.0F));
    s->Join(Move(b, 10.0F, 0.5F));
    // Starts 1 s after the appended tween ends, leaving a gap, so the duration is 2 + 1 = 3 s.
    s->Insert(2.0F, Move(b, 0.0F, 1.0F));
    EXPECT_FLOAT_EQ(s->Duration(), 3.0F);
    Frames(1, 0.5F);
    EXPECT_FLOAT_EQ(a, 5.0F);
    EXPECT_FLOAT_EQ(b, 10.0F);
    // The time is now 2.5 s, halfway through the inserted tween. It runs from the 10 that the
    // joined tween left in b, which gives 5.
    Frames(4, 0.5F);
    EXPECT_FLOAT_EQ(a, 10.0F);
    EXPECT_FLOAT_EQ(b, 5.0F);
}

// The nested tween takes 0.5 s of delay plus two passes of 1 s, 2.5 s in all. At 1 s it is 0.5 s
// into the first pass, and at 2 s it is 0.5 s into the way back.
TEST_F(SequenceTest, NestedDelaysAndLoopsTakeRoomOnTheTimeline) {
    auto s = NewSequence();
    auto t = Move(a, 10.0F, 1.0F);
    t->SetDelay(0.5F).SetLoops(2, LoopType::Yoyo);
    s->Append(t);
    EXPECT_FLOAT_EQ(s->Duration(), 2.5F);
    Frames(1, 1.0F);
    EXPECT_FLOAT_EQ(a, 5.0F);
    Frames(1, 1.0F);
    EXPECT_FLOAT_EQ(a, 5.0F);  // on its way back
    Frames(1, 1.0F);
    EXPECT_FLOAT_EQ(a, 0.0F);
}

// Lookups by id see the outer sequence alone, so killing "inner" matches nothing and the sequence
// still moves a.
TEST_F(SequenceTest, NestedTweensNoLongerRunOnTheirOwn) {
    auto s = NewSequence();
    auto t = Move(a, 10.0F, 1.0F);
    t->SetId("inner");
    s->Append(t).SetId("outer");
    EXPECT_THAT(Library::ActiveIds(), ElementsAre("outer"));
    EXPECT_EQ(Library::Kill("inner"), 0);
    Frames(1, 0.5F);
    EXPECT_FLOAT_EQ(a, 5.0F);
}

TEST_F(SequenceTest, RestartLoopReplaysFromTheFirstValues) {
    auto s = NewSequence();
    s->Append(Move(a, 10.0F, 1.0F));
    s->Append(Move(b, 10.0F, 1.0F));
    s->AppendCallback(Record("end"));
    s->SetLoops(2, LoopType::Restart);
    Frames(4, 0.5F);  // one pass
    // Half a second into the second pass a is at 5 again, and b is back at its first value
    // although its own turn has not come.
    Frames(1, 0.5F);
    EXPECT_FLOAT_EQ(a, 5.0F);
    EXPECT_FLOAT_EQ(b, 0.0F);
    Frames(3, 0.5F);
    EXPECT_THAT(events, ElementsAre("end@4", "end@8"));
}

// The pass turns at 1 s in frame 4. "one" lies on the turn, belongs to both passes and runs once;
// on the way back "half" is met at 1.5 s and "zero" at 2 s.
TEST_F(SequenceTest, YoyoPassRunsCallbacksBackwardsWithoutRepeatingTheTurn) {
    auto s = NewSequence();
    s->AppendInterval(1.0F);
    s->InsertCallback(0.0F, Record("zero"));
    s->InsertCallback(0.5F, Record("half"));
    s->InsertCallback(1.0F, Record("one"));
    s->SetLoops(2, LoopType::Yoyo);
    Frames(8, 0.25F);
    EXPECT_THAT(events, ElementsAre("zero@1", "half@2", "one@4", "half@6", "zero@8"));
}

TEST_F(SequenceTest, OwnerBoundCallbackIsSkippedOnceTheOwnerDied) {
    engine::GameObject* owner = engine::GameObject::Create("owner");
    engine::GameObject* survivor = engine::GameObject::Create("survivor");
    auto s = NewSequence();
    // The interval gives the test a frame in which to destroy the owner before its callback falls
    // due.
    s->AppendInterval(0.2F);
    s->AppendCallback(owner, Record("owned"));
    s->AppendCallback(survivor, Record("survivor's"));
    s->AppendCallback(Record("free"));
    s->OnComplete(Record("complete"));
    Frames(1);
    engine::Object::DestroyImmediate(owner);
    Frames(2);
    // Only the dead owner's callback is missing; the others at the same time and the completion
    // still run.
    EXPECT_THAT(events, ElementsAre("survivor's@2", "free@2", "complete@2"));
}

// Completing halfway plays the rest of the timeline at once, so "cb" comes before "complete" and
// both carry frame 1.
TEST_F(SequenceTest, CompleteRunsTheRemainingCallbacksAndEndsTheValues) {
    auto s = NewSequence();
    s->Append(Move(a, 10.0F, 1.0F));
    s->AppendCallback(Record("cb"));
    s->OnComplete(Record("complete"));
    s->SetId("seq");
    Frames(1, 0.5F);
    EXPECT_EQ(Library::Complete("seq"), 1);
    EXPECT_FLOAT_EQ(a, 10.0F);
    EXPECT_THAT(events, ElementsAre("cb@1", "complete@1"));
    EXPECT_FALSE(s->IsActive());
}

TEST_F(SequenceTest, CompleteWithoutCallbacksStillEndsTheValues) {
    auto s = NewSequence();
    s->Append(Move(a, 10.0F, 1.0F));
    s->AppendCallback(Record("cb"));
    s->OnComplete(Record("complete"));
    s->SetId("seq");
    // Passing false silences the timeline callback as well as OnComplete. No frame has run yet, so
    // this call also has to start the move before ending it.
    EXPECT_EQ(Library::Complete("seq", false), 1);
    EXPECT_FLOAT_EQ(a, 10.0F);
    EXPECT_THAT(events, IsEmpty());
}

// Unlike Complete, Kill leaves a at the 5 it had reached and runs no completion callback.
TEST_F(SequenceTest, KillStopsWhereItIs) {
    auto s = NewSequence();
    s->Append(Move(a, 10.0F, 1.0F));
    s->OnComplete(Record("complete"));
    s->SetId("seq");
    Frames(1, 0.5F);
    EXPECT_EQ(Library::Kill("seq"), 1);
    Frames(2, 0.5F);
    EXPECT_FLOAT_EQ(a, 5.0F);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(Library::TotalActiveTweens(), 0);
}

// Halfway through, InQuad gives 0.5 * 0.5 = 0.25, so the nested linear tween is shown at 0.25 s of
// its 1 s.
TEST_F(SequenceTest, EasedSequenceMovesItsTimelineThroughTheEase) {
    auto s = NewSequence();
    s->Append(Move(a, 1.0F, 1.0F));
    s->SetEase(Ease::InQuad);
    Frames(1, 0.5F);
    EXPECT_FLOAT_EQ(a, 0.25F);
}

// Both callbacks sit at time 0. With the nestedFailure setting left alone, a throw costs just the
// callback that threw.
TEST_F(SequenceTest, ThrowingCallbackIsStoppedAndTheSequenceGoesOn) {
    auto s = NewSequence();
    s->AppendCallback([] { throw std::runtime_error("broken"); });
    s->AppendCallback(Record("after"));
    Frames(1);
    EXPECT_THAT(events, ElementsAre("after@1"));
}

TEST_F(SequenceTest, ThrowingCallbackKillsTheSequenceWhenSoConfigured) {
    // With this setting the same throw ends the whole sequence before the next callback, even
    // though that one is due at the same time.
    Library::GetSettings().nestedFailure = NestedFailure::KillSequence;
    auto s = NewSequence();
    s->AppendCallback([] { throw std::runtime_error("broken"); });
    s->AppendCallback(Record("after"));
    Frames(1);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_FALSE(s->IsActive());
}

// With a length of zero it still waits for an update, completes there, and does not complete again
// in the second frame.
TEST_F(SequenceTest, EmptySequenceCompletesAtItsFirstStep) {
    auto s = NewSequence();
    s->OnComplete(Record("complete"));
    Frames(2);
    EXPECT_THAT(events, ElementsAre("complete@1"));
}

}  // namespace
}  // namespace tween
