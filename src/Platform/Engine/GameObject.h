#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Object.h"

namespace engine {

class Scene;
class Transform;

// A scene object: a transform, components, an active flag, a layer and a tag. It owns its components and
// (through its transform) its children; a scene owns its root objects.
class GameObject final : public Object {
public:
    // A new active root object in the active scene (or in the scene being built).
    static GameObject* Create(std::string name = "New Game Object");
    ~GameObject() override;

    Transform* transform() const { return transform_; }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    Scene scene() const;

    // Adding a transform type replaces the object's transform (keeping its place, pose and children).
    template <class T>
    T* AddComponent();
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object first, then its descendants depth first in sibling order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    bool destroying() const { return destroying_; }

    // Hierarchy access for the lookups (the transform holds the order).
    std::size_t ChildObjectCount() const;
    GameObject* ChildObject(std::size_t index) const;
    GameObject* ParentObject() const;

    // Changes whenever an object is created or destroyed, a component is added or removed, a transform is
    // replaced, a child is linked, unlinked or moved among its siblings, or an object's activity in the
    // hierarchy changes: lists derived from the hierarchy stay valid while it stays the same. Poses and the
    // components' own state do not change it.
    static std::uint64_t StructureVersion();

protected:
    void DestroyNow() override;

private:
    friend class Transform;
    friend class Component;
    friend struct WorldAccess;

    explicit GameObject(std::string name);
    static void NoteStructureChange();
    void Attach(std::unique_ptr<Component> component);
    void ReplaceTransform(std::unique_ptr<Transform> replacement);
    void RemoveComponent(Component* component);
    template <class T, class Visit>
    bool VisitDown(bool includeInactive, Visit& visit) const;

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    int sceneHandle_ = 0;  // meaningful for root objects only
};

template <class T>
T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "only components can be added to a scene object");
    if constexpr (std::is_base_of_v<Transform, T>) {
        if (auto* existing = dynamic_cast<T*>(transform_)) {
            return existing;
        }
        auto replacement = std::make_unique<T>();
        T* added = replacement.get();
        ReplaceTransform(std::move(replacement));
        return added;
    } else {
        auto component = std::make_unique<T>();
        T* added = component.get();
        Attach(std::move(component));
        return added;
    }
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get())) {
            return match;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get())) {
            found.push_back(match);
        }
    }
    return found;
}

template <class T, class Visit>
bool GameObject::VisitDown(bool includeInactive, Visit& visit) const {
    if (!includeInactive && !activeInHierarchy_) {
        return false;
    }
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get()); match != nullptr && visit(match)) {
            return true;
        }
    }
    const std::size_t count = ChildObjectCount();
    for (std::size_t i = 0; i < count; ++i) {
        if (ChildObject(i)->VisitDown<T>(includeInactive, visit)) {
            return true;
        }
    }
    return false;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    auto take = [&found](T* match) {
        found = match;
        return true;
    };
    VisitDown<T>(includeInactive, take);
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    auto collect = [&found](T* match) {
        found.push_back(match);
        return false;
    };
    VisitDown<T>(includeInactive, collect);
    return found;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* object = this; object != nullptr; object = object->ParentObject()) {
        if (!includeInactive && !object->activeInHierarchy_) {
            continue;
        }
        if (T* match = object->GetComponent<T>()) {
            return match;
        }
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

namespace detail {
// Every object of the loaded scenes (persistent scene included) in scene load order, then hierarchy order.
std::vector<GameObject*> LoadedObjects(bool includeInactive);
}  // namespace detail

template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
    for (GameObject* object : detail::LoadedObjects(includeInactive)) {
        if constexpr (std::is_same_v<T, GameObject>) {
            return object;
        } else if (T* match = object->GetComponent<T>()) {
            return match;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    for (GameObject* object : detail::LoadedObjects(includeInactive)) {
        if constexpr (std::is_same_v<T, GameObject>) {
            found.push_back(object);
        } else {
            for (T* match : object->GetComponents<T>()) {
                found.push_back(match);
            }
        }
    }
    return found;
}

}  // namespace engine
