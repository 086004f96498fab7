// Arbitrary bytes as the content folder's sprite manifest ("sprites.json"), read when the loader first looks
// at the folder: nothing may fail, and every address the manifest names loads or fails cleanly.
#include "FuzzWorld.h"
#include "Platform/Assets/Addressables.h"

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

// Every address the manifest names, as far as it reads as JSON.
std::vector<std::string> AddressesOf(std::string_view input) {
    std::vector<std::string> addresses;
    const nlohmann::json document = nlohmann::json::parse(input, nullptr, false);
    if (!document.is_object()) {
        return addresses;
    }
    for (const char* group : {"sprites", "textures", "atlases"}) {
        const auto found = document.find(group);
        if (found != document.end() && found->is_object()) {
            for (const auto& [address, entry] : found->items()) {
                addresses.push_back(address);
            }
        }
    }
    return addresses;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FreshWorldAndFolder();
    const std::string_view input = fuzz::AsText(data, size);
    const auto folder = fuzz::DataFolder() / "Assets";
    fuzz::WriteFile(folder / "sprites.json", input);
    assets::Addressables::SetContentFolder(folder);
    for (const std::string& address : AddressesOf(input)) {
        const auto operation = assets::Addressables::LoadAssetAsync<engine::Object>(address);
        operation->WaitForCompletion();
        if (operation->Result()) {
            assets::Addressables::Release(operation->Result());
        }
    }
    return 0;
}
