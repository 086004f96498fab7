#include "Platform/Engine/GameObject.h"

#include <algorithm>

#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Script.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/World.h"

namespace engine {
namespace {

void CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (std::size_t i = 0; i < object.ChildObjectCount(); ++i) {
        CollectSubtree(*object.ChildObject(i), out);
    }
}

std::uint64_t structureVersion = 0;

void CollectScripts(const GameObject& object, std::vector<Ref<Script>>& out) {
    for (const auto& component : object.components()) {
        if (auto* script = dynamic_cast<Script*>(component.get())) {
            out.emplace_back(script);
        }
    }
}

}  // namespace

void WorldAccess::UpdateActivation(GameObject& top) {
    const GameObject* parent = top.ParentObject();
    std::vector<Ref<Script>> changed;
    SetActivation(top, parent == nullptr || parent->activeInHierarchy_, changed);
    for (const Ref<Script>& script : changed) {
        if (Script* live = script.Get()) {
            detail::ScriptLifecycle::Refresh(*live);
        }
    }
}

void WorldAccess::SetActivation(GameObject& object, bool parentActive, std::vector<Ref<Script>>& changed) {
    const bool active = parentActive && object.activeSelf_;
    if (active == object.activeInHierarchy_) {
        return;
    }
    object.activeInHierarchy_ = active;
    GameObject::NoteStructureChange();
    CollectScripts(object, changed);
    for (std::size_t i = 0; i < object.ChildObjectCount(); ++i) {
        SetActivation(*object.ChildObject(i), active, changed);
    }
}

void WorldAccess::SetSceneHandle(GameObject& root, int handle) { root.sceneHandle_ = handle; }

std::uint64_t GameObject::StructureVersion() { return structureVersion; }

void GameObject::NoteStructureChange() { ++structureVersion; }

GameObject::GameObject(std::string name) {
    NoteStructureChange();
    SetName(std::move(name));
    auto transform = std::make_unique<Transform>();
    transform->gameObject_ = this;
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

GameObject* GameObject::Create(std::string name) {
    auto* object = new GameObject(std::move(name));
    detail::SceneData& scene = detail::SceneForNewRoots();
    object->sceneHandle_ = scene.handle;
    scene.roots.push_back(object->transform_);
    return object;
}

GameObject::~GameObject() {
    // Children go first; they are freed with their parent, so none unlinks itself from a list that is
    // going away anyway.
    std::vector<Transform*> children = std::move(transform_->children_);
    transform_->children_.clear();
    for (Transform* child : children) {
        delete child->gameObject();
    }
    MarkDead();
    NoteStructureChange();
    while (!components_.empty()) {
        components_.pop_back();
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    if (!destroying_) {
        WorldAccess::UpdateActivation(*this);
    }
}

Scene GameObject::scene() const {
    const GameObject* root = this;
    while (root->ParentObject() != nullptr) {
        root = root->ParentObject();
    }
    return Scene(root->sceneHandle_);
}

std::size_t GameObject::ChildObjectCount() const { return transform_->childCount(); }

GameObject* GameObject::ChildObject(std::size_t index) const { return transform_->GetChild(index)->gameObject(); }

GameObject* GameObject::ParentObject() const {
    Transform* parent = transform_->parent();
    return parent != nullptr ? parent->gameObject() : nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    Component* added = component.get();
    components_.push_back(std::move(component));
    NoteStructureChange();
    if (auto* script = dynamic_cast<Script*>(added)) {
        detail::ScriptLifecycle::Refresh(*script);
    }
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> replacement) {
    replacement->gameObject_ = this;
    replacement->TakeOver(*transform_);
    replacement->TookOverFrom(*transform_);
    transform_ = replacement.get();
    components_.front() = std::move(replacement);
    NoteStructureChange();
}

void GameObject::RemoveComponent(Component* component) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [component](const std::unique_ptr<Component>& held) { return held.get() == component; });
    if (it != components_.end()) {
        std::unique_ptr<Component> removed = std::move(*it);
        components_.erase(it);
        NoteStructureChange();
    }
}

void GameObject::DestroyNow() {
    if (destroying_) {
        return;
    }
    std::vector<GameObject*> subtree;
    CollectSubtree(*this, subtree);
    std::vector<Ref<Script>> scripts;
    for (GameObject* object : subtree) {
        object->destroying_ = true;
        CollectScripts(*object, scripts);
    }
    for (const Ref<Script>& script : scripts) {
        if (Script* live = script.Get()) {
            detail::ScriptLifecycle::Disable(*live);
        }
    }
    for (const Ref<Script>& script : scripts) {
        if (Script* live = script.Get()) {
            detail::ScriptLifecycle::Destroyed(*live);
        }
    }
    transform_->Unlink();
    delete this;
}

void Transform::ReparentActivation() { WorldAccess::UpdateActivation(*gameObject()); }

}  // namespace engine
