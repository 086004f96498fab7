/*
 * Implements the parts of the value types that need square roots, trigonometry or rounding:
 * normalizing, distances, quaternion construction and conversion, and float to byte colours.
 * Near-zero lengths give a zero vector or the identity rotation instead of a division by zero.
 * Rotations are built from half angles, combined by the quaternion product and applied to points
 * at the end.
 */
#include "Platform/Engine/Math.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kNormalizeEpsilon = 1e-5f;

// In the default rounding mode ties go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
float Round(float value) { return std::nearbyint(value); }

// Clamping comes first because converting a float outside the byte range is undefined. A channel
// of 0.5 gives 127.5, which rounds to 128.
std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(Round(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    // A tiny negative angle plus 360 can round to exactly 360, which must become 0 to stay in
    // range. An ordinary one, such as -90, gives 270.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

Vector2 Vector2::normalized() const {
    const float length = magnitude();
    return length > kNormalizeEpsilon ? *this / length : zero();
}

float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }

Vector3 Vector3::normalized() const {
    const float length = magnitude();
    return length > kNormalizeEpsilon ? *this / length : zero();
}

float Vector3::Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    const Quaternion qx = AngleAxis(xDegrees, Vector3::right());
    const Quaternion qy = AngleAxis(yDegrees, Vector3::up());
    const Quaternion qz = AngleAxis(zDegrees, Vector3::forward());
    // The rightmost factor turns a vector first, so z acts before x and x before y.
    return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 unit = axis.normalized();
    // An axis too short to normalize comes back as zero and means no rotation.
    if (unit.sqrMagnitude() == 0.0f) {
        return identity();
    }
    // A quaternion holds half the angle: 90 degrees about up gives roughly (0, 0.7071, 0, 0.7071).
    const float half = degrees * kDeg2Rad * 0.5f;
    const float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    const float lengthSquared = Dot(q, q);
    if (lengthSquared == 0.0f) {
        return identity();
    }
    // Dividing the conjugate by the squared length makes this a true inverse for quaternions that
    // are not of unit length too.
    return {-q.x / lengthSquared, -q.y / lengthSquared, -q.z / lengthSquared, q.w / lengthSquared};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, hence the absolute value; the upper bound keeps acos within
    // its domain after rounding.
    const float dot = std::min(std::fabs(Dot(a, b)), 1.0f);
    return dot > 0.999999f ? 0.0f : std::acos(dot) * 2.0f * kRad2Deg;
}

Vector3 Quaternion::eulerAngles() const {
    // Rotation matrix entries of the z-x-y order.
    const float m00 = 1.0f - 2.0f * (y * y + z * z);
    const float m02 = 2.0f * (x * z + w * y);
    const float m10 = 2.0f * (x * y + w * z);
    const float m11 = 1.0f - 2.0f * (x * x + z * z);
    const float m12 = 2.0f * (y * z - w * x);
    const float m20 = 2.0f * (x * z - w * y);
    const float m22 = 1.0f - 2.0f * (x * x + y * y);
    // Rounding can push the sine just past 1, where asin would return NaN.
    const float sinX = std::clamp(-m12, -1.0f, 1.0f);
    const float ex = std::asin(sinX);
    float ey = 0.0f;
    float ez = 0.0f;
    if (std::fabs(sinX) < 0.99999f) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: y and z turn about the same axis, so all of it goes to y.
        ey = std::atan2(-m20, m00);
    }
    return {WrapDegrees(ex * kRad2Deg), WrapDegrees(ey * kRad2Deg), WrapDegrees(ez * kRad2Deg)};
}

Quaternion Quaternion::normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    if (length < kNormalizeEpsilon) {
        return identity();
    }
    return {x / length, y / length, z / length, w / length};
}

Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Rotates without building a matrix and expects a unit quaternion. For 90 degrees about up and the
// point (0, 0, 1), t is about (1.414, 0, 0), w times t adds (1, 0, 0), and the last cross product
// adds (0, 0, -1), giving (1, 0, 0).
Vector3 operator*(const Quaternion& rotation, const Vector3& point) {
    const Vector3 axis(rotation.x, rotation.y, rotation.z);
    const Vector3 t = 2.0f * Vector3::Cross(axis, point);
    return point + rotation.w * t + Vector3::Cross(axis, t);
}

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

}  // namespace engine
