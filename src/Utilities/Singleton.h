#pragma once

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"
#include "Platform/Engine/Transform.h"
#include "Utilities/GameObjects.h"
#include "Utilities/SingletonSlot.h"

// A component that is one of a kind while its scene lives. A second copy destroys its own object when it
// wakes. It has no destroy hook: when its scene unloads, the slot keeps the destroyed instance, which reads
// as nothing, until a new copy registers itself.
template <class T>
class Singleton : public engine::Script {
public:
    // The live registered instance; never creates one.
    static T* Instance() { return GameObjects::Check(SingletonSlot<T>()); }
    static T* GetInstance() { return Instance(); }

    // The live instance, else a new object named after T carrying a new T (it does not search the scenes).
    // A new instance with a live `parent` is attached under it keeping its local pose.
    static T* CreateInstance(const engine::Ref<engine::Transform>& parent = nullptr) {
        engine::Ref<T>& slot = SingletonSlot<T>();
        if (!slot) {
            T* created = GameObjects::New<T>();
            slot = created;
            if (engine::Transform* live = parent.Get()) {
                created->transform()->SetParent(live, false);
            }
        }
        return Instance();
    }

    // Clears the slot when this is the registered instance, then destroys this component's object.
    void DestroyInstance() {
        engine::Ref<T>& slot = SingletonSlot<T>();
        if (slot.Unchecked() == this) {
            slot = nullptr;
        }
        engine::Object::Destroy(gameObject());
    }

protected:
    virtual void OnAwake() {}

    void Awake() override {
        engine::Ref<T>& slot = SingletonSlot<T>();
        if (slot && slot.Get() != this) {
            engine::Object::Destroy(gameObject());
            return;
        }
        slot = static_cast<T*>(this);
        OnAwake();
    }
};
