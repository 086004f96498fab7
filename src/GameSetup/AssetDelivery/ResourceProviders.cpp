/*
 * Connects catalogue locations to bundle loading. One provider starts a ModularAssetBundleResource
 * for a bundle location, and the other reads an asset out of a bundle that such a resource has
 * loaded. The second therefore needs its dependencies finished first, since it takes their bundle
 * as it stands and does not wait. The registry maps a catalogue's type name to one of the two
 * kinds.
 */
#include "GameSetup/AssetDelivery/ResourceProviders.h"

#include <array>
#include <utility>

#include "GameSetup/AssetDelivery/AssetBundleCache.h"
#include "GameSetup/AssetDelivery/ModularAssetBundleResource.h"
#include "Platform/Assets/AssetBundle.h"
#include "Utilities/LVDebug.h"

std::shared_ptr<ModularAssetBundleResource> AssetPackBundleAsyncProvider::Provide(const ResourceLocation& location,
                                                                                  BundleCompleted onCompleted) {
    auto resource = std::make_shared<ModularAssetBundleResource>();
    // The callback may run before Provide returns, for example on a cache hit, so it must not
    // count on the caller holding the resource yet.
    resource->Start(location, std::move(onCompleted));
    return resource;
}

bool AssetPackBundleAsyncProvider::Release(const ResourceLocation* location,
                                           const std::shared_ptr<ModularAssetBundleResource>& asset) {
    if (location == nullptr) {
        LVDebug::LogError(LogTag::System, "location");
        return false;
    }
    if (!asset) {
        LVDebug::LogWarning(LogTag::System,
                            "Releasing null asset bundle from location " + location->ToString() +
                                ".  This is an indication that the bundle failed to load.");
        return true;
    }
    asset->Unload();
    return true;
}

void ASyncBundledAssetProvider::Provide(const ResourceLocation* location, const AssetCompleted& onCompleted) {
    if (location == nullptr) {
        LVDebug::LogWarning(LogTag::System, "lvaddress [ASyncBundledAssetProvider.Provide] Location null");
        return;
    }
    std::shared_ptr<assets::AssetBundle> bundle;
    // The first dependency that has options decides: the search stops there even if its bundle is
    // null.
    for (const auto& dependency : location->dependencies) {
        if (dependency && dependency->Options()) {
            bundle = AssetBundleCache::TryLoadBundle(dependency->Bundle(), *dependency->Options());
            break;
        }
    }
    if (!bundle) {
        onCompleted(nullptr, "Unable to load dependent bundle from location " + location->ToString());
        return;
    }
    // The local `bundle` keeps the bundle alive until onCompleted has returned.
    const std::string* asset = bundle->LoadAsset(location->internalId);
    onCompleted(asset, asset != nullptr ? std::string() : "No asset " + location->internalId + " in the bundle");
}

// Names are compared exactly, including case and namespace; an unknown name gives nullopt.
std::optional<ResourceProviderKind> ResourceProviderRegistry::Find(std::string_view typeName) {
    static constexpr std::array<std::pair<std::string_view, ResourceProviderKind>, 2> kProviders = {{
        {AssetPackBundleAsyncProvider::TypeName, ResourceProviderKind::AssetPackBundle},
        {ASyncBundledAssetProvider::TypeName, ResourceProviderKind::BundledAsset},
    }};
    for (const auto& [name, kind] : kProviders) {
        if (name == typeName) {
            return kind;
        }
    }
    return std::nullopt;
}
