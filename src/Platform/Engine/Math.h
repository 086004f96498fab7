/*
 * Defines small value types for vectors, rotations, colours and rectangles, with their arithmetic,
 * interpolation and comparison. They hold plain floats or bytes, own nothing and are copied
 * freely, and most simple operations are constexpr. Conversions that lose data, Vector3 to Vector2
 * and Color to Color32, are explicit, while the widening ones are implicit. Because those pairs
 * refer to each other, one type is declared ahead and the converting constructor is defined once
 * both are complete. Vectors and float colours compare with a tolerance, whereas byte colours and
 * rectangles compare exactly.
 */
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

// The engine's value types. Equality of vectors, quaternions and colours is approximate, the way the engine
// compares them, so that values that went through a transform round trip still compare equal.

inline constexpr float kDeg2Rad = 0.017453292519943295f;
inline constexpr float kRad2Deg = 57.29577951308232f;

// Needed so that Vector2 can declare its conversion from Vector3 before that type is complete.
struct Vector3;

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}
    // Explicit because z is dropped.
    explicit constexpr Vector2(const Vector3& v);

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    // Needs no square root, so it can be constexpr and is the cheaper choice for comparing
    // lengths.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // A vector no longer than 1e-5 gives zero rather than a direction made of rounding noise.
    Vector2 normalized() const;

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b);
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // A t outside [0, 1] extrapolates: from 0 to 10 with t = 1.5 gives 15.
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // Limits t to [0, 1] first, so t = 1.5 gives exactly what t = 1 gives.
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        return LerpUnclamped(a, b, t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t));
    }

    constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    // There is no check for zero: dividing by 0 gives infinities or NaN, which is why normalized
    // tests the length beforehand.
    constexpr Vector2& operator/=(float s) { x /= s; y /= s; return *this; }
};

// The left operand is taken by value, so the compound operator changes a copy and the caller's
// vector stays as it was.
constexpr Vector2 operator+(Vector2 a, Vector2 b) { return a += b; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return a -= b; }
constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
constexpr Vector2 operator*(Vector2 a, float s) { return a *= s; }
constexpr Vector2 operator*(float s, Vector2 a) { return a *= s; }
constexpr Vector2 operator/(Vector2 a, float s) { return a /= s; }
// Equal means a distance below about 1e-5: x values of 0 and 0.000005 match, 0 and 0.00002 do not.
// The relation is not transitive, since a chain of close values can drift apart, so do not build
// hashing or ordering on it. A vector holding NaN is not equal even to itself.
constexpr bool operator==(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < 9.99999944e-11f; }

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    // Leaving out z puts the vector in the z = 0 plane.
    constexpr Vector3(float xValue, float yValue, float zValue = 0.0f) : x(xValue), y(yValue), z(zValue) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT: widening is implicit in the engine

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector3 normalized() const;

    static constexpr float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The result is perpendicular to both inputs, and swapping them flips its sign. Right (1, 0,
    // 0) crossed with up (0, 1, 0) gives forward (0, 0, 1); parallel inputs give zero.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(const Vector3& a, const Vector3& b);
    // Multiplies component by component; the multiplication operators take only a vector and a
    // number.
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // Clamps t like the Vector2 version, so the result stays between a and b.
    static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        return LerpUnclamped(a, b, t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t));
    }

    constexpr Vector3& operator+=(const Vector3& o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vector3& operator-=(const Vector3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }
};

// Defined here because reading v.x and v.y needs the complete Vector3.
constexpr Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

constexpr Vector3 operator+(Vector3 a, const Vector3& b) { return a += b; }
constexpr Vector3 operator-(Vector3 a, const Vector3& b) { return a -= b; }
constexpr Vector3 operator-(const Vector3& a) { return {-a.x, -a.y, -a.z}; }
constexpr Vector3 operator*(Vector3 a, float s) { return a *= s; }
constexpr Vector3 operator*(float s, Vector3 a) { return a *= s; }
constexpr Vector3 operator/(Vector3 a, float s) { return a /= s; }
// Same tolerance as for Vector2, on the combined distance over the three axes rather than on each
// axis.
constexpr bool operator==(const Vector3& a, const Vector3& b) { return (a - b).sqrMagnitude() < 9.99999944e-11f; }

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
};

constexpr Vector4 operator+(const Vector4& a, const Vector4& b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
constexpr Vector4 operator-(const Vector4& a, const Vector4& b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
constexpr Vector4 operator*(const Vector4& a, float s) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
// Also serves the comparison of Color, so changing this tolerance changes colour equality as well.
constexpr bool operator==(const Vector4& a, const Vector4& b) { return (a - b).sqrMagnitude() < 9.99999944e-11f; }

// A rotation. Euler angles are in degrees and apply about z, then x, then y, as in the engine.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    // The default of 1 makes a default-constructed quaternion the identity rotation instead of an
    // invalid all-zero one.
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    static Quaternion AngleAxis(float degrees, const Vector3& axis);
    static Quaternion Inverse(const Quaternion& q);
    // For unit quaternions this is the cosine of half the angle between the two rotations, up to
    // sign; Angle and the equality operator rely on that.
    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // The angle in degrees between two rotations.
    static float Angle(const Quaternion& a, const Quaternion& b);

    // Degrees in [0, 360) per axis.
    Vector3 eulerAngles() const;
    // A quaternion too short to have a direction becomes the identity.
    Quaternion normalized() const;
};

// The product applies b first and then a, so (a * b) * p equals a * (b * p) up to rounding. The
// order of the operands matters.
Quaternion operator*(const Quaternion& a, const Quaternion& b);
Vector3 operator*(const Quaternion& rotation, const Vector3& point);
// Meant for unit quaternions: the threshold accepts rotations up to about 0.16 degrees apart. The
// sign of the dot product is kept, so q and -q compare unequal although Angle reports 0 between
// them.
inline bool operator==(const Quaternion& a, const Quaternion& b) { return Quaternion::Dot(a, b) > 0.999999f; }

struct Color32;

// A colour of float channels, normally in [0, 1].
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    // Alpha defaults to opaque when three channels are given, whereas a default-constructed Color
    // has alpha 0.
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}
    constexpr Color(const Color32& c);  // NOLINT: the engine converts bytes to floats implicitly

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }

    // Alpha is interpolated along with the other channels, and the result may leave [0, 1] when t
    // does.
    static constexpr Color LerpUnclamped(const Color& from, const Color& to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }
    static constexpr Color Lerp(const Color& from, const Color& to, float t) {
        return LerpUnclamped(from, to, t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t));
    }
};

// The colour operators treat alpha like any other channel and do not clamp: white plus white holds
// 2 in all four. Clamping happens only on conversion to Color32.
constexpr Color operator+(const Color& p, const Color& q) { return {p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a}; }
constexpr Color operator-(const Color& p, const Color& q) { return {p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a}; }
constexpr Color operator*(const Color& p, const Color& q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }
constexpr Color operator*(const Color& p, float s) { return {p.r * s, p.g * s, p.b * s, p.a * s}; }
constexpr Color operator*(float s, const Color& p) { return p * s; }
constexpr Color operator/(const Color& p, float s) { return {p.r / s, p.g / s, p.b / s, p.a / s}; }
// The tolerance covers the four channels together. Neighbouring byte values differ by 1/255, about
// 0.0039, so they remain distinct after conversion to floats.
constexpr bool operator==(const Color& p, const Color& q) {
    return Vector4(p.r, p.g, p.b, p.a) == Vector4(q.r, q.g, q.b, q.a);
}

// A colour of byte channels. From a float colour each channel is clamped to [0, 1] and rounded.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha) {}
    // Explicit because fractions of a byte step and values outside [0, 1] are lost.
    explicit Color32(const Color& c);

    friend constexpr bool operator==(const Color32&, const Color32&) = default;
};

// Dividing by 255 maps 0 to 0 and 255 to exactly 1. Converting back returns the same byte, since
// the rounding absorbs the small float error.
constexpr Color::Color(const Color32& c)
    : r(static_cast<float>(c.r) / 255.0f),
      g(static_cast<float>(c.g) / 255.0f),
      b(static_cast<float>(c.b) / 255.0f),
      a(static_cast<float>(c.a) / 255.0f) {}

// An axis-aligned rectangle from its minimum corner (x, y) and its size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    // Width and height may be negative; the rectangle then extends to the left of x or below y,
    // and the edge accessors sort that out.
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float xValue, float yValue, float widthValue, float heightValue)
        : x(xValue), y(yValue), width(widthValue), height(heightValue) {}
    constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

    // Swapped edges still work: an xMin of 5 and an xMax of 2 store x = 5 and width = -3, from
    // which xMin() gives 2 and xMax() gives 5.
    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }
    static constexpr Rect zero() { return {}; }

    // With a negative width x is the larger edge, so the smaller one is x + width. Contains and
    // Overlaps use these accessors and therefore accept negative sizes.
    constexpr float xMin() const { return width < 0.0f ? x + width : x; }
    constexpr float yMin() const { return height < 0.0f ? y + height : y; }
    constexpr float xMax() const { return width < 0.0f ? x : x + width; }
    constexpr float yMax() const { return height < 0.0f ? y : y + height; }
    // Returns the stored corner, which differs from min() when a size is negative.
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    // Holds for either sign of the size: x = 5 with width -3 gives 3.5, midway between 2 and 5.
    constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }

    // The minimum edges are inside, the maximum edges outside.
    constexpr bool Contains(Vector2 point) const {
        // With edges 0 and 10, a point at 0 is inside and one at 10 is not, so adjoining
        // rectangles never both claim a point on their shared edge. A rectangle of zero width or
        // height contains nothing.
        return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
    }
    // True when the interiors intersect; rectangles that only touch do not overlap.
    constexpr bool Overlaps(const Rect& other) const {
        // The strict comparisons exclude touching: spans 0 to 10 and 10 to 20 fail because 10 is
        // not less than 10.
        return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
    }

    // Compares the stored fields exactly, so the same area described with a negative size is not
    // equal.
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
