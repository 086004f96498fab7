#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Math.h"

namespace engine {

// Transform is defined in two files:
//   Transform.cpp   the pose, the parent and children, the sibling order, taking over from another transform
//   GameObject.cpp  ReparentActivation, beside the world's activation update it calls

// Position, rotation and scale of a scene object relative to its parent, and the ordered children.
// A root object's sibling order is its place among its scene's roots.
//
// A scene object has exactly one transform. Adding a component derived from Transform (the UI rectangle)
// replaces it: the replacement takes over the parent, the sibling index, the children and the local pose,
// then `TookOverFrom` lets it adopt whatever else it wants of the old one; references to the old transform
// go dead.
class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override;

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& position) { localPosition_ = position; }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& rotation) { localRotation_ = rotation; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& scale) { localScale_ = scale; }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { localRotation_ = Quaternion::Euler(degrees); }

    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The product of the scales up the hierarchy (exact without rotated non-uniform scales).
    Vector3 lossyScale() const;

    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    // One step of InverseTransformPoint: a point in the parent's space into this transform's, so that a
    // walk down the hierarchy can carry the point along.
    Vector3 ParentToLocal(const Vector3& inParent) const;
    Vector3 TransformDirection(const Vector3& direction) const { return rotation() * direction; }
    Vector3 InverseTransformDirection(const Vector3& direction) const {
        return Quaternion::Inverse(rotation()) * direction;
    }

    Transform* parent() const { return parent_; }
    Transform* root() const;
    // Moves this object under `parent` (nullptr: to the roots of its scene), as the last child. With
    // `worldPositionStays` the world pose is kept, otherwise the local one. Parenting an object under
    // itself or one of its descendants is refused with an error.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    std::size_t childCount() const { return children_.size(); }
    Transform* GetChild(std::size_t index) const;
    bool IsChildOf(const Transform* ancestor) const;
    // The child at a slash-separated path of names ("Panel/Title"), or nullptr.
    Transform* Find(std::string_view path) const;
    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

protected:
    // Called on a replacement transform once it has taken the old one's place.
    virtual void TookOverFrom(const Transform& previous) { (void)previous; }
    // Called after the parent changed.
    virtual void ParentChanged() {}

private:
    friend class GameObject;

    std::vector<Transform*>& Siblings() const;
    void Unlink();
    void LinkAsLast(Transform* parent);
    void TakeOver(Transform& previous);
    void ReparentActivation();

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
