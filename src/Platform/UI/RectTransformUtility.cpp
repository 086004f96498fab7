/*
 * Converts points by treating screen coordinates as world coordinates, with the containment test
 * built on the conversion to local space.
 */
#include "Platform/UI/RectTransformUtility.h"

#include "Platform/UI/RectTransform.h"

namespace ui {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, engine::Vector2 screenPoint,
                                                              engine::Vector2& localPoint) {
    const engine::Vector3 scale = rect.lossyScale();
    // The lossy scale includes the ancestors, so a flattened parent fails here too; the output is
    // still written, as zero.
    if (scale.x == 0.0f || scale.y == 0.0f) {
        localPoint = engine::Vector2::zero();
        return false;
    }
    localPoint = engine::Vector2(rect.InverseTransformPoint(engine::Vector3(screenPoint)));
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, engine::Vector2 screenPoint) {
    engine::Vector2 local;
    // The short circuit matters: the zero point left by a failed conversion could otherwise count
    // as inside.
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) && rect.rect().Contains(local);
}

engine::Vector2 RectTransformUtility::WorldToScreenPoint(const engine::Vector3& worldPoint) {
    return engine::Vector2(worldPoint);
}

}  // namespace ui
