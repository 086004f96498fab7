/*
 * Checks rectangle and distance helpers against small hand-worked figures. Some helpers return a
 * new rectangle while others, such as Include, Scale and Transpose, change the one they are given,
 * and the tests cover both kinds. The distance tests use 3-4-5 triangles so that the expected
 * lengths are whole numbers.
 */
#include "Utilities/Rects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Platform/Engine/Screen.h"

namespace {

using engine::Rect;
using engine::Vector2;

TEST(RectsTest, RectifyAndGrow) {
    // A negative width means the rectangle extends left of x: 10 with -4 covers 6 to 10.
    EXPECT_EQ(Rects::Rectified(Rect(10, 10, -4, 6)), Rect(6, 10, 4, 6));
    EXPECT_EQ(Rects::Rectified(Rect(10, 10, 4, -6)), Rect(10, 4, 4, 6));
    struct Case {
        float w, h;
        Rect expected;
    };
    // Each side moves by the given amount, so a width of 10 shrunk by 3 becomes 4. Shrinking by 6
    // would give -2; the width stops at 0 instead, with x at the centre, 5.
    const std::vector<Case> cases = {
        {-3, -3, Rect(3, 3, 4, 4)},
        {-5, 1, Rect(5, -1, 0, 12)},
        {-6, 0, Rect(5, 0, 0, 10)},
        {2, 0, Rect(-2, 0, 14, 10)},
    };
    for (const auto& [w, h, expected] : cases) {
        Rect r(0, 0, 10, 10);
        EXPECT_EQ(Rects::Grow(r, w, h), expected) << w << " " << h;
    }
    EXPECT_EQ(Rects::Grown(Rect(0, 0, 10, 10), 1), Rect(-1, -1, 12, 12));
}

TEST(RectsTest, IncludeStartsFromAnAllZeroRectangle) {
    // The all-zero rectangle counts as holding nothing yet, so the first point replaces it instead
    // of stretching it from the origin. Adding (1, 1) to (5, 7) then spans 4 by 6.
    Rect r;
    EXPECT_EQ(Rects::Include(r, Vector2(5, 7)), Rect(5, 7, 0, 0));
    EXPECT_EQ(Rects::Include(r, Vector2(1, 1)), Rect(1, 1, 4, 6));
    EXPECT_EQ(Rects::Include(r, Vector2(3, 3)), Rect(1, 1, 4, 6));
    EXPECT_EQ(Rects::Include(r, Vector2(9, 0)), Rect(1, 0, 8, 7));
}

TEST(RectsTest, MovesScalesAndCorners) {
    EXPECT_EQ(Rects::Transposed(Rect(1, 2, 3, 4), Vector2(1, 1)), Rect(2, 3, 3, 4));
    EXPECT_EQ(Rects::Scaled(Rect(1, 2, 3, 4), 2), Rect(2, 4, 6, 8));
    EXPECT_EQ(Rects::Scaled(Rect(1, 2, 3, 4), Vector2(2, 3)), Rect(2, 6, 6, 12));
    EXPECT_EQ(Rects::ScaledSize(Rect(1, 2, 3, 4), Vector2(2, 3)), Rect(1, 2, 6, 12));
    Rect chained(0, 0, 1, 1);
    // Transpose returns the rectangle it was given, so Scale goes on to change the same one: 0
    // moves to 1, then doubles to 2.
    Rects::Scale(Rects::Transpose(chained, 1, 1), 2.0f);
    EXPECT_EQ(chained, Rect(2, 2, 2, 2));
    const Rect r(1, 2, 3, 4);
    EXPECT_EQ(Rects::tl(r), Vector2(1, 2));
    EXPECT_EQ(Rects::tr(r), Vector2(4, 2));
    EXPECT_EQ(Rects::br(r), Vector2(4, 6));
    EXPECT_EQ(Rects::bl(r), Vector2(1, 6));
    EXPECT_TRUE(Rects::Empty(Rect(0, 0, 0, 5)));
    EXPECT_FALSE(Rects::Empty(Rect(0, 0, 1, 5)));
    EXPECT_EQ(Rects::MinMaxRect(Vector2(1, 2), Vector2(4, 8)), Rect(1, 2, 3, 6));
    // Just the first two points count; the third changes nothing, and fewer than two throw.
    EXPECT_EQ(Rects::MinMaxRect(std::vector<Vector2>{{1, 2}, {4, 8}, {100, 100}}), Rect(1, 2, 3, 6));
    EXPECT_THROW(Rects::MinMaxRect(std::vector<Vector2>{{1, 2}}), std::out_of_range);
}

TEST(RectsTest, ScreenYMirror) {
    engine::Screen::SetResolution(1080, 1920);
    // The new y is 1920 - 100 = 1820. The height is not subtracted.
    EXPECT_EQ(Rects::ScreenYInverted(Rect(0, 100, 50, 20)), Rect(0, 1820, 50, 20));
}

TEST(RectsTest, Distances) {
    const Vector2 a(0, 0), b(10, 0);
    EXPECT_FLOAT_EQ(Rects::DistanceToLineSegment(Vector2(5, 3), a, b), 3);
    EXPECT_FLOAT_EQ(Rects::DistanceToLineSegment(Vector2(13, 4), a, b), 5);  // beyond an end: to that end
    EXPECT_FLOAT_EQ(Rects::DistanceToLineSegment(Vector2(-3, -4), a, b), 5);
    // A segment of zero length has no direction to project on, so the distance is that to its
    // single point.
    EXPECT_FLOAT_EQ(Rects::DistanceToLineSegment(Vector2(3, 4), a, a), 5);
    const Rect r(0, 0, 10, 10);
    const std::vector<std::pair<Vector2, float>> cases = {
        {{5, 5}, 0}, {{10, 5}, 0}, {{0, 0}, 0}, {{15, 5}, 5}, {{5, -2}, 2}, {{13, 14}, 5}, {{-3, -4}, 5},
    };
    for (const auto& [point, distance] : cases) {
        EXPECT_FLOAT_EQ(Rects::DistanceToRect(point, r), distance) << point.x << "," << point.y;
    }
}

}  // namespace
