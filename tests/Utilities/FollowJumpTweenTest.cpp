/*
 * Checks the path of an object that flies from a start to a target that may move, with an optional
 * bend in the middle. DoFollow returns a shared FollowJumpTween whose Tween member sets the
 * timing. Most tests choose linear easing and cover 100 units in one second, so a position can be
 * read straight from the elapsed time.
 */
#include "Utilities/FollowJumpTween.h"

#include <gmock/gmock.h>

#include <cmath>

#include "Platform/Engine/GameObject.h"
#include "Platform/Tween/Library.h"
#include "Platform/Tween/TweenFixture.h"
#include "Utilities/DoTween.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Compares each axis with a tolerance of 0.001, since the positions come from float arithmetic
// over several frames.
MATCHER_P(Near, expected, "") {
    return std::abs(arg.x - expected.x) < 1e-3F && std::abs(arg.y - expected.y) < 1e-3F &&
           std::abs(arg.z - expected.z) < 1e-3F;
}

class FollowJumpTweenTest : public tween::testing_support::TweenFixture {
protected:
    FollowJumpTweenTest() {
        DoTween::Init();
        source->transform()->SetPosition({0.0F, 0.0F, 0.0F});
        target->transform()->SetPosition({100.0F, 0.0F, 0.0F});
    }

    GameObject* flyer = GameObject::Create("flyer");
    GameObject* source = GameObject::Create("source");
    GameObject* target = GameObject::Create("target");
};

TEST_F(FollowJumpTweenTest, ArcRisesByTheMiddleOffsetHalfwayAndLandsOnTheTarget) {
    auto follow = DoTween::DoFollow(flyer, 1.0F, source, target);
    follow->Middle(0.0F, 40.0F);
    follow->Tween->SetEase(tween::Ease::Linear);
    // ratio 0.25: NCurve 0.5, RCurve 0.75
    Frames(1, 0.25F);
    // The bend adds 40 * 0.75 = 30 to y here, reaches its full 40 halfway and is back to 0 at the
    // end, so it doesn't shift the landing point.
    EXPECT_THAT(flyer->transform()->position(), Near(Vector3(25.0F, 30.0F, 0.0F)));
    Frames(1, 0.25F);
    EXPECT_THAT(flyer->transform()->position(), Near(Vector3(50.0F, 40.0F, 0.0F)));
    Frames(2, 0.25F);
    EXPECT_THAT(flyer->transform()->position(), Near(Vector3(100.0F, 0.0F, 0.0F)));
}

TEST_F(FollowJumpTweenTest, FollowsAMovingTargetAndGoesOnAloneWhenItIsDestroyed) {
    // The last vector is an offset added to the target's position, so the flight ends 10 above it.
    auto follow = DoTween::DoFollow(flyer, 1.0F, Vector3(0.0F, 0.0F, 0.0F), target, Vector3(0.0F, 10.0F, 0.0F));
    follow->Tween->SetEase(tween::Ease::Linear);
    Frames(1, 0.5F);
    EXPECT_THAT(flyer->transform()->position(), Near(Vector3(50.0F, 5.0F, 0.0F)));
    target->transform()->SetPosition({200.0F, 0.0F, 0.0F});
    Frames(1, 0.25F);
    // The end point is read again in each evaluation: at 0.75 of the way to (200, 10) the flyer is
    // at (150, 7.5).
    EXPECT_THAT(flyer->transform()->position(), Near(Vector3(150.0F, 7.5F, 0.0F)));
    engine::Object::DestroyImmediate(target);
    Frames(1, 0.25F);
    // With the target gone only the offset is left as the end point, so the flight finishes at (0,
    // 10) and not at the target's last position.
    EXPECT_THAT(flyer->transform()->position(), Near(Vector3(0.0F, 10.0F, 0.0F)));
}

TEST_F(FollowJumpTweenTest, WithoutSourceItStartsWhereTheObjectIs) {
    flyer->transform()->SetPosition({0.0F, 50.0F, 0.0F});
    auto follow = DoTween::DoFollow(flyer, 1.0F, target);
    follow->Tween->SetEase(tween::Ease::Linear);
    // This object wasn't passed to DoFollow, so moving it changes nothing; the start is the
    // flyer's own (0, 50).
    source->transform()->SetPosition({-50.0F, 0.0F, 0.0F});
    Frames(1, 0.5F);
    EXPECT_THAT(flyer->transform()->position(), Near(Vector3(50.0F, 25.0F, 0.0F)));
}

TEST_F(FollowJumpTweenTest, EaseIsTakenOnceAtTheFirstEvaluation) {
    auto follow = DoTween::DoFollow(flyer, 1.0F, source, target);
    follow->Tween->SetEase(tween::Ease::InQuad);
    Frames(1, 0.5F);
    EXPECT_THAT(flyer->transform()->position(), Near(Vector3(25.0F, 0.0F, 0.0F)));
    follow->Tween->SetEase(tween::Ease::Linear);
    Frames(1, 0.25F);
    // The first evaluation fixed InQuad, so the later change to Linear has no effect: 0.75^2 =
    // 0.5625 gives 56.25, where linear easing would give 75. An ease must therefore be set before
    // the first frame.
    EXPECT_THAT(flyer->transform()->position(), Near(Vector3(56.25F, 0.0F, 0.0F)));
}

TEST_F(FollowJumpTweenTest, JumpBendsUpByHeightPlusARandomPartOfRange) {
    FollowJumpTween follow;
    follow.Jump();
    EXPECT_THAT(follow.MiddleOffset, Near(Vector3(0.0F, 200.0F, 0.0F)));
    follow.Jump(100.0F, 50.0F);
    // The added part is random, so only its bounds can be checked: 100 to 100 + 50.
    EXPECT_GE(follow.MiddleOffset.y, 100.0F);
    EXPECT_LE(follow.MiddleOffset.y, 150.0F);
    EXPECT_EQ(follow.MiddleOffset.x, 0.0F);
}

TEST_F(FollowJumpTweenTest, TheFollowObjectIsLetGoOnceItsTweenEnds) {
    // The test keeps only a weak pointer, so nothing here holds the object. It must live through
    // the running tween and be released when the 0.5 s are over.
    std::weak_ptr<FollowJumpTween> watch = DoTween::DoFollow(flyer, 0.5F, source, target);
    Frames(1, 0.25F);
    EXPECT_FALSE(watch.expired());
    Frames(1, 0.25F);
    EXPECT_TRUE(watch.expired());
}

}  // namespace
