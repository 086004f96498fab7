/*
 * Checks tween steps that act on game objects, rotation and colour tweens, and sequences held back
 * for a number of frames. The fixtures initialise the tween library first, then a test builds a
 * tween and drives it with Frames, which steps 0.1 s unless told otherwise. Callbacks made by
 * Record add "name@frame" to the events list, so both order and timing are compared. A first group
 * works on a shared animated object, and a second one covers frame skipping.
 */
#include <gmock/gmock.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Math.h"
#include "Platform/Tween/Library.h"
#include "Platform/Tween/TweenFixture.h"
#include "Utilities/DoTween.h"

namespace {

using engine::GameObject;
using engine::Quaternion;

class DoTweenStepsTest : public tween::testing_support::TweenFixture {
protected:
    DoTweenStepsTest() { DoTween::Init(); }

    GameObject* object = GameObject::Create("animated");
    // Turns false once the object is destroyed, which the raw pointer cannot tell. Tests ask this
    // before touching the object again.
    engine::Ref<GameObject> alive{object};
};

TEST_F(DoTweenStepsTest, DestroyOnCompleteReplacesTheCallbackAndDestroysTheTarget) {
    auto t = DoTween::DelayedCall(object, 0.2F, Record("replaced"));
    // Takes the place of the callback given to DelayedCall, so "replaced" is never recorded. The
    // 0.2 s delay ends in the second frame, and the object must still exist after the first.
    DoTween::DestroyOnComplete(t);
    Frames(1);
    EXPECT_TRUE(alive);
    Frames(1);
    EXPECT_FALSE(alive);
    EXPECT_TRUE(events.empty());
}

TEST_F(DoTweenStepsTest, DestroyOnCompleteOfAPlainTargetDoesNothing) {
    int plain = 0;
    // The target is the address of an int, which is no engine object, so completion has nothing to
    // destroy.
    DoTween::DestroyOnComplete(DoTween::DelayedCall(&plain, 0.1F, nullptr));
    Frames(2);
    EXPECT_TRUE(alive);
}

TEST_F(DoTweenStepsTest, DestroyOnCompleteOfAnotherObject) {
    GameObject* other = GameObject::Create("other");
    engine::Ref<GameObject> otherAlive(other);
    // The object named explicitly is destroyed, and the tween's own target stays alive.
    DoTween::DestroyOnComplete(DoTween::DelayedCall(object, 0.1F, nullptr), other);
    Frames(1);
    EXPECT_FALSE(otherAlive);
    EXPECT_TRUE(alive);
}

TEST_F(DoTweenStepsTest, DeactivateOnCompleteReachesTheObjectOfAComponentTarget) {
    // The tween's target is the transform, but it is the game object owning it that gets switched
    // off.
    DoTween::DeactivateOnComplete(DoTween::DelayedCall(object->transform(), 0.1F, nullptr));
    Frames(1);
    EXPECT_FALSE(object->activeSelf());
}

TEST_F(DoTweenStepsTest, SequenceStepsActivateDeactivateAndDestroyInOrder) {
    // Starts inactive so that the "active" event can only come from the activation step.
    object->SetActive(false);
    auto s = DoTween::Sequence("Steps");
    DoTween::AppendActivate(s, object);
    s->AppendCallback([&] { events.push_back(object->activeSelf() ? "active" : "inactive"); });
    s->AppendInterval(0.1F);
    DoTween::AppendDeactivate(s, object);
    s->AppendCallback([&] { events.push_back(object->activeSelf() ? "active" : "inactive"); });
    DoTween::AppendDestroy(s, object);
    // One frame of 0.1 s covers the whole timeline, so the steps must run in order within that
    // single update.
    Frames(1);
    EXPECT_THAT(events, testing::ElementsAre("active", "inactive"));
    EXPECT_FALSE(alive);
}

TEST_F(DoTweenStepsTest, StepsOfADestroyedObjectAreSkipped) {
    auto s = DoTween::Sequence("Steps");
    s->AppendInterval(0.2F);
    DoTween::AppendDeactivate(s, object);
    s->AppendCallback(Record("after"));
    Frames(1);
    // The object goes while the sequence waits. The deactivation due at 0.2 s is passed over, and
    // the callback behind it still runs in frame 2.
    engine::Object::DestroyImmediate(object);
    Frames(1);
    EXPECT_THAT(events, testing::ElementsAre("after@2"));
}

TEST_F(DoTweenStepsTest, ClockwiseSpinTurnsOnceEveryRevolutionWithoutStopping) {
    DoTween::DORotateZ(*object->transform(), true, 2.0F);
    // Twelve quarters of 0.5 s make three full turns of 2 s, enough to show that the spin goes on
    // smoothly across the joins.
    for (int quarter = 1; quarter <= 12; ++quarter) {
        Frames(1, 0.5F);
        // Clockwise seen from the front: the angle falls by 90 degrees each half second.
        const Quaternion expected = Quaternion::Euler(0.0F, 0.0F, -90.0F * static_cast<float>(quarter));
        EXPECT_LT(Quaternion::Angle(object->transform()->rotation(), expected), 0.05F) << "quarter " << quarter;
    }
    // Still running after three turns, so the spin repeats by itself.
    EXPECT_EQ(tween::Library::TotalActiveTweens(), 1);
}

TEST_F(DoTweenStepsTest, RotateZGoesTheShortWayToItsAngle) {
    object->transform()->SetEulerAngles({0.0F, 0.0F, 300.0F});
    DoTween::DORotateZ(*object->transform(), 30.0F, 1.0F)->SetEase(tween::Ease::Linear);
    Frames(1, 0.5F);
    // From 300 to 30 degrees the short way is 90 degrees up through 360. Half of that gives 345,
    // while the long way down would give 165.
    EXPECT_LT(Quaternion::Angle(object->transform()->rotation(), Quaternion::Euler(0.0F, 0.0F, 345.0F)), 0.05F);
}

TEST_F(DoTweenStepsTest, ColourFromAFixedStart) {
    engine::Color seen;
    DoTween::DoColor(object, engine::Color::black(), engine::Color::white(), [&](engine::Color c) { seen = c; },
                     1.0F)
        ->SetEase(tween::Ease::Linear);
    Frames(1, 0.25F);
    EXPECT_TRUE(seen == engine::Color(0.25F, 0.25F, 0.25F, 1.0F));
}

}  // namespace

namespace {

class FrameSkipTest : public tween::testing_support::TweenFixture {
protected:
    FrameSkipTest() { DoTween::Init(); }
};

TEST_F(FrameSkipTest, SkipFramesHoldsTheSequenceForThatManyFrames) {
    auto s = DoTween::Sequence("Held");
    s->AppendCallback(Record("start"));
    DoTween::SkipFrames(s, 2);
    // The sequence is paused at once, before any frame has run.
    EXPECT_FALSE(s->IsPlaying());
    // Frames 1 and 2 are skipped, so the first callback falls in frame 3.
    Frames(3);
    EXPECT_THAT(events, testing::ElementsAre("start@3"));
}

TEST_F(FrameSkipTest, AKilledSequenceIsNotPlayedAgain) {
    auto s = DoTween::Sequence("Held");
    s->AppendCallback(Record("start"));
    DoTween::SkipFrame(s);
    // Killed while the skip is still pending. When the wait ends it must notice this and not start
    // the sequence again.
    DoTween::Kill("Held");
    Frames(3);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(s->IsPlaying());
}

TEST_F(FrameSkipTest, AppendedFrameSkipHoldsTheTimelineAtItsPlace) {
    auto s = DoTween::Sequence("Held");
    s->AppendCallback(Record("before"));
    DoTween::AppendFrameSkip(s, 2);
    s->AppendCallback(Record("after"));
    s->AppendInterval(0.1F);
    s->AppendCallback(Record("end"));
    Frames(1);
    EXPECT_THAT(events, testing::ElementsAre("before@1"));
    Frames(1);  // held: the waits end with frames 1 and 2
    EXPECT_THAT(events, testing::ElementsAre("before@1"));
    Frames(1);
    // Frame 3 resumes right behind the skip, and its 0.1 s also covers the interval, so "after"
    // and "end" share the frame.
    EXPECT_THAT(events, testing::ElementsAre("before@1", "after@3", "end@3"));
}

TEST_F(FrameSkipTest, FrameSkipInTheMiddleStopsTheRestOfTheFrame) {
    float value = 0.0F;
    auto s = DoTween::Sequence("Held");
    // Half a frame long, so the skip is reached in the middle of an update.
    s->AppendInterval(0.05F);
    DoTween::AppendFrameSkip(s, 1);
    auto move = tween::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0F, 0.1F);
    move->SetEase(tween::Ease::Linear);
    s->Append(move);
    Frames(1);  // reaches the skip at 0.05 and stops there
    // The 0.05 s left in the frame must not flow into the move behind the skip.
    EXPECT_FLOAT_EQ(value, 0.0F);
    Frames(1);  // played again at the end of frame 1: 0.05 .. 0.15
    EXPECT_FLOAT_EQ(value, 1.0F);
}

}  // namespace
