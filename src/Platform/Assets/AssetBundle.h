#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace assets {

// A loaded asset bundle: its text assets by name. A bundle file is a JSON object {"assets": {name: text}}.
class AssetBundle {
public:
    // The bundle in the bytes; nullptr (with the reason in `error`) when they are not a bundle.
    static std::shared_ptr<AssetBundle> FromBytes(std::string name, std::string_view bytes, std::string* error);
    // The CRC-32 of the bytes, as the engine checks a bundle against its catalogue entry.
    static std::uint32_t Crc(std::string_view bytes);

    const std::string& name() const { return name_; }
    // The asset of that name; nullptr when the bundle holds none or is unloaded.
    const std::string* LoadAsset(std::string_view assetName) const;
    void Unload(bool unloadAllLoadedObjects);
    bool IsLoaded() const { return loaded_; }

private:
    std::string name_;
    std::map<std::string, std::string, std::less<>> assets_;
    bool loaded_ = true;
};

}  // namespace assets
