#pragma once

#include "Platform/Engine/Math.h"

namespace ui {

class RectTransform;

// Conversions between screen pixels and UI rectangles. The UI draws over the screen, where world units are
// screen pixels, so a screen point is a world point with z 0.
class RectTransformUtility {
public:
    // The point in `rect`'s local space; false when it cannot be placed there (a rectangle squashed flat).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, engine::Vector2 screenPoint,
                                                   engine::Vector2& localPoint);
    // The left and bottom edges are inside, the right and top edges outside.
    static bool RectangleContainsScreenPoint(const RectTransform& rect, engine::Vector2 screenPoint);
    static engine::Vector2 WorldToScreenPoint(const engine::Vector3& worldPoint);
};

}  // namespace ui
