/*
 * Answers what a UI object inherits from the groups on itself and its ancestors, by walking up the
 * parents and letting a callback decide whether to go on. Nothing is cached, so a changed group or
 * parent counts at the next query.
 */
#include "Platform/UI/CanvasGroup.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"

namespace ui {
namespace {

// Visits the enabled groups at and above `object`, nearest first, until one ignores its parents or
// `visit` returns false.
template <class Visit>
void ForEachInheritedGroup(const engine::GameObject& object, Visit&& visit) {
    for (const engine::Transform* level = object.transform(); level != nullptr; level = level->parent()) {
        for (const CanvasGroup* group : level->gameObject()->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) {
                continue;
            }
            // The group is visited before its ignore flag is checked, so it still counts itself.
            // Alphas 0.5 and 0.8 give 0.4, but 0.5 if the nearer group ignores its parents.
            if (!visit(*group) || group->ignoreParentGroups()) {
                return;
            }
        }
    }
}

}  // namespace

bool CanvasGroup::IsRaycastLocationValid(engine::Vector2 screenPoint) const {
    (void)screenPoint;
    return blocksRaycasts_;
}

float CanvasGroup::InheritedAlpha(const engine::GameObject& object) {
    float alpha = 1.0f;
    ForEachInheritedGroup(object, [&](const CanvasGroup& group) {
        alpha *= group.alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const engine::GameObject& object) {
    bool allows = true;
    ForEachInheritedGroup(object, [&](const CanvasGroup& group) {
        allows = group.interactable();
        // Stopping at the first refusal keeps a group further up from overwriting it with true.
        return allows;
    });
    return allows;
}

}  // namespace ui
