#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/UI/RaycastFilter.h"

namespace engine {
class GameObject;
}

namespace ui {

// Settings for a whole UI subtree: an alpha that multiplies into everything below, whether the controls
// below take input, and whether the graphics below catch touches. A group that ignores parent groups starts
// the inheritance afresh.
class CanvasGroup final : public engine::Behaviour, public RaycastFilter {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha < 0.0f ? 0.0f : (alpha > 1.0f ? 1.0f : alpha); }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

    bool IsRaycastLocationValid(engine::Vector2 screenPoint) const override;

    // The product of the enabled groups' alphas at and above `object`.
    static float InheritedAlpha(const engine::GameObject& object);
    // False when an enabled group at or above `object` is not interactable.
    static bool AllowsInteraction(const engine::GameObject& object);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace ui
