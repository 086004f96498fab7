/*
 * Checks the engine's vectors, rotations, colours and rectangles against values worked out by
 * hand. Most tests walk a table of inputs and expected results, with edge cases such as zero
 * vectors, out-of-range colours and negative sizes. The rotation tests fix the axis order and
 * directions that other code depends on.
 */
#include "Platform/Engine/Math.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::Color32;
using engine::Quaternion;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

TEST(Math, EulerRotationsTurnVectorsAsTheEngineDoes) {
    struct Case {
        Vector3 euler;
        Vector3 in;
        Vector3 out;
    };
    const Case cases[] = {
        {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},
        {{0, 90, 0}, {1, 0, 0}, {0, 0, -1}},
        {{90, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        // z first, then x, then y: (1,0,0) -> z90 -> (0,1,0) -> x90 -> (0,0,1) -> y90 -> (1,0,0)
        {{90, 90, 90}, {1, 0, 0}, {1, 0, 0}},
        {{0, 0, 0}, {3, 4, 5}, {3, 4, 5}},
    };
    for (const Case& c : cases) {
        // The rotation stands on the left of the vector it turns. A turn of 90 about z takes x to
        // y, and one about y takes x to -z.
        const Vector3 turned = Quaternion::Euler(c.euler) * c.in;
        EXPECT_EQ(turned, c.out) << c.euler.x << "," << c.euler.y << "," << c.euler.z << " gave " << turned.x
                                 << "," << turned.y << "," << turned.z;
    }
}

TEST(Math, EulerAnglesComeBackInTheirNormalRange) {
    struct Case {
        Vector3 in;
        Vector3 out;
    };
    const Case cases[] = {
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, 0, 0}, {350, 0, 0}},
        {{0, 370, 0}, {0, 10, 0}},
        {{0, 0, -90}, {0, 0, 270}},
    };
    for (const Case& c : cases) {
        // Angles come back from 0 up to 360, so -10 returns as 350 and 370 as 10.
        const Vector3 back = Quaternion::Euler(c.in).eulerAngles();
        EXPECT_NEAR(back.x, c.out.x, 1e-3) << c.in.x;
        EXPECT_NEAR(back.y, c.out.y, 1e-3) << c.in.y;
        EXPECT_NEAR(back.z, c.out.z, 1e-3) << c.in.z;
    }
    const Quaternion up = Quaternion::Euler(90, 30, 0);
    // At x = 90 the y and z turns share an axis, so many angle triples give the same rotation.
    // That is why rotations are compared here and not angles.
    EXPECT_EQ(Quaternion::Euler(up.eulerAngles()), up) << "looking straight up still round-trips";
}

TEST(Math, QuaternionInverseAngleAndAxis) {
    // The axis has length 2 and must be normalised, or the result would not equal the plain turn
    // of 60 about z.
    const Quaternion q = Quaternion::AngleAxis(60, {0, 0, 2});
    EXPECT_EQ(q, Quaternion::Euler(0, 0, 60));
    EXPECT_EQ(q * Quaternion::Inverse(q), Quaternion::identity());
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), 60.0f, 1e-3);
    // A zero axis has no direction and gives no rotation.
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::zero()), Quaternion::identity());
}

TEST(Math, ColoursConvertToBytesByClampingAndRounding) {
    struct Case {
        Color in;
        Color32 out;
    };
    const Case cases[] = {
        {{1, 0, 0.5f, 1}, {255, 0, 128, 255}},
        {{-1, 2, 0.2f, 0}, {0, 255, 51, 0}},
        {{0.499f / 255.0f, 0.501f / 255.0f, 1, 1}, {0, 1, 255, 255}},
    };
    for (const Case& c : cases) {
        // Each channel is clamped to 0..1, scaled by 255 and rounded: 0.5 gives 127.5 and so 128,
        // 0.2 gives 51, and 0.499 of a step falls to 0 while 0.501 rises to 1.
        EXPECT_EQ(Color32(c.in), c.out);
    }
    EXPECT_EQ(Color(Color32(255, 0, 51, 255)), Color(1, 0, 0.2f, 1));
    // The factor 2 is clamped to 1, so the result stops at white.
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 2.0f), Color::white());
}

TEST(Math, RectanglesContainTheirMinimumEdgesOnlyAndOverlapByInterior) {
    const Rect r(0, 0, 10, 5);
    struct Point {
        Vector2 p;
        bool inside;
    };
    for (const Point& c : {Point{{0, 0}, true}, Point{{9.99f, 4.99f}, true}, Point{{10, 1}, false},
                           Point{{1, 5}, false}, Point{{-0.01f, 1}, false}}) {
        EXPECT_EQ(r.Contains(c.p), c.inside) << c.p.x << "," << c.p.y;
    }
    struct Other {
        Rect other;
        bool overlaps;
    };
    for (const Other& c : {Other{{5, 2, 10, 10}, true}, Other{{10, 0, 5, 5}, false}, Other{{-5, -5, 5, 5}, false},
                           Other{{2, 1, 1, 1}, true}}) {
        // Touching is not overlapping: the second rectangle shares only the edge x = 10 with r,
        // the third only the corner (0, 0).
        EXPECT_EQ(r.Overlaps(c.other), c.overlaps) << c.other.x << "," << c.other.y;
    }
    EXPECT_EQ(r.center(), Vector2(5, 2.5f));
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 6), Rect(1, 2, 3, 4));
    // The corners are (10, 10) and (10 - 4, 10 - 2), so the minimum is (6, 8).
    EXPECT_EQ(Rect(10, 10, -4, -2).min(), Vector2(6, 8)) << "a negative size extends the other way";
}

TEST(Math, VectorBasics) {
    EXPECT_EQ(Vector3(3, 4, 0).magnitude(), 5.0f);
    // Length 0 cannot be divided by, so the zero vector stays zero.
    EXPECT_EQ(Vector3(0, 0, 0).normalized(), Vector3::zero());
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(Vector2::Lerp({0, 0}, {10, 20}, 0.25f), Vector2(2.5f, 5));
    EXPECT_EQ(Vector3(Vector2(1, 2)), Vector3(1, 2, 0));
    EXPECT_EQ(Vector2(Vector3(1, 2, 3)), Vector2(1, 2));
    // Any tolerance in == has to stay below 0.001.
    EXPECT_FALSE(Vector3(1, 0, 0) == Vector3(1.001f, 0, 0));
}

}  // namespace
