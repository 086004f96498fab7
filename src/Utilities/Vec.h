/*
 * Builds vectors and returns edited copies, so a caller has to use the result: no function changes
 * its argument. The overload chosen depends on the first argument: a lone number fills a new
 * vector, while a leading vector supplies the components that are not replaced. The functions hold
 * no state and can be called in any order.
 */
#pragma once

#include <algorithm>

#include "Platform/Engine/Math.h"

// Building and editing 2D and 3D vectors component by component.
class Vec {
public:
    using Vector2 = engine::Vector2;
    using Vector3 = engine::Vector3;
    using Vector4 = engine::Vector4;

    // The components not named are zero here, while the overloads below that take a vector keep
    // them: x(5) is {5, 0, 0}, but x({1, 2, 3}, 5) is {5, 2, 3}.
    static Vector3 x(float value) { return {value, 0.0f, 0.0f}; }
    static Vector3 y(float value) { return {0.0f, value, 0.0f}; }
    static Vector3 z(float value) { return {0.0f, 0.0f, value}; }
    static Vector3 x(Vector3 v, float value) { return {value, v.y, v.z}; }
    static Vector3 y(Vector3 v, float value) { return {v.x, value, v.z}; }
    static Vector3 z(Vector3 v, float value) { return {v.x, v.y, value}; }
    static Vector2 x(Vector2 v, float value) { return {value, v.y}; }
    static Vector2 y(Vector2 v, float value) { return {v.x, value}; }
    // Lifts a 2D vector into 3D, unlike the overload for a 3D vector, which replaces an existing
    // z.
    static Vector3 z(Vector2 v, float z = 0.0f) { return {v.x, v.y, z}; }

    static Vector2 xy(float x, float y) { return {x, y}; }
    static Vector2 xy(float v) { return {v, v}; }
    static Vector2 xy(Vector3 v) { return {v.x, v.y}; }
    // Keeps the vector's own z: xy({1, 2, 3}, 8, 9) is {8, 9, 3}. To flatten z to zero, use xy0.
    static Vector3 xy(Vector3 v, float x, float y) { return {x, y, v.z}; }
    static Vector3 xy(Vector3 v, Vector2 xy) { return {xy.x, xy.y, v.z}; }
    static Vector3 xyz(float v) { return {v, v, v}; }
    static Vector3 xyz(float x, float y, float z) { return {x, y, z}; }
    static Vector3 xyz(const Vector4& v) { return {v.x, v.y, v.z}; }
    static Vector3 xy0(float v) { return {v, v, 0.0f}; }
    static Vector3 xy0(float x, float y) { return {x, y, 0.0f}; }
    static Vector3 xy0(Vector2 v) { return {v.x, v.y, 0.0f}; }
    static Vector3 xy0(Vector3 v) { return {v.x, v.y, 0.0f}; }

    static Vector2 add(Vector2 v, float x, float y) { return {v.x + x, v.y + y}; }
    // Two offsets on a 3D vector leave z as it was.
    static Vector3 add(Vector3 v, float x, float y) { return {v.x + x, v.y + y, v.z}; }
    static Vector3 add(Vector3 v, float x, float y, float z) { return {v.x + x, v.y + y, v.z + z}; }
    static Vector3 addX(Vector3 v, float value) { return {v.x + value, v.y, v.z}; }
    static Vector3 addY(Vector3 v, float value) { return {v.x, v.y + value, v.z}; }
    static Vector3 addZ(Vector3 v, float value) { return {v.x, v.y, v.z + value}; }
    static Vector2 addX(Vector2 v, float value) { return {v.x + value, v.y}; }
    static Vector2 addY(Vector2 v, float value) { return {v.x, v.y + value}; }
    static Vector3 PlusX(Vector3 v, float value) { return addX(v, value); }
    static Vector3 PlusY(Vector3 v, float value) { return addY(v, value); }
    static Vector3 PlusZ(Vector3 v, float value) { return addZ(v, value); }

    static float Min(Vector2 v) { return std::min(v.x, v.y); }
    static float Max(Vector2 v) { return std::max(v.x, v.y); }
    static float Min(Vector3 v) { return std::min({v.x, v.y, v.z}); }
    static float Max(Vector3 v) { return std::max({v.x, v.y, v.z}); }

    // Scales the position as well as the size, so the rectangle also moves relative to the origin:
    // {10, 20, 100, 50} times 0.5 is {5, 10, 50, 25}.
    static engine::Rect Multiplied(const engine::Rect& r, float f) {
        return {r.x * f, r.y * f, r.width * f, r.height * f};
    }
    // Width over height, so {4, 2} gives 2. A height of exactly zero gives 0 instead of a division
    // by zero; the two functions below guard their own divisor the same way.
    static float Ratio(Vector2 v) { return v.y == 0.0f ? 0.0f : v.x / v.y; }
    // The width that keeps v's aspect ratio at height h.
    static float RatioWidth(Vector2 v, float h) { return v.y == 0.0f ? 0.0f : v.x * h / v.y; }
    // The height that keeps v's aspect ratio at width w.
    static float RatioHeight(Vector2 v, float w) { return v.x == 0.0f ? 0.0f : v.y * w / v.x; }
};
