#pragma once

#include "Platform/Engine/Object.h"
#include "Utilities/GameObjects.h"
#include "Utilities/PersistentSingletonBase.h"
#include "Utilities/SingletonSlot.h"

// A manager component that lives for the whole run, one per concrete type T. It is found in the loaded
// scenes (inactive objects too) or made on demand; a second copy destroys its own object when it wakes.
template <class T>
class PersistentSingleton : public PersistentSingletonBase {
public:
    static bool HasInstance() { return Instance() != nullptr; }
    // The live registered instance; never creates one.
    static T* Instance() { return GameObjects::Check(SingletonSlot<T>()); }
    static T* GetInstance() { return Instance(); }

    static T* CreateInstance(bool dontSaveGameObject = true) {
        engine::Ref<T>& slot = SingletonSlot<T>();
        if (!slot) {
            slot = engine::Object::FindObjectOfType<T>(true);
        }
        if (!slot) {
            T* created = GameObjects::New<T>();  // wakes at once and registers itself
            slot = created;
            if (dontSaveGameObject) {
                created->SetHideFlags(engine::HideFlags::DontSave);
                created->gameObject()->SetHideFlags(engine::HideFlags::DontSave);
            }
        }
        return Instance();
    }

protected:
    void Awake() override {
        engine::Ref<T>& slot = SingletonSlot<T>();
        if (slot && slot.Get() != this) {
            GameObjects::Destroy(gameObject());
            return;
        }
        slot = static_cast<T*>(this);
        CheckDestroyOnLoad();
        OnAwake();
    }

    void OnDestroy() override {
        engine::Ref<T>& slot = SingletonSlot<T>();
        if (slot.Get() == this) {
            slot = nullptr;
        }
        GameObjects::Destroy(gameObject());
    }
};
