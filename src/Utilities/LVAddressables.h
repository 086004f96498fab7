#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "Platform/Assets/Addressables.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Routine.h"
#include "Platform/UI/Sprite.h"
#include "Utilities/CoroutineManager.h"
#include "Utilities/Transforms.h"

// The game's way to the addressable asset loader. Loads are mostly synchronous (the caller waits for the
// load); "mandatory" loads are attempted even when no location is known, optional ones yield nothing then.
// Loaded assets stay held by the loader until `Release` / `ReleaseInstance`.
class LVAddressables {
public:
    template <class T = engine::Object>
    static bool AddressableResourceExists(const std::string& key) {
        std::vector<assets::ResourceLocation> locations;
        return GetResourceLocations<T>(key, locations);
    }
    // The union of every locator's answers, without repeats, in first-seen order.
    template <class T = engine::Object>
    static bool GetResourceLocations(const std::string& key, std::vector<assets::ResourceLocation>& locations) {
        return GetResourceLocations(key, assets::AssetType::Of<T>(), locations);
    }
    static bool GetResourceLocations(const std::string& key, const assets::AssetType& type,
                                     std::vector<assets::ResourceLocation>& locations);
    // False while a content pack that holds the key (or is named by it) still has bytes to download.
    static bool IsDownloaded(const std::string& key);
    template <class T = engine::Object>
    static bool CheckLoad(const std::string& path, bool mandatory = true) {
        return mandatory || AddressableResourceExists<T>(path);
    }
    // Blocks until the load is done; a failure while waiting is reported to the crash reporter and the
    // load then counts as failed.
    static void WaitFor(assets::AssetOperation& handle, const std::string& pathForDebug, float debugTimeout = 1.0f);

    template <class T = engine::Object>
    static T* LoadAssetObject(const std::string& path, bool mandatory = true) {
        if (!CheckLoad<T>(path, mandatory)) {
            return nullptr;
        }
        auto handle = assets::Addressables::LoadAssetAsync<T>(path);
        WaitFor(*handle, path);
        return handle->template ResultAs<T>();
    }
    static ui::Sprite* LoadAssetSprite(const std::string& path, bool mandatory = true);
    static engine::GameObject* LoadAssetGameObject(const std::string& path, bool mandatory = true) {
        return LoadAssetObject<engine::GameObject>(path, mandatory);
    }
    template <class T>
    static T* LoadAssetGameObject(const std::string& path, bool mandatory = true) {
        engine::GameObject* loaded = LoadAssetGameObject(path, mandatory);
        return loaded != nullptr ? loaded->GetComponent<T>() : nullptr;
    }
    static engine::GameObject* LoadObjectToInstantiate(const std::string& path, bool mandatory = true) {
        return LoadAssetGameObject(path, mandatory);
    }
    static engine::GameObject* InstantiateGameObject(const std::string& path, engine::Object* parent,
                                                     bool mandatory = true, bool worldPositionStays = false);
    template <class T>
    static T* InstantiateGameObject(const std::string& path, engine::Object* parent, bool mandatory = true,
                                    bool worldPositionStays = false) {
        engine::GameObject* instance = InstantiateGameObject(path, parent, mandatory, worldPositionStays);
        return instance != nullptr ? instance->GetComponent<T>() : nullptr;
    }

    // Routine: loads without blocking and hands the asset (nullptr on failure) to the callback.
    template <class T = engine::Object>
    static engine::Routine LoadAssetObject(std::string path, std::function<void(T*)> callback, bool mandatory = true) {
        if (!CheckLoad<T>(path, mandatory)) {
            callback(nullptr);
            co_return;
        }
        auto handle = assets::Addressables::LoadAssetAsync<T>(path);
        while (!handle->isDone()) {
            co_yield CoroutineManager::EndOfFrame;
        }
        callback(handle->template ResultAs<T>());
    }
    // Routine: loads the template without blocking, makes an instance under parent and hands it (or its
    // component T) to the callback. The callback is always called, with nullptr when nothing could be made.
    template <class T = engine::GameObject>
    static engine::Routine InstantiateGameObjectAsync(std::string path, engine::Ref<engine::Object> parent,
                                                      std::function<void(T*)> callback, bool mandatory = true,
                                                      bool worldPositionStays = false) {
        if (!CheckLoad<engine::GameObject>(path, mandatory)) {
            callback(nullptr);
            co_return;
        }
        auto handle = assets::Addressables::LoadAssetAsync<engine::GameObject>(path);
        while (!handle->isDone()) {
            co_yield CoroutineManager::EndOfFrame;
        }
        engine::GameObject* instance = InstantiateLoaded(handle->ResultAs<engine::GameObject>(), parent.Get(),
                                                         worldPositionStays);
        callback(ValueOf<T>(instance));
    }

    static bool Release(engine::Object* obj);
    static bool ReleaseInstance(engine::Object* obj);

private:
    static engine::GameObject* InstantiateLoaded(engine::GameObject* loaded, engine::Object* parent,
                                                 bool worldPositionStays);
    template <class T>
    static T* ValueOf(engine::GameObject* instance) {
        if constexpr (std::is_same_v<T, engine::GameObject> || std::is_same_v<T, engine::Object>) {
            return instance;
        } else {
            return instance != nullptr ? instance->GetComponent<T>() : nullptr;
        }
    }
};
