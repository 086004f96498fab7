/*
 * Passes raycast checks on to the hit-area component, looked up afresh on each call.
 */
#include "UI/ImageWithCustomHitArea.h"

#include "Platform/Engine/GameObject.h"

bool ImageWithCustomHitArea::IsRaycastLocationValid(engine::Vector2 screenPoint) const {
    const auto* area = gameObject()->GetComponent<IHitArea>();
    return area != nullptr && area->IsHit(screenPoint);
}
