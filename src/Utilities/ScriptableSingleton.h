#pragma once

#include <string>

#include "Platform/Engine/ScriptableObject.h"
#include "Utilities/LVAddressables.h"
#include "Utilities/SingletonSlot.h"

// A data asset that is one of a kind: constructing a T registers it, replacing the registered one.
template <class T>
class ScriptableSingleton : public engine::ScriptableObject {
public:
    static T* Instance() { return static_cast<T*>(Registered().Get()); }

    // The live instance, else the asset of type T loaded from `pathToInstanceSciptableObject` as a mandatory
    // asset (the loader keeps it and reports an address it cannot load); nullptr when there is none.
    static T* CreateInstanceFrom(const std::string& pathToInstanceSciptableObject) {
        if (T* live = Instance()) {
            return live;
        }
        if (T* loaded = LVAddressables::LoadAssetObject<T>(pathToInstanceSciptableObject, true)) {
            Registered() = loaded;
        }
        return Instance();
    }

    static void RemoveInstance() { Registered() = nullptr; }

protected:
    ScriptableSingleton() { Registered() = this; }

private:
    // Holds the base: the asset is not yet a complete T while this constructor registers it; the cast to T
    // happens only on reads.
    static engine::Ref<ScriptableSingleton>& Registered() { return SingletonSlot<ScriptableSingleton>(); }
};
