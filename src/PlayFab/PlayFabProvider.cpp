#include "PlayFab/PlayFabProvider.h"

#include "Data/Config/GameVersionHandler.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Json/Serial.h"
#include "Utilities/LVDebug.h"

namespace {

// The device's version map; nothing when it is missing or unreadable (reported), so every key is requested.
std::shared_ptr<TitleDataVersionMap> DeviceVersions() {
    const std::string text = GameVersionHandler::GetLocalDataFromFile("versions");
    if (text.empty()) {
        return nullptr;
    }
    try {
        return serial::FromText<std::shared_ptr<TitleDataVersionMap>>(text);
    } catch (const serial::Error& error) {
        LVDebug::LogError(LogTag::TitleData, fmt::format("The device's title-data versions are unreadable: {}", error.what()));
        return nullptr;
    }
}

// The cached or built-in text of a key whose tag on the device equals the server's; empty otherwise.
std::string DeviceText(const TitleDataVersionMap* device, const std::string& key, const VersionKey& server) {
    if (!device) {
        return {};
    }
    const auto held = device->keys.find(key);
    if (held == device->keys.end() || held->second.tagVersion != server.tagVersion) {
        return {};
    }
    return GameVersionHandler::GetLocalDataFromFile("TitleData/" + held->second.key);
}

}  // namespace

PlayFabProvider::LocalTitleData PlayFabProvider::LoadTitleDataFromVersionsMap() const {
    LocalTitleData local;
    if (!currentVersions_) {
        return local;
    }
    const auto device = DeviceVersions();
    for (const auto& [key, server] : currentVersions_->keys) {
        std::string text = DeviceText(device.get(), key, server);
        if (text.empty()) {
            local.backendKeysToRequest.push_back(server.key);
        } else {
            local.titleData[server.key] = std::move(text);
        }
    }
    return local;
}

std::optional<std::vector<sdk::playfab::CatalogItem>> PlayFabProvider::GetCatalogCall(std::string_view catalogVersion) {
    if (engine::PlayerPrefs::GetInt(ForceUpdateCatalogKey) == 1) {
        engine::PlayerPrefs::DeleteKey(ForceUpdateCatalogKey);
        return std::nullopt;
    }
    try {
        if (serial::FromText<std::string>(GameVersionHandler::GetLocalDataFromFile("catalogVersion")) != catalogVersion) {
            return std::nullopt;
        }
        return serial::FromText<std::vector<sdk::playfab::CatalogItem>>(GameVersionHandler::GetLocalDataFromFile("catalog"));
    } catch (const serial::Error& error) {
        LVDebug::LogError(LogTag::PlayFab, fmt::format("The device's catalogue is unreadable and is fetched: {}", error.what()));
        return std::nullopt;
    }
}
