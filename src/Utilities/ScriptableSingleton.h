#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Platform/Engine/ScriptableObject.h"
#include "Utilities/SingletonSlot.h"

// Where data-asset singletons are loaded from. The game's asset loader installs itself here; until one is
// installed, no address can be loaded.
class ScriptableSingletonLoader {
public:
    // Loads the asset at an address synchronously; nullptr (having reported why) when it cannot.
    using Load = std::function<std::shared_ptr<engine::ScriptableObject>(std::string_view address)>;

    static void Set(Load load);
    static std::shared_ptr<engine::ScriptableObject> LoadAsset(std::string_view address);
};

// A data asset that is one of a kind: constructing a T (the loader does) registers it, replacing the
// registered one.
template <class T>
class ScriptableSingleton : public engine::ScriptableObject {
public:
    static T* Instance() { return static_cast<T*>(Registered().Get()); }

    // The live instance, else the asset of type T loaded from `pathToInstanceSciptableObject` (which
    // registers itself as it is constructed); nullptr when it cannot be loaded or is no T.
    static T* CreateInstanceFrom(const std::string& pathToInstanceSciptableObject) {
        if (T* live = Instance()) {
            return live;
        }
        std::shared_ptr<T> loaded =
            std::dynamic_pointer_cast<T>(ScriptableSingletonLoader::LoadAsset(pathToInstanceSciptableObject));
        if (!loaded) {
            return nullptr;
        }
        Registered() = loaded.get();
        Held() = std::move(loaded);
        return Instance();
    }

    static void RemoveInstance() {
        Registered() = nullptr;
        Held().reset();
    }

protected:
    ScriptableSingleton() { Registered() = this; }

private:
    // Holds the base: the asset is not yet a complete T while this constructor registers it; the cast to T
    // happens only on reads.
    static engine::Ref<ScriptableSingleton>& Registered() { return SingletonSlot<ScriptableSingleton>(); }

    // Keeps an asset loaded here alive while it is the instance.
    static std::shared_ptr<T>& Held() {
        static std::shared_ptr<T> held;
        static const bool registered = engine::StaticState::Register([] { Held().reset(); });
        (void)registered;
        return held;
    }
};
