/*
 * Parses a JSON text into a bundle of named texts and answers lookups by name. FromBytes hands out
 * a whole bundle or none, with the reason in error. Crc works on raw bytes and needs no parsed
 * bundle, while Unload makes later lookups give nullptr.
 */
#include "Platform/Assets/AssetBundle.h"

#include <zlib.h>

#include "Platform/Json/Error.h"
#include "Platform/Json/Json.h"
#include "Platform/Json/Serial.h"

namespace assets {

std::shared_ptr<AssetBundle> AssetBundle::FromBytes(std::string name, std::string_view bytes, std::string* error) {
    serial::Doc document;
    try {
        document = serial::ParseText(bytes);
    } catch (const serial::Error& failure) {
        *error = std::string("not a bundle: ") + failure.what();
        return nullptr;
    }
    // Only an object is searched for the key; for other JSON values end() stands in, so the next
    // test refuses them.
    const auto assetList = document.is_object() ? document.find("assets") : document.end();
    if (!document.is_object() || assetList == document.end() || !assetList->is_object()) {
        *error = "not a bundle: no \"assets\" object";
        return nullptr;
    }
    auto bundle = std::make_shared<AssetBundle>();
    bundle->name_ = std::move(name);
    for (const auto& [assetName, text] : assetList->items()) {
        if (!text.is_string()) {
            *error = "not a bundle: asset \"" + assetName + "\" is not a text";
            return nullptr;
        }
        bundle->assets_.emplace(assetName, text.get<std::string>());
    }
    return bundle;
}

std::uint32_t AssetBundle::Crc(std::string_view bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    std::size_t offset = 0;
    while (offset < bytes.size()) {
        // zlib takes the length as a uInt, which may be narrower than size_t, so long input goes
        // in pieces of at most 1 GiB: 2.5 GiB takes three rounds, each continuing from the
        // previous crc.
        const auto chunk = static_cast<uInt>(std::min<std::size_t>(bytes.size() - offset, 1U << 30));
        crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data() + offset), chunk);
        offset += chunk;
    }
    return static_cast<std::uint32_t>(crc);
}

const std::string* AssetBundle::LoadAsset(std::string_view assetName) const {
    if (!loaded_) {
        return nullptr;
    }
    const auto found = assets_.find(assetName);
    return found != assets_.end() ? &found->second : nullptr;
}

// Only the flag changes: the texts stay in assets_, so pointers LoadAsset gave out earlier hold as
// long as the bundle lives.
void AssetBundle::Unload(bool /*unloadAllLoadedObjects*/) { loaded_ = false; }

}  // namespace assets
