/*
 * Maps the screen point into the object's own space and tests it there; an object without a UI
 * rectangle filters nothing.
 */
#include "Platform/UI/Mask.h"

#include "Platform/UI/RectTransform.h"

namespace ui {

bool Mask::IsRaycastLocationValid(engine::Vector2 screenPoint) const {
    const auto* rect = dynamic_cast<const RectTransform*>(transform());
    if (!enabled() || rect == nullptr) {
        return true;
    }
    return rect->rect().Contains(engine::Vector2(rect->InverseTransformPoint(engine::Vector3(screenPoint))));
}

}  // namespace ui
