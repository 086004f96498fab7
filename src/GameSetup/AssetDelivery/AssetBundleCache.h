#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "GameSetup/AssetDelivery/BundleLocation.h"

// One live bundle per name: a second load of the same name and hash shares the first; a new hash replaces
// (and unloads) the old bundle.
class AssetBundleCache {
public:
    struct LoadedAssetBundle {
        std::string bundleName;
        std::string hash;
        std::uint32_t crc = 0;
        std::shared_ptr<assets::AssetBundle> assetBundle;
    };

    // The cached live bundle of that name and hash; nullptr when there is none.
    static std::shared_ptr<assets::AssetBundle> Find(std::string_view bundleName, std::string_view hash);
    // The cached bundle when it matches, else `bundle`, which then takes the name's place. nullptr for none.
    static std::shared_ptr<assets::AssetBundle> TryLoadBundle(std::shared_ptr<assets::AssetBundle> bundle,
                                                               const AssetBundleRequestOptions& options);
    static std::size_t Count();
};
