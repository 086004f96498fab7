#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Object.h"

namespace engine {

class GameObject;
class Transform;

// A part of a scene object. Its name and tag are those of its object. The component-lookup members are
// defined in GameObject.h.
class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const override;
    void SetName(std::string name) override;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

protected:
    void DestroyNow() override;

private:
    friend class GameObject;
    GameObject* gameObject_ = nullptr;
};

// A component that can be switched on and off.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

protected:
    virtual void EnabledChanged() {}

private:
    bool enabled_ = true;
};

}  // namespace engine
