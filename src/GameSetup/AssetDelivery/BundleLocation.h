#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace assets {
class AssetBundle;
}

// A bundle's request options from the content catalogue: what the loaded bundle is checked against and how
// its download is tried.
struct AssetBundleRequestOptions {
    std::string bundleName;
    // The MD5 of the bundle's bytes, as 32 hexadecimal digits; empty when the catalogue gives a CRC only.
    std::string hash;
    std::uint32_t crc = 0;
    int timeout = 0;
    int redirectLimit = -1;
    int retryCount = 0;
};

class ModularAssetBundleResource;

// One catalogue location: the address system's internal id (a file path or a web address), the provider
// named for it, its bundle options and, for an asset, the bundle resources it depends on.
struct ResourceLocation {
    std::string internalId;
    std::string providerId;
    std::optional<AssetBundleRequestOptions> options;
    std::vector<std::shared_ptr<ModularAssetBundleResource>> dependencies;
    // Whether the address system says the path must be downloaded.
    bool IsWebPath() const;
    std::string ToString() const { return internalId; }
};

// How a bundle load ends: the bundle, or nothing and the error's text.
using BundleCompleted = std::function<void(std::shared_ptr<assets::AssetBundle> bundle, const std::string& error)>;
