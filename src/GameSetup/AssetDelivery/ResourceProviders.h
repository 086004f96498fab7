#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "GameSetup/AssetDelivery/BundleLocation.h"

// The bundle provider: loads a location's bundle into a bundle resource.
class AssetPackBundleAsyncProvider {
public:
    static constexpr std::string_view TypeName = "LVAssetDelivery.ResourceProviders.AssetPackBundleAsyncProvider";
    static std::shared_ptr<ModularAssetBundleResource> Provide(const ResourceLocation& location,
                                                               BundleCompleted onCompleted);
    // False for a missing location (an argument error); a missing bundle only warns.
    static bool Release(const ResourceLocation* location, const std::shared_ptr<ModularAssetBundleResource>& asset);
};

// The asset provider: one text asset out of the bundle the location depends on.
class ASyncBundledAssetProvider {
public:
    static constexpr std::string_view TypeName = "LVAssetDelivery.ResourceProviders.ASyncBundledAssetProvider";
    using AssetCompleted = std::function<void(const std::string* asset, const std::string& error)>;
    static void Provide(const ResourceLocation* location, const AssetCompleted& onCompleted);
};

// The providers a content catalogue may name: only these two. A catalogue naming any other type is refused,
// so that a catalogue never chooses code by a name of its own.
enum class ResourceProviderKind { AssetPackBundle, BundledAsset };

class ResourceProviderRegistry {
public:
    static std::optional<ResourceProviderKind> Find(std::string_view typeName);
};
