/*
 * Normalises, moves, scales, mirrors and extends rectangles, and measures distances from a point.
 * The mutators edit their argument in place and return that same reference, which lets calls
 * chain. Grow and Include treat x and y independently, through one helper per axis.
 */
#include "Utilities/Rects.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Platform/Engine/Screen.h"

namespace {

// One axis of Grow: position and size moved outward by `by` on both sides, or collapsed onto the centre.
void GrowAxis(float& position, float& size, float by) {
    // With position 10 and size 4, `by` = -3 would leave size -2, so the span becomes size 0 at
    // 12; `by` = -1 gives position 11 and size 2.
    if (size + 2.0f * by <= 0.0f) {
        position += size / 2.0f;
        size = 0.0f;
    } else {
        position -= by;
        size += 2.0f * by;
    }
}

// One axis of Include: the smallest span holding [start, start + size] and `p`.
void IncludeAxis(float& start, float& size, float p) {
    // The far edge must be read before `start` moves: the span 2 to 5 with p = 0 becomes start 0,
    // size 5.
    const float oldMax = start + size;
    start = std::min(start, p);
    size = std::max(p, oldMax) - start;
}

}  // namespace

engine::Rect& Rects::Rectify(Rect& r) {
    // Moves the origin to the opposite edge so the same area stays covered: x 10, width -4 becomes
    // x 6, width 4.
    if (r.width < 0.0f) {
        r.x += r.width;
        r.width = -r.width;
    }
    if (r.height < 0.0f) {
        r.y += r.height;
        r.height = -r.height;
    }
    return r;
}

engine::Rect& Rects::Transpose(Rect& r, float x, float y) {
    r.x += x;
    r.y += y;
    return r;
}

engine::Rect& Rects::Scale(Rect& r, Vector2 scales) {
    r = {r.x * scales.x, r.y * scales.y, r.width * scales.x, r.height * scales.y};
    return r;
}

engine::Rect& Rects::ScaleSize(Rect& r, Vector2 scales) {
    r.width *= scales.x;
    r.height *= scales.y;
    return r;
}

engine::Rect& Rects::InvertScreenY(Rect& r) {
    r.y = static_cast<float>(engine::Screen::height()) - r.y;
    return r;
}

engine::Rect Rects::MinMaxRect(const std::vector<Vector2>& points) {
    if (points.size() < 2) {
        throw std::out_of_range("Rects::MinMaxRect: two points are needed");
    }
    return MinMaxRect(points[0], points[1]);
}

engine::Rect& Rects::Include(Rect& r, Vector2 pos) {
    if (r.x == 0.0f && r.y == 0.0f && r.width == 0.0f && r.height == 0.0f) {
        r.x = pos.x;
        r.y = pos.y;
        return r;
    }
    IncludeAxis(r.x, r.width, pos.x);
    IncludeAxis(r.y, r.height, pos.y);
    return r;
}

engine::Rect& Rects::Grow(Rect& r, float w, float h) {
    GrowAxis(r.x, r.width, w);
    GrowAxis(r.y, r.height, h);
    return r;
}

float Rects::DistanceToLineSegment(Vector2 p, Vector2 l1, Vector2 l2) {
    const Vector2 d = l2 - l1;
    const float lengthSquared = Vector2::Dot(d, d);
    Vector2 nearest = l1;
    // A segment of length zero would divide by zero below, so `l1` itself serves as the nearest
    // point.
    if (lengthSquared != 0.0f) {
        const float t = std::clamp(Vector2::Dot(p - l1, d) / lengthSquared, 0.0f, 1.0f);
        nearest = l1 + d * t;
    }
    return (p - nearest).magnitude();
}

float Rects::DistanceToRect(Vector2 v, const Rect& r) {
    // Within the span neither difference is positive, so that axis adds nothing; past a corner
    // both count, as dx 3 and dy 4 give 5.
    const float dx = std::max({r.x - v.x, 0.0f, v.x - (r.x + r.width)});
    const float dy = std::max({r.y - v.y, 0.0f, v.y - (r.y + r.height)});
    return std::sqrt(dx * dx + dy * dy);
}
