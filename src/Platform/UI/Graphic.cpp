/*
 * Decides whether a screen point hits a graphic. Raycast tests the rectangle in local space, then
 * climbs the transform parents and asks the filters on each level. Two flags travel with that
 * climb: one mutes further canvas groups, the other ends it after the current level.
 */
#include "Platform/UI/Graphic.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/RaycastFilter.h"
#include "Platform/UI/RectTransform.h"

namespace ui {

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(true); }

namespace {

// One level of the filter walk. Returns false when a filter refuses the touch.
bool LevelLetsThrough(const engine::GameObject& object, engine::Vector2 point, bool& ignoreParentGroups,
                      bool& continueUp) {
    for (const auto& component : object.components()) {
        if (const auto* canvas = dynamic_cast<const Canvas*>(component.get());
            canvas != nullptr && canvas->overrideSorting()) {
            // Only the levels above are dropped; the remaining components of this object are still
            // asked.
            continueUp = false;
        }
        const auto* filter = dynamic_cast<const RaycastFilter*>(component.get());
        if (filter == nullptr) {
            continue;
        }
        if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get())) {
            // A skipped group neither refuses the touch nor changes the flag. An enabled group
            // that ignores its parents is still asked itself, since the flag it sets affects only
            // groups met later.
            if (!group->enabled() || ignoreParentGroups) {
                continue;
            }
            ignoreParentGroups = group->ignoreParentGroups();
        }
        if (!filter->IsRaycastLocationValid(point)) {
            return false;
        }
    }
    return true;
}

}  // namespace

// The raycast-target flag is not read here, so a caller that honours it has to check it.
bool Graphic::Raycast(engine::Vector2 screenPoint) const {
    const RectTransform* rect = rectTransform();
    if (rect == nullptr || !isActiveAndEnabled()) {
        return false;
    }
    // A graphic scaled to nothing covers no point (a button shrunk away must not take the touches there).
    const engine::Vector3 scale = rect->lossyScale();
    if (scale.x == 0.0f || scale.y == 0.0f) {
        return false;
    }
    // In local space the rectangle test holds for moved, rotated or scaled elements, and the
    // filter walk runs only for points inside.
    const engine::Vector3 local = rect->InverseTransformPoint(engine::Vector3(screenPoint));
    return rect->rect().Contains(engine::Vector2(local)) && RaycastFiltersLetThrough(screenPoint);
}

bool Graphic::RaycastFiltersLetThrough(engine::Vector2 screenPoint) const {
    bool ignoreParentGroups = false;
    bool continueUp = true;
    for (const engine::Transform* level = transform(); level != nullptr && continueUp; level = level->parent()) {
        if (!LevelLetsThrough(*level->gameObject(), screenPoint, ignoreParentGroups, continueUp)) {
            return false;
        }
    }
    return true;
}

}  // namespace ui
