#pragma once

#include <vector>

#include "Platform/Engine/Math.h"

// Value operations on axis-aligned rectangles and 2D points. Here xMin = x, yMin = y, xMax = x + width and
// yMax = y + height (a negative size is not normalised until Rectify), and the corner names read the space
// with y growing downward: the top edge is yMin. Past-participle forms return a new value; imperative forms
// change the argument and return it for chaining.
class Rects {
public:
    using Rect = engine::Rect;
    using Vector2 = engine::Vector2;

    static bool Empty(const Rect& r) { return r.width <= 0.0f || r.height <= 0.0f; }
    static Rect Rectified(Rect r) { return Rectify(r); }
    static Rect& Rectify(Rect& r);
    static Rect Transposed(Rect r, Vector2 offset) { return Transpose(r, offset); }
    static Rect Transposed(Rect r, float x, float y) { return Transpose(r, x, y); }
    static Rect& Transpose(Rect& r, Vector2 offset) { return Transpose(r, offset.x, offset.y); }
    static Rect& Transpose(Rect& r, float x, float y);
    static Rect Scaled(Rect r, float scale) { return Scale(r, scale); }
    static Rect Scaled(Rect r, Vector2 scales) { return Scale(r, scales); }
    static Rect& Scale(Rect& r, float scale) { return Scale(r, Vector2(scale, scale)); }
    static Rect& Scale(Rect& r, Vector2 scales);
    static Vector2 Scaled(Vector2 v, float scale) { return v * scale; }
    static Vector2& Scale(Vector2& v, float scale) { return v *= scale; }
    // The size scaled, the position kept.
    static Rect ScaledSize(Rect r, Vector2 scales) { return ScaleSize(r, scales); }
    static Rect& ScaleSize(Rect& r, Vector2 scales);
    // y mirrored in the screen's height; the size unchanged.
    static Rect ScreenYInverted(Rect r) { return InvertScreenY(r); }
    static Rect& InvertScreenY(Rect& r);
    static Rect MinMaxRect(Vector2 topLeft, Vector2 bottomRight) {
        return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    }
    // From the first two points; fewer throws std::out_of_range.
    static Rect MinMaxRect(const std::vector<Vector2>& points);
    // The smallest rectangle holding itself and `pos`; an all-zero rectangle moves to `pos` instead.
    static Rect& Include(Rect& r, Vector2 pos);
    // Each side moved outward by w on x and h on y; a side pair that would cross collapses onto its centre.
    static Rect& Grow(Rect& r, float w, float h);
    static Rect Grown(Rect r, float amount) { return Grow(r, amount, amount); }
    static Rect Grown(Rect r, float w, float h) { return Grow(r, w, h); }
    static Vector2 tl(const Rect& r) { return {r.x, r.y}; }
    static Vector2 tr(const Rect& r) { return {r.x + r.width, r.y}; }
    static Vector2 br(const Rect& r) { return {r.x + r.width, r.y + r.height}; }
    static Vector2 bl(const Rect& r) { return {r.x, r.y + r.height}; }
    static float DistanceToLineSegment(Vector2 p, Vector2 l1, Vector2 l2);
    // 0 inside or on an edge; else the distance to the nearest edge or corner.
    static float DistanceToRect(Vector2 v, const Rect& r);
};
