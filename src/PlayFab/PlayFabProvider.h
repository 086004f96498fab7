#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Config/TitleDataManager.h"
#include "Data/Config/TitleDataVersionMap.h"
#include "Platform/Backend/CatalogModels.h"

// The backend client's loading road on the device's side: which title-data values and which catalogue the
// device already holds (its cache, else the copies built into the game) for the version map the backend
// named at sign-in. What the device does not hold has to be requested from the backend.
class PlayFabProvider {
public:
    // The device preference that forces the next sign-in to fetch the catalogue.
    static constexpr std::string_view ForceUpdateCatalogKey = "force_update_catalog";

    // The title data read from the device, keyed by backend key, and the backend keys still to request.
    struct LocalTitleData {
        TitleDataManager::TitleDataMap titleData;
        std::vector<std::string> backendKeysToRequest;
    };

    const std::shared_ptr<TitleDataVersionMap>& CurrentVersions() const { return currentVersions_; }
    void SetCurrentVersions(std::shared_ptr<TitleDataVersionMap> versions) { currentVersions_ = std::move(versions); }

    // Brings the device cache in line with the current versions before anything is read from it, at every
    // start: the cache's repair, then its reconciliation with the current map and catalogue version (a
    // cached key the built-in copy has caught up with, a half-written catalogue or an unreadable version
    // map are deleted, so the built-in copies serve).
    void ReconcileDeviceCache(const std::string& catalogVersion) const;

    // Caches the values received from the backend (backend key to text) and then the version map that names
    // them, so that the map never names a text that is not on the device. A value that cannot be cached
    // stops the caching there; what was received is used all the same.
    void CacheReceivedTitleData(const TitleDataManager::TitleDataMap& received) const;

    // For each key of the current map: the cached or built-in text when the device's map has the same tag
    // and the text is not empty; otherwise its backend key is to be requested.
    LocalTitleData LoadTitleDataFromVersionsMap() const;

    // The device's catalogue when its version is `catalogVersion`; nothing when it must be fetched (forced
    // by the device preference, which is then deleted; another version; an unreadable copy, reported).
    static std::optional<std::vector<sdk::playfab::CatalogItem>> GetCatalogCall(std::string_view catalogVersion);

private:
    std::shared_ptr<TitleDataVersionMap> currentVersions_;
};
