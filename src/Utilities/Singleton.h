#pragma once

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"
#include "Platform/Engine/Transform.h"
#include "Platform/UI/RectTransform.h"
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
    // Under a live `parent` the new object becomes a UI rectangle of size zero (anchors kept), attached
    // without keeping its world position.
    static T* CreateInstance(const engine::Ref<ui::RectTransform>& parent = nullptr) {
        engine::Ref<T>& slot = SingletonSlot<T>();
        if (!slot) {
            T* created = GameObjects::New<T>();
            slot = created;
            if (ui::RectTransform* live = parent.Get()) {
                auto* rect = GameObjects::EnsureComponent<ui::RectTransform>(created);
                rect->SetParent(live, false);
                GameObjects::SetSize(rect, 0.0f, 0.0f);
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
