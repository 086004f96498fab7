/*
 * Checks the ready-made tweens for transforms, colours and UI rectangles: moves, scales,
 * rotations, punches, shakes, jumps and paths. Each shortcut starts a tween in the library, and
 * Frames then steps it to chosen moments where the position, rotation or colour can be worked out
 * by hand. Samples are mostly taken partway, since different modes or eases can share the same
 * end. A fresh object and its transform are made for each test by the fixture.
 */
#include "Platform/Tween/TransformTweens.h"

#include <gmock/gmock.h>

#include <cmath>

#include "Platform/Engine/GameObject.h"
#include "Platform/Tween/ColorTweens.h"
#include "Platform/Tween/Library.h"
#include "TweenFixture.h"

namespace tween {
namespace {

using engine::Color;
using engine::Quaternion;
using engine::Vector3;

// Compares x, y and z separately with a small tolerance, as stepped float sums rarely land exactly
// on the expected value.
MATCHER_P(Near, expected, "") {
    return std::abs(arg.x - expected.x) < 1e-3F && std::abs(arg.y - expected.y) < 1e-3F &&
           std::abs(arg.z - expected.z) < 1e-3F;
}

// Both signs of a quaternion are the same rotation.
MATCHER_P(SameRotation, expected, "") { return Quaternion::Angle(arg, expected) < 0.05F; }

class TransformTweensTest : public testing_support::TweenFixture {
protected:
    engine::GameObject* object = engine::GameObject::Create("moved");
    // Must stay declared after object: members are initialised in declaration order, and this one
    // dereferences object.
    engine::Transform& transform = *object->transform();
};

// The child starts at local zero, which is 100 in the world. InQuad gives a quarter of the way at
// half time, so it has moved 2.5 of the 10 units in both spaces.
TEST_F(TransformTweensTest, MoveFollowsTheEaseInWorldSpaceUnderAParent) {
    engine::GameObject* parent = engine::GameObject::Create("parent");
    parent->transform()->SetPosition({100.0F, 0.0F, 0.0F});
    transform.SetParent(parent->transform(), false);
    DOMove(transform, {110.0F, 0.0F, 0.0F}, 1.0F)->SetEase(Ease::InQuad);
    Frames(1, 0.5F);
    EXPECT_THAT(transform.position(), Near(Vector3(102.5F, 0.0F, 0.0F)));
    EXPECT_THAT(transform.localPosition(), Near(Vector3(2.5F, 0.0F, 0.0F)));
}

TEST_F(TransformTweensTest, LocalMoveAndScaleReachTheirEnds) {
    DOLocalMove(transform, {0.0F, 4.0F, 0.0F}, 0.5F);
    // The single number is applied to all three axes.
    DOScale(transform, 3.0F, 0.5F);
    Frames(1, 0.5F);
    EXPECT_THAT(transform.localPosition(), Near(Vector3(0.0F, 4.0F, 0.0F)));
    EXPECT_THAT(transform.localScale(), Near(Vector3(3.0F, 3.0F, 3.0F)));
}

// Both shortcuts register the transform as their target, which is how the lookup finds them and
// how destroying its object ends them.
TEST_F(TransformTweensTest, TweensOfADestroyedTransformStopAndCanBeKilledThroughIt) {
    DOLocalMove(transform, {0.0F, 4.0F, 0.0F}, 1.0F);
    DOScale(transform, 2.0F, 1.0F);
    EXPECT_EQ(Library::TweensByTarget(&transform).size(), 2U);
    engine::Object::DestroyImmediate(object);
    Frames(1);
    EXPECT_EQ(Library::TotalActiveTweens(), 0);
}

struct RotateCase {
    const char* name;
    RotateMode mode;
    float startZ;
    // The two Add modes take this as an amount to turn by, the other two as the angle to reach.
    float endZ;
    float halfwayZ;  // the z angle halfway through a linear tween, in [0, 360)
};

class RotateTable : public TransformTweensTest, public testing::WithParamInterface<RotateCase> {};

// Halfway is the telling moment: a full turn such as -360 ends where it began, and the short and
// long ways round meet at the same end.
TEST_P(RotateTable, TurnsTheWayItsModeSays) {
    const RotateCase& c = GetParam();
    transform.SetLocalEulerAngles({0.0F, 0.0F, c.startZ});
    DOLocalRotate(transform, {0.0F, 0.0F, c.endZ}, 1.0F, c.mode)->SetEase(Ease::Linear);
    Frames(1, 0.5F);
    EXPECT_THAT(transform.localRotation(), SameRotation(Quaternion::Euler(0.0F, 0.0F, c.halfwayZ)));
}

// Fast goes from 350 to 370 instead of back to 10, so halfway is 360, the same as 0. FastBeyond360
// covers all 540 degrees and is at 270. The Add modes give 30 - 180 = -150, which is 210, and 30 +
// 45 = 75.
INSTANTIATE_TEST_SUITE_P(
    Modes, RotateTable,
    testing::Values(RotateCase{"FastTakesTheShortWay", RotateMode::Fast, 350.0F, 10.0F, 0.0F},
                    RotateCase{"BeyondTurnsAsGiven", RotateMode::FastBeyond360, 0.0F, 540.0F, 270.0F},
                    RotateCase{"LocalAxisAddAddsToTheStart", RotateMode::LocalAxisAdd, 30.0F, -360.0F, 210.0F},
                    RotateCase{"WorldAxisAddAddsToTheStart", RotateMode::WorldAxisAdd, 30.0F, 90.0F, 75.0F}),
    [](const testing::TestParamInfo<RotateCase>& info) { return std::string(info.param.name); });

TEST_F(TransformTweensTest, IncrementalSpinKeepsTurning) {
    DOLocalRotate(transform, {0.0F, 0.0F, -360.0F}, 2.0F, RotateMode::LocalAxisAdd)
        ->SetLoops(-1, LoopType::Incremental)
        .SetEase(Ease::Linear);
    // A turn of 360 degrees in 2 s makes 45 per 0.25 s frame. The eighth frame ends the first
    // pass, and the last two show that the next one carries on at the same speed.
    const float expected[] = {315.0F, 270.0F, 225.0F, 180.0F, 135.0F, 90.0F, 45.0F, 0.0F, 315.0F, 270.0F};
    for (float z : expected) {
        Frames(1, 0.25F);
        EXPECT_THAT(transform.localRotation(), SameRotation(Quaternion::Euler(0.0F, 0.0F, z))) << "frame " << frame;
    }
    EXPECT_EQ(Library::TotalActiveTweens(), 1);
}

// The start x of 1 must stay untouched, as the punch is an offset along y added to the start. The
// first sample is 0.75 * 2 = 1.5, and the fading factor reaches 0 at the end.
TEST_F(TransformTweensTest, PunchSwingsAroundTheStartAndReturns) {
    transform.SetLocalPosition({1.0F, 0.0F, 0.0F});
    DOPunchPosition(transform, {0.0F, 2.0F, 0.0F}, 1.0F, 2, 0.5F);
    Frames(1, 0.25F);  // first swing: (1 - 0.25) * sin(pi/2)
    EXPECT_THAT(transform.localPosition(), Near(Vector3(1.0F, 1.5F, 0.0F)));
    Frames(1, 0.5F);  // the swing back past the start is halved: 0.25 * -1 * 0.5 * 2
    EXPECT_THAT(transform.localPosition(), Near(Vector3(1.0F, -0.25F, 0.0F)));
    Frames(1, 0.25F);
    EXPECT_THAT(transform.localPosition(), Near(Vector3(1.0F, 0.0F, 0.0F)));
}

TEST_F(TransformTweensTest, ShakeStaysWithinItsStrengthAndEndsAtTheStart) {
    transform.SetLocalPosition({5.0F, 5.0F, 0.0F});
    DOShakePosition(transform, 1.0F, {1.0F, 2.0F, 0.0F}, 10);
    // A tween that never moved would also stay within the bounds, so the test asks for at least
    // one real offset.
    bool moved = false;
    for (int i = 0; i < 9; ++i) {
        Frames(1, 0.1F);
        const Vector3 offset = transform.localPosition() - Vector3(5.0F, 5.0F, 0.0F);
        EXPECT_LE(std::abs(offset.x), 1.0F);
        EXPECT_LE(std::abs(offset.y), 2.0F);
        // The strength on z is 0, so the position there must match exactly, without a tolerance.
        EXPECT_EQ(offset.z, 0.0F);
        moved = moved || offset.sqrMagnitude() > 0.0F;
    }
    EXPECT_TRUE(moved);
    // The tenth step reaches the full second, and one more leaves room for rounding in the summed
    // 0.1 s steps.
    Frames(2, 0.1F);
    EXPECT_THAT(transform.localPosition(), Near(Vector3(5.0F, 5.0F, 0.0F)));
}

// Two hops share the second, so the peaks of height 3 fall at 0.25 and 0.75 s and the landings at
// 0.5 and 1 s, while x grows evenly by 1 a frame.
TEST_F(TransformTweensTest, JumpHopsOnTheWayToItsEnd) {
    DOJump(transform, {4.0F, 0.0F, 0.0F}, 3.0F, 2, 1.0F);
    const Vector3 expected[] = {{1.0F, 3.0F, 0.0F}, {2.0F, 0.0F, 0.0F}, {3.0F, 3.0F, 0.0F}, {4.0F, 0.0F, 0.0F}};
    for (const Vector3& position : expected) {
        Frames(1, 0.25F);
        EXPECT_THAT(transform.position(), Near(position)) << "frame " << frame;
    }
}

TEST_F(TransformTweensTest, LinearPathMovesAtAnEvenSpeedThroughItsWaypoints) {
    // Lengths 1 and 3: a quarter of the time reaches the first waypoint.
    DOPath(transform, {{1.0F, 0.0F, 0.0F}, {1.0F, 3.0F, 0.0F}}, 1.0F);
    // The total length is 4, so a quarter of the time covers 1 unit. No ease is set, yet the speed
    // is even: paths do not take the OutQuad default of plain tweens.
    const Vector3 expected[] = {{1.0F, 0.0F, 0.0F}, {1.0F, 1.0F, 0.0F}, {1.0F, 2.0F, 0.0F}, {1.0F, 3.0F, 0.0F}};
    for (const Vector3& position : expected) {
        Frames(1, 0.25F);
        EXPECT_THAT(transform.position(), Near(position)) << "frame " << frame;
    }
}

TEST_F(TransformTweensTest, CatmullRomPathPassesThroughEveryWaypoint) {
    // The transform's own position at the origin is the first point of the curve, ahead of the two
    // given waypoints.
    DOPath(transform, {{1.0F, 1.0F, 0.0F}, {2.0F, 0.0F, 0.0F}}, 1.0F, PathType::CatmullRom);
    Frames(1, 0.5F);  // equal chord lengths: halfway is the middle waypoint
    EXPECT_THAT(transform.position(), Near(Vector3(1.0F, 1.0F, 0.0F)));
    Frames(1, 0.25F);
    EXPECT_GT(transform.position().y, 0.5F);  // a curve bulges beyond the chord (which is at 0.5)
    Frames(1, 0.25F);
    EXPECT_THAT(transform.position(), Near(Vector3(2.0F, 0.0F, 0.0F)));
}

TEST_F(TransformTweensTest, LocalPathFollowsItsParentThatMovesMeanwhile) {
    engine::GameObject* parent = engine::GameObject::Create("parent");
    transform.SetParent(parent->transform(), false);
    DOLocalPath(transform, {{0.0F, 2.0F, 0.0F}, {0.0F, 4.0F, 0.0F}}, 1.0F);
    Frames(1, 0.5F);
    // Moving the parent halfway must not disturb the local path. The end in the world is the
    // parent's 100 on x plus the local 4 on y.
    parent->transform()->SetPosition({100.0F, 0.0F, 0.0F});
    Frames(1, 0.5F);
    EXPECT_THAT(transform.localPosition(), Near(Vector3(0.0F, 4.0F, 0.0F)));
    EXPECT_THAT(transform.position(), Near(Vector3(100.0F, 4.0F, 0.0F)));
}

// Each end is shifted by whole turns until it lies within 180 degrees of its start: 10 becomes
// 370, 350 becomes -10, and -90 becomes 270, since 180 to 270 is a quarter turn.
TEST_F(TransformTweensTest, ShortestEulerEndWrapsEachAxis) {
    EXPECT_THAT(ShortestEulerEnd({350.0F, 10.0F, 180.0F}, {10.0F, 350.0F, -90.0F}),
                Near(Vector3(370.0F, -10.0F, 270.0F)));
}

TEST_F(TransformTweensTest, AlphaTweenLeavesTheOtherChannelsToWhoeverSetsThem) {
    Color color(1.0F, 0.0F, 0.0F, 1.0F);
    ToAlpha([&] { return color; }, [&](Color c) { color = c; }, 0.0F, 1.0F)->SetEase(Ease::Linear);
    Frames(1, 0.5F);
    // Green changes while the tween runs. The setter takes a whole colour, so the tween has to
    // read the current one at each step, or it would write the old green back.
    color.g = 1.0F;
    Frames(1, 0.25F);
    EXPECT_TRUE(color == Color(1.0F, 1.0F, 0.0F, 0.25F));
}

// Black has an alpha of 1 and the end has 0, so all four channels meet at 0.5 halfway, the colours
// rising and the alpha falling.
TEST_F(TransformTweensTest, ColorTweenMovesAllChannels) {
    Color color = Color::black();
    ToColor([&] { return color; }, [&](Color c) { color = c; }, Color(1.0F, 1.0F, 1.0F, 0.0F), 1.0F)
        ->SetEase(Ease::Linear);
    Frames(1, 0.5F);
    EXPECT_TRUE(color == Color(0.5F, 0.5F, 0.5F, 0.5F));
}

}  // namespace
}  // namespace tween

#include "Platform/Tween/UITweens.h"
#include "Platform/UI/RectTransform.h"

namespace tween {
namespace {

// The reopened unnamed namespace is the same one within this source file, so the fixture above is
// in reach. Halfway gives (10 + 20) / 2 = 15 and 40 / 2 = 20, and the rectangle itself is the
// tween's target.
TEST_F(TransformTweensTest, AnchoredPositionMovesTheRectangle) {
    auto& rect = *object->AddComponent<ui::RectTransform>();
    rect.SetAnchoredPosition({10.0F, 0.0F});
    DOAnchorPos(rect, {20.0F, 40.0F}, 1.0F)->SetEase(Ease::Linear);
    Frames(1, 0.5F);
    EXPECT_TRUE(rect.anchoredPosition() == engine::Vector2(15.0F, 20.0F));
    EXPECT_EQ(Library::TweensByTarget(&rect).size(), 1U);
}

}  // namespace
}  // namespace tween
