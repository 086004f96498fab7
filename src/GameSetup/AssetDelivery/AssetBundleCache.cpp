/*
 * Keeps at most one loaded bundle per name, together with its hash and crc. `TryLoadBundle` first
 * asks `Find`, and stores the given bundle only when no loaded one with the same hash is there.
 */
#include "GameSetup/AssetDelivery/AssetBundleCache.h"

#include "Platform/Assets/AssetBundle.h"
#include "Platform/Engine/StaticState.h"

namespace {

using Bundles = std::map<std::string, AssetBundleCache::LoadedAssetBundle, std::less<>>;

Bundles& AssetBundles() {
    struct Tag;
    return engine::StaticState::Fresh<Bundles, Tag>();
}

}  // namespace

std::shared_ptr<assets::AssetBundle> AssetBundleCache::Find(std::string_view bundleName, std::string_view hash) {
    const auto found = AssetBundles().find(bundleName);
    if (found == AssetBundles().end() || found->second.hash != hash || !found->second.assetBundle ||
        !found->second.assetBundle->IsLoaded()) {
        return nullptr;
    }
    return found->second.assetBundle;
}

std::shared_ptr<assets::AssetBundle> AssetBundleCache::TryLoadBundle(std::shared_ptr<assets::AssetBundle> bundle,
                                                                      const AssetBundleRequestOptions& options) {
    // On a hit the bundle passed in is ignored, and callers get the cached one.
    if (auto cached = Find(options.bundleName, options.hash)) {
        return cached;
    }
    if (!bundle) {
        return nullptr;
    }
    const auto old = AssetBundles().find(options.bundleName);
    // A replaced bundle is unloaded first, unless it is the very bundle now being stored, for
    // instance under a new hash.
    if (old != AssetBundles().end() && old->second.assetBundle && old->second.assetBundle != bundle) {
        old->second.assetBundle->Unload(true);
    }
    AssetBundles()[options.bundleName] = {options.bundleName, options.hash, options.crc, bundle};
    return bundle;
}

std::size_t AssetBundleCache::Count() { return AssetBundles().size(); }
