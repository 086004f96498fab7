#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "Platform/Engine/Generator.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine
namespace ui {
class RectTransform;
}

// The scene hierarchy: any engine object to its transform, lazy walks over parents, children and whole
// subtrees, finding, destroying and reordering children, screen points against UI rectangles, layout rebuilds
// that make inactive ancestors visible for the time of the rebuild, and Z rotations.
//
// Walks read the hierarchy live at every step, so changes made during a walk show in the rest of it; they
// keep only references to the transforms they stand on, so a transform destroyed meanwhile ends the walk
// instead of being touched.
class Transforms {
public:
    // The transform of a component or scene object when alive; nullptr for anything else.
    static engine::Transform* Get(engine::Object* o);
    static ui::RectTransform* GetRectTransform(const engine::GameObject* self);
    static ui::RectTransform* GetRectTransform(const engine::Component* self);
    // The lowest transform that is (an ancestor of) both; nullptr when they share none.
    static engine::Transform* GetCommonParent(engine::Transform* c1, engine::Transform* c2);
    // Breadth first from `aParent` itself; the shallowest, then earliest, exact match. An absent `aParent`
    // raises engine::MissingReferenceException.
    static engine::Transform* FindDeepChild(engine::Transform* aParent, std::string_view aName);

    static engine::Generator<engine::Transform*> EnumerateAllParents(engine::Transform* tr, bool includeSelf = false);
    // An absent `tr` raises engine::MissingReferenceException at the first step.
    static engine::Generator<engine::Transform*> EnumerateChildren(engine::Transform* tr);
    static engine::Generator<engine::Transform*> EnumerateChildrenReverse(engine::Transform* tr);
    // Depth-first pre-order below `tr` (with `tr` first when `includeSelf`).
    static engine::Generator<engine::Transform*> EnumerateAllChildren(engine::Transform* tr, bool includeSelf = false);
    // The leaves below `tr`, from the last to the first in pre-order; objects with children are skipped.
    static engine::Generator<engine::Transform*> EnumerateAllChildrenReverse(engine::Transform* tr);
    // Every transform of the loaded scenes, then of the persistent scene.
    static engine::Generator<engine::Transform*> EnumerateAll();

    // Destroys every child's object at the end of the frame; returns `tr`.
    static engine::Transform* DestroyAllChildren(engine::Transform* tr);
    static void MoveInFrontOf(engine::Component* comp, engine::Component* other, bool directly = false,
                              bool keepWorldPosition = true);
    static void MoveBehind(engine::Component* comp, engine::Component* other, bool directly = false,
                           bool keepWorldPosition = true);
    static void MoveInbetween(engine::Component* comp, engine::Component* inFrontOf, engine::Component* behind);

    // Runs `callback` with `trans` and its inactive ancestors activated, and deactivates them again
    // afterwards, also when the callback throws.
    template <class T>
    static T ForceVisible(engine::Transform* trans, const std::function<T()>& callback);
    static void ForceRebuildLayoutElement(engine::Component* comp);
    static void ForceRebuildLayoutElement(engine::Component* comp, bool forceVisible);

    static bool ContainsScreenPoint(const ui::RectTransform* tr, engine::Vector2 screenPos);
    static bool IsMouseInside(const engine::Component* b);
    static engine::Vector2 CenterOf(const engine::Component* comp);
    static float GetRotationZ(const engine::Component* tr);
    static void RandomLocalRotationZ(engine::Component* tr, float range = 180.0f);

private:
    // Activates the inactive objects among `trans` and its ancestors for as long as it lives.
    class Activation {
    public:
        explicit Activation(engine::Transform* trans);
        ~Activation();
        Activation(const Activation&) = delete;
        Activation& operator=(const Activation&) = delete;

    private:
        std::vector<engine::Ref<engine::GameObject>> activated_;
    };

    static void MoveUnderParentOf(engine::Transform& moved, const engine::Transform& other, bool keepWorldPosition);
};

template <class T>
T Transforms::ForceVisible(engine::Transform* trans, const std::function<T()>& callback) {
    const Activation activation(trans);
    return callback();
}
