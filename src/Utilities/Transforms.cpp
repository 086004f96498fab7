/*
 * Finds, walks, reorders and measures transforms in the object hierarchy. The walks are generators
 * that keep their position in an engine::Ref and work out the next step only when resumed, so what
 * the consumer does to the hierarchy in between affects the rest of the walk. The reordering
 * methods first bring both components under one parent and then compare sibling indexes, where a
 * higher index means further in front. Activation switches inactive objects on for its own
 * lifetime, for work that needs an active hierarchy.
 */
#include "Utilities/Transforms.h"

#include <cmath>
#include <deque>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Random.h"
#include "Platform/UI/LayoutRebuilder.h"
#include "Platform/UI/RectTransform.h"
#include "Utilities/Scenes.h"

namespace {

using engine::Ref;
using engine::Transform;

bool Alive(const Ref<Transform>& t) { return static_cast<bool>(t); }

// Tests only for a null pointer; TransformOf checks that the component is alive before it comes
// here.
Transform& Require(Transform* tr) {
    if (tr == nullptr) {
        throw engine::MissingReferenceException("The transform is not set");
    }
    return *tr;
}

// The transform of a live component; an absent or dead one raises engine::MissingReferenceException.
Transform& TransformOf(engine::Component* comp) {
    return Require(Ref<engine::Component>(comp) ? comp->transform() : nullptr);
}

// Follows the last child at each level; a transform without children is its own result.
Transform* LastLeaf(Transform* t) {
    while (t->childCount() > 0) {
        t = t->GetChild(t->childCount() - 1);
    }
    return t;
}

// The climb of the pre-order walks: from `t` upward, the first sibling in the walk's direction of `t` or of
// one of its ancestors below `root`; nullptr when the walk is over (`root` or a dead parent reached).
Transform* NextSiblingUpward(Ref<Transform> t, const Ref<Transform>& root, bool forward) {
    // The caller must not pass `root` as `t`, because the climb would then go on to the siblings
    // of `root`. The walks test for that first.
    for (Ref<Transform> p = t->parent(); Alive(p); p = p->parent()) {
        const std::size_t index = t->GetSiblingIndex();
        // Going backward, the index is tested against 0 before 1 is subtracted, since the unsigned
        // value would wrap.
        if (forward ? index + 1 < p->childCount() : index > 0) {
            return p->GetChild(forward ? index + 1 : index - 1);
        }
        // Tested only after the children of `p` have been tried, so that the direct children of
        // `root` are still reached but its siblings are not.
        if (p == root) {
            return nullptr;
        }
        t = p;
    }
    return nullptr;
}

// std::fmod keeps the sign of its argument, hence the correction: 725 gives 5, and -90 stays -90
// and becomes 270.
float WrapDegrees(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

}  // namespace

// Liveness is tested before the casts look at the object. An object that is neither a game object
// nor a component has no transform and gives nullptr.
Transform* Transforms::Get(engine::Object* o) {
    if (!Ref<engine::Object>(o)) {
        return nullptr;
    }
    if (auto* object = dynamic_cast<engine::GameObject*>(o)) {
        return object->transform();
    }
    if (auto* component = dynamic_cast<engine::Component*>(o)) {
        return component->transform();
    }
    return nullptr;
}

// Gives nullptr when the object has a plain transform. `self` itself must not be null.
ui::RectTransform* Transforms::GetRectTransform(const engine::GameObject* self) {
    return dynamic_cast<ui::RectTransform*>(self->transform());
}

ui::RectTransform* Transforms::GetRectTransform(const engine::Component* self) {
    return dynamic_cast<ui::RectTransform*>(self->transform());
}

// Both starting points count as candidates: if `c1` is an ancestor of `c2`, the result is `c1`.
// The outer loop climbs from `c1`, so the first match is the nearest one. A null argument or two
// separate hierarchies give nullptr.
Transform* Transforms::GetCommonParent(Transform* c1, Transform* c2) {
    for (Transform* a = c1; a != nullptr; a = a->parent()) {
        for (Transform* b = c2; b != nullptr; b = b->parent()) {
            if (a == b) {
                return a;
            }
        }
    }
    return nullptr;
}

// Searches level by level, so the match closest to `aParent` wins over a deeper one that comes
// earlier in the hierarchy. `aParent` itself is tested first, and a null one raises
// engine::MissingReferenceException.
Transform* Transforms::FindDeepChild(Transform* aParent, std::string_view aName) {
    std::deque<Transform*> queue{&Require(aParent)};
    while (!queue.empty()) {
        Transform* t = queue.front();
        queue.pop_front();
        if (t->name() == aName) {
            return t;
        }
        for (std::size_t i = 0; i < t->childCount(); ++i) {
            queue.push_back(t->GetChild(i));
        }
    }
    return nullptr;
}

engine::Generator<Transform*> Transforms::EnumerateAllParents(Transform* tr, bool includeSelf) {
    Ref<Transform> t(tr);
    if (!Alive(t)) {
        co_return;
    }
    if (!includeSelf) {
        t = t->parent();
    }
    while (Alive(t)) {
        Transform* current = t.Get();
        co_yield current;
        // The consumer may have destroyed the yielded transform, so it is tested again before its
        // parent is read. The walk then ends.
        t = Alive(t) ? t->parent() : nullptr;
    }
}

engine::Generator<Transform*> Transforms::EnumerateChildren(Transform* tr) {
    const Ref<Transform> parent(tr);
    // The child count is read again at each step, but the index always advances. If the consumer
    // removes child 0, the former child 1 moves to index 0 and is skipped; use
    // EnumerateChildrenReverse for such loops.
    for (std::size_t i = 0; i < (*parent).childCount(); ++i) {
        Transform* child = parent->GetChild(i);
        co_yield child;
    }
}

engine::Generator<Transform*> Transforms::EnumerateChildrenReverse(Transform* tr) {
    const Ref<Transform> parent(tr);
    // Removing the yielded child leaves the indexes of those still to come unchanged. Counting
    // from i down to 1 and using i - 1 keeps the unsigned index from wrapping below 0.
    for (std::size_t i = (*parent).childCount(); i > 0; --i) {
        Transform* child = parent->GetChild(i - 1);
        co_yield child;
    }
}

// Walks depth first, each parent before its children, without a stack: for a root with children A
// and B, where A has a child A1, it yields A, A1, B. The next step starts from the yielded
// transform, so destroying that one ends the walk early.
engine::Generator<Transform*> Transforms::EnumerateAllChildren(Transform* tr, bool includeSelf) {
    const Ref<Transform> root(tr);
    if (includeSelf) {
        co_yield tr;
    }
    Ref<Transform> t = root;
    while (Alive(t)) {
        if (t->childCount() > 0) {
            t = t->GetChild(0);
            Transform* current = t.Get();
            co_yield current;
            continue;
        }
        // Reached with the root only when it has no children; climbing from it would leave its
        // subtree.
        if (t == root) {
            co_return;
        }
        t = NextSiblingUpward(t, root, true);
        if (!Alive(t)) {
            co_return;
        }
        Transform* current = t.Get();
        co_yield current;
    }
}

engine::Generator<Transform*> Transforms::EnumerateAllChildrenReverse(Transform* tr) {
    const Ref<Transform> root(tr);
    Ref<Transform> t = root;
    while (Alive(t)) {
        if (t->childCount() > 0) {
            t = LastLeaf(t.Get());
            Transform* current = t.Get();
            co_yield current;
            continue;
        }
        if (t == root) {
            co_return;
        }
        Transform* previous = NextSiblingUpward(t, root, false);
        if (previous == nullptr) {
            co_return;
        }
        t = LastLeaf(previous);
        Transform* current = t.Get();
        co_yield current;
    }
}

engine::Generator<Transform*> Transforms::EnumerateAll() {
    for (const engine::Scene& scene : Scenes::Enumerate()) {
        for (Transform* t : Scenes::EnumerateAllChildren(scene)) {
            co_yield t;
        }
    }
}

// The loop counts upward and so relies on the children keeping their places until it ends. A null
// `tr` raises engine::MissingReferenceException; otherwise `tr` is returned for further use.
Transform* Transforms::DestroyAllChildren(Transform* tr) {
    for (std::size_t i = 0; i < Require(tr).childCount(); ++i) {
        engine::Object::Destroy(tr->GetChild(i)->gameObject());
    }
    return tr;
}

// Sibling indexes can be compared only under the same parent, so the callers read them after this
// call.
void Transforms::MoveUnderParentOf(Transform& moved, const Transform& other, bool keepWorldPosition) {
    if (moved.parent() != other.parent()) {
        moved.SetParent(other.parent(), keepWorldPosition);
    }
}

void Transforms::MoveInFrontOf(engine::Component* comp, engine::Component* other, bool directly,
                               bool keepWorldPosition) {
    Transform& moved = TransformOf(comp);
    const Transform& target = TransformOf(other);
    MoveUnderParentOf(moved, target, keepWorldPosition);
    const std::size_t s = moved.GetSiblingIndex();
    const std::size_t o = target.GetSiblingIndex();
    // Without `directly`, a component already in front of the other keeps its place, however many
    // siblings lie between them.
    if (s < o || directly) {
        moved.SetSiblingIndex(o + 1);
    }
}

void Transforms::MoveBehind(engine::Component* comp, engine::Component* other, bool directly,
                            bool keepWorldPosition) {
    Transform& moved = TransformOf(comp);
    const Transform& target = TransformOf(other);
    MoveUnderParentOf(moved, target, keepWorldPosition);
    const std::size_t s = moved.GetSiblingIndex();
    const std::size_t o = target.GetSiblingIndex();
    if (o < s || directly) {
        // Taking the component out from below the target moves the target down by one, hence o -
        // 1. From 1 with the target at 4 it goes to 3, just below the target; from 4 with the
        // target at 1 it goes to 1 and pushes the target to 2.
        moved.SetSiblingIndex(s < o ? o - 1 : o);
    }
}

// The second move has the last word: if the two neighbours have different parents, `comp` ends
// under the parent of `behind`.
void Transforms::MoveInbetween(engine::Component* comp, engine::Component* inFrontOf, engine::Component* behind) {
    MoveInFrontOf(comp, inFrontOf, false, true);
    MoveBehind(comp, behind, false, true);
}

Transforms::Activation::Activation(Transform* trans) {
    // Objects are collected before any is switched on, so the walk is finished when activation
    // takes effect. Only those switched off themselves are recorded, so the destructor leaves the
    // others alone.
    for (Transform* t : EnumerateAllParents(trans, true)) {
        if (!t->gameObject()->activeSelf()) {
            activated_.emplace_back(t->gameObject());
        }
    }
    for (const Ref<engine::GameObject>& object : activated_) {
        object->SetActive(true);
    }
}

Transforms::Activation::~Activation() {
    for (const Ref<engine::GameObject>& object : activated_) {
        // An object may have been destroyed while it was switched on, so each one is tested before
        // it is switched off again.
        if (engine::GameObject* alive = object.Get()) {
            alive->SetActive(false);
        }
    }
}

void Transforms::ForceRebuildLayoutElement(engine::Component* comp) {
    Transform& own = TransformOf(comp);
    // Children are rebuilt before their parent, so that the parent's layout can use their finished
    // sizes.
    for (std::size_t i = 0; i < own.childCount(); ++i) {
        ForceRebuildLayoutElement(own.GetChild(i));
    }
    if (auto* rect = dynamic_cast<ui::RectTransform*>(comp)) {
        ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
}

// An inactive component is left untouched unless `forceVisible` is set. `comp` must not be null,
// as it is used before any check.
void Transforms::ForceRebuildLayoutElement(engine::Component* comp, bool forceVisible) {
    if (comp->gameObject()->activeInHierarchy()) {
        ForceRebuildLayoutElement(comp);
    } else if (forceVisible) {
        ForceVisible<bool>(comp->transform(), [comp] {
            ForceRebuildLayoutElement(comp);
            return true;
        });
    }
}

bool Transforms::ContainsScreenPoint(const ui::RectTransform* tr, engine::Vector2 screenPos) {
    // The screen point is used as a world position, so the result is meaningful for rectangles
    // whose world units are screen pixels.
    const engine::Vector2 local(tr->InverseTransformPoint(engine::Vector3(screenPos)));
    return tr->rect().Contains(local);
}

bool Transforms::IsMouseInside(const engine::Component* b) {
    // Liveness comes first because the second test already uses the component. An absent, dead or
    // inactive component, like one without a rectangle, counts as not under the mouse.
    if (!Ref<const engine::Component>(b) || !b->gameObject()->activeInHierarchy()) {
        return false;
    }
    const ui::RectTransform* rect = GetRectTransform(b);
    return rect != nullptr && ContainsScreenPoint(rect, engine::Vector2(engine::Input::mousePosition()));
}

engine::Vector2 Transforms::CenterOf(const engine::Component* comp) {
    if (const ui::RectTransform* rect = GetRectTransform(comp)) {
        // A rectangle's position is its pivot, which need not be its middle: with the pivot in the
        // lower left corner, a 100 by 40 rectangle has its centre at local (50, 20).
        return engine::Vector2(rect->TransformPoint(engine::Vector3(rect->rect().center())));
    }
    return engine::Vector2(comp->transform()->position());
}

float Transforms::GetRotationZ(const engine::Component* tr) { return WrapDegrees(tr->transform()->eulerAngles().z); }

// Replaces only the z angle, with a random value between 0 and `range` degrees; x and y are
// written back as read.
void Transforms::RandomLocalRotationZ(engine::Component* tr, float range) {
    const engine::Vector3 euler = tr->transform()->localEulerAngles();
    tr->transform()->SetLocalEulerAngles({euler.x, euler.y, engine::Random::Range(0.0f, range)});
}
