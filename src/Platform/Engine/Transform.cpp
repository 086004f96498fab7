/*
 * Computes world poses from local ones and keeps the hierarchy's links consistent. Only local
 * values are stored: each world read or write walks the parent chain, so moving a parent needs no
 * update of its children. An object stands in exactly one sibling list, its parent's children or
 * its scene's roots, and the relinking methods must change that list and the parent pointer
 * together.
 */
#include "Platform/Engine/Transform.h"

#include <algorithm>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/World.h"

namespace engine {
namespace {

// An axis scaled to zero cannot be undone; it maps to 0 instead of infinity or NaN.
float DivideOrZero(float value, float by) { return by == 0.0f ? 0.0f : value / by; }

Vector3 DivideOrZero(const Vector3& value, const Vector3& by) {
    return {DivideOrZero(value.x, by.x), DivideOrZero(value.y, by.y), DivideOrZero(value.z, by.z)};
}

}  // namespace

Transform::~Transform() = default;

Vector3 Transform::position() const {
    return parent_ != nullptr ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& position) {
    localPosition_ = parent_ != nullptr ? parent_->InverseTransformPoint(position) : position;
}

Quaternion Transform::rotation() const {
    return parent_ != nullptr ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& rotation) {
    // World rotation is parent times local, so the parent's inverse has to stand on the left.
    localRotation_ = parent_ != nullptr ? Quaternion::Inverse(parent_->rotation()) * rotation : rotation;
}

Vector3 Transform::lossyScale() const {
    return parent_ != nullptr ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
    // Scale, then rotation, then offset: unrotated, with scale 2 and position 10, a local 3
    // becomes 16.
    const Vector3 inParent = localRotation_ * Vector3::Scale(localScale_, point) + localPosition_;
    return parent_ != nullptr ? parent_->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    // The recursion reaches the root first, so the point comes down one level at a time.
    return ParentToLocal(parent_ != nullptr ? parent_->InverseTransformPoint(point) : point);
}

Vector3 Transform::ParentToLocal(const Vector3& inParent) const {
    // Undoes TransformPoint's steps in reverse order: (16 - 10) / 2 gives 3 again.
    return DivideOrZero(Quaternion::Inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

Transform* Transform::root() const {
    const Transform* top = this;
    while (top->parent_ != nullptr) {
        top = top->parent_;
    }
    return const_cast<Transform*>(top);
}

// A transform counts as its own child here, which lets SetParent refuse both itself and its
// descendants with one test.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == ancestor) {
            return true;
        }
    }
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) {
        return;
    }
    if (parent != nullptr && parent->IsChildOf(this)) {
        Debug::LogError("Cannot make '" + name() + "' a child of itself or of one of its descendants.");
        return;
    }
    // The world pose and the scene must be read before Unlink clears the parent they are worked
    // out from.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    const int sceneHandle = gameObject()->scene().handle();
    Unlink();
    if (parent != nullptr) {
        LinkAsLast(parent);
    } else if (detail::SceneData* scene = detail::FindScene(sceneHandle)) {
        detail::MoveRootToScene(*this, *scene);
    }
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // A world scale of 6 under a parent scaled by 2 becomes a local 3.
        localScale_ = parent_ != nullptr ? DivideOrZero(worldScale, parent_->lossyScale()) : worldScale;
    }
    // Runs after the links and the pose are settled, so overrides see the final state.
    ParentChanged();
    ReparentActivation();
}

Transform* Transform::GetChild(std::size_t index) const {
    if (index >= children_.size()) {
        throw std::out_of_range("Transform child out of bounds");
    }
    return children_[index];
}

// Walks one name per round. An empty path gives this transform itself, and so does the rest after
// a trailing slash for the child reached. The first child with a matching name is taken; a later
// one of the same name is not tried if the rest of the path fails.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (current != nullptr && !path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* child : current->children_) {
            if (child->name() == part) {
                next = child;
                break;
            }
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

// Hands out the live list, so callers edit the hierarchy through it. It is chosen by the current
// parent pointer, which must still match where the object is linked.
std::vector<Transform*>& Transform::Siblings() const {
    if (parent_ != nullptr) {
        return parent_->children_;
    }
    detail::SceneData* scene = detail::FindScene(gameObject()->sceneHandle_);
    if (scene == nullptr) {
        throw std::logic_error("a root object outside every loaded scene");
    }
    return scene->roots;
}

std::size_t Transform::GetSiblingIndex() const {
    const std::vector<Transform*>& siblings = Siblings();
    return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(std::size_t index) {
    std::vector<Transform*>& siblings = Siblings();
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // The index counts places without this object: moving A to 1 in A, B, C gives B, A, C.
    // Clamping comes after the removal, so too large an index means last.
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), this);
    GameObject::NoteStructureChange();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(Siblings().size()); }

// Leaves the object in no list at all; it must be linked again before its siblings are asked for.
void Transform::Unlink() {
    std::vector<Transform*>& siblings = Siblings();
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent_ = nullptr;
    GameObject::NoteStructureChange();
}

void Transform::LinkAsLast(Transform* parent) {
    parent_ = parent;
    parent->children_.push_back(this);
    GameObject::NoteStructureChange();
}

void Transform::TakeOver(Transform& previous) {
    localPosition_ = previous.localPosition_;
    localRotation_ = previous.localRotation_;
    localScale_ = previous.localScale_;
    std::vector<Transform*>& siblings = previous.Siblings();
    // Swapped in place, so the sibling index stays the same. This needs the previous transform's
    // parent, which is cleared only further down.
    std::replace(siblings.begin(), siblings.end(), &previous, this);
    parent_ = previous.parent_;
    children_ = std::move(previous.children_);
    previous.children_.clear();
    previous.parent_ = nullptr;
    // The moved children still point at the previous transform until this loop.
    for (Transform* child : children_) {
        child->parent_ = this;
    }
}

}  // namespace engine
