#include "PlayFab/PlayFabProvider.h"

#include <algorithm>

#include "Data/Config/GameVersionHandler.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Json/Serial.h"
#include "Utilities/LVDebug.h"

namespace {

std::shared_ptr<TitleDataVersionMap> ParseVersions(const std::string& text, std::string_view whose) {
    if (text.empty()) {
        return nullptr;
    }
    try {
        return serial::FromText<std::shared_ptr<TitleDataVersionMap>>(text);
    } catch (const serial::Error& error) {
        LVDebug::LogError(LogTag::TitleData, fmt::format("The {} title-data versions are unreadable: {}", whose, error.what()));
        return nullptr;
    }
}

// The device's version map: the cached one, else the built-in one; nothing when neither can be read
// (reported), so every key is requested. An unreadable cached map takes the cached texts it named with it:
// without it nothing tells which version they are.
std::shared_ptr<TitleDataVersionMap> DeviceVersions() {
    const std::string cached = GameVersionHandler::ReadLocalDataFromCachedFile("versions");
    if (auto versions = ParseVersions(cached, "cached")) {
        return versions;
    }
    if (!cached.empty()) {
        GameVersionHandler::ClearTitleDataCachedFiles();
    }
    return ParseVersions(GameVersionHandler::ReadLocalDataFromBuild("versions"), "built-in");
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

// The device's version map to add received keys to: a new one for the current version when there is none
// that can be read (the title-data cache is then cleared, so nothing stale stays behind it).
std::shared_ptr<TitleDataVersionMap> VersionsToExtend(const TitleDataVersionMap& current) {
    if (auto device = DeviceVersions(); device && device->hasKeys) {
        return device;
    }
    GameVersionHandler::ClearTitleDataCachedFiles();
    auto fresh = std::make_shared<TitleDataVersionMap>();
    fresh->version = current.version;
    fresh->hasKeys = true;
    return fresh;
}

}  // namespace

void PlayFabProvider::ReconcileDeviceCache(const std::string& catalogVersion) const {
    GameVersionHandler::FixIfBroken();
    GameVersionHandler::UpateLocalVersions(currentVersions_, catalogVersion);
}

void PlayFabProvider::CacheReceivedTitleData(const TitleDataManager::TitleDataMap& received) const {
    if (!currentVersions_ || received.empty()) {
        return;
    }
    const auto versions = VersionsToExtend(*currentVersions_);
    for (const auto& entry : received) {
        const std::string& backendKey = entry.first;
        if (!GameVersionHandler::CacheLocalData("TitleData/" + backendKey, entry.second)) {
            LVDebug::LogError(LogTag::TitleData,
                              fmt::format("Caching stopped at \"{}\": the device's versions are left as they were", backendKey));
            return;
        }
        const auto named = std::find_if(currentVersions_->keys.begin(), currentVersions_->keys.end(),
                                        [&](const auto& version) { return version.second.key == backendKey; });
        if (named != currentVersions_->keys.end()) {
            versions->keys[named->first] = named->second;
        }
    }
    GameVersionHandler::CacheLocalData("versions", serial::ToText(*versions, serial::Mode::Lean));
}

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
    // No copy on the device is no failure: the catalogue is simply fetched.
    const std::string heldVersion = GameVersionHandler::GetLocalDataFromFile("catalogVersion");
    const std::string held = heldVersion.empty() ? std::string() : GameVersionHandler::GetLocalDataFromFile("catalog");
    if (held.empty()) {
        return std::nullopt;
    }
    try {
        if (GameVersionHandler::ReadCatalogVersion(heldVersion) != catalogVersion) {
            return std::nullopt;
        }
        return serial::FromText<std::vector<sdk::playfab::CatalogItem>>(held);
    } catch (const serial::Error& error) {
        LVDebug::LogError(LogTag::PlayFab, fmt::format("The device's catalogue is unreadable and is fetched: {}", error.what()));
        return std::nullopt;
    }
}
