/*
 * Finds, loads, instantiates and releases assets through the Addressables loader. Instantiation by
 * path loads the template first and then copies it under the parent, so a null from the load
 * passes through as a null instance. Sprites built here from textures are kept in one shared list,
 * because callers receive only raw pointers.
 */
#include "Utilities/LVAddressables.h"

#include <algorithm>
#include <exception>

#include "Platform/Assets/DataAssets.h"
#include "Platform/Crash/CrashReporter.h"
#include "Platform/Engine/StaticState.h"
#include "Utilities/GameObjects.h"

namespace {

// Sprites cut from whole textures are made here and live as long as the loader's other assets.
std::vector<std::shared_ptr<ui::Sprite>>& TextureSprites() {
    struct Tag;
    return engine::StaticState::Fresh<std::vector<std::shared_ptr<ui::Sprite>>, Tag>();
}

}  // namespace

bool LVAddressables::GetResourceLocations(const std::string& key, const assets::AssetType& type,
                                          std::vector<assets::ResourceLocation>& locations) {
    // The locators read below belong to the loader, so its initialization is started first when
    // needed.
    if (!assets::Addressables::Initialized()) {
        assets::Addressables::InitializeAsync();
    }
    // The caller's list is replaced, not extended, and the result tells whether this search found
    // something.
    locations.clear();
    for (assets::ResourceLocator* locator : assets::Addressables::ResourceLocators()) {
        std::vector<assets::ResourceLocation> found;
        locator->Locate(key, type, found);
        for (auto& location : found) {
            // Several locators may answer with the same location; comparing against the whole
            // result keeps the first and drops repeats.
            if (std::find(locations.begin(), locations.end(), location) == locations.end()) {
                locations.push_back(std::move(location));
            }
        }
    }
    return !locations.empty();
}

bool LVAddressables::IsDownloaded(const std::string& key) {
    return assets::Addressables::GetDownloadSize(key) == 0;
}

void LVAddressables::WaitFor(assets::AssetOperation& handle, const std::string& /*pathForDebug*/,
                             float /*debugTimeout*/) {
    // An exception from the wait is recorded and goes no further, so LoadAssetObject carries on
    // and reads its result from the handle.
    try {
        handle.WaitForCompletion();
    } catch (const std::exception& exception) {
        sdk::crash::RecordException(exception);
    }
}

ui::Sprite* LVAddressables::LoadAssetSprite(const std::string& path, bool mandatory) {
    // This checks for a location of type Sprite, so an optional path without one returns here and
    // the texture is not tried.
    if (!CheckLoad<ui::Sprite>(path, mandatory)) {
        return nullptr;
    }
    if (ui::Sprite* sprite = LoadAssetObject<ui::Sprite>(path, mandatory)) {
        return sprite;
    }
    auto* texture = LoadAssetObject<assets::Texture2D>(path, mandatory);
    if (texture == nullptr) {
        return nullptr;
    }
    ui::Sprite::Settings settings;
    // The sprite covers the whole texture: one of 256 by 128 gives the rect 0, 0, 256, 128.
    settings.rect = engine::Rect{0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    settings.pivot = engine::Vector2{0.0f, 0.0f};
    TextureSprites().push_back(ui::Sprite::Create(texture->name(), settings));
    // The list owns the sprite. Later growth moves the shared pointers but not the sprites, so
    // pointers returned earlier stay valid.
    return TextureSprites().back().get();
}

engine::GameObject* LVAddressables::InstantiateGameObject(const std::string& path, engine::Object* parent,
                                                          bool mandatory, bool worldPositionStays) {
    return InstantiateLoaded(LoadObjectToInstantiate(path, mandatory), parent, worldPositionStays);
}

engine::GameObject* LVAddressables::InstantiateLoaded(engine::GameObject* loaded, engine::Object* parent,
                                                      bool worldPositionStays) {
    // InstantiateGameObjectAsync also comes through here, so a failed load ends as nullptr on both
    // routes.
    if (loaded == nullptr) {
        return nullptr;
    }
    return assets::Addressables::Instantiate(loaded, Transforms::Get(parent), worldPositionStays);
}

bool LVAddressables::Release(engine::Object* obj) {
    if (obj == nullptr) {
        return false;
    }
    engine::GameObject* sceneObject = GameObjects::Get(obj);
    // An object that resolves to a game object is released as that game object; one that does not
    // is released as itself.
    return assets::Addressables::Release(sceneObject != nullptr ? sceneObject : obj);
}

bool LVAddressables::ReleaseInstance(engine::Object* obj) {
    return assets::Addressables::ReleaseInstance(GameObjects::Get(obj));
}
