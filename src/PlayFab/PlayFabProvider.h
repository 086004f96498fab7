#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Config/TitleDataManager.h"
#include "Data/Config/TitleDataVersionMap.h"
#include "Platform/Backend/CatalogModels.h"
#include "Platform/Backend/CloudScriptModels.h"
#include "Platform/Backend/PlayerModels.h"
#include "Platform/Backend/ProfileService.h"
#include "Platform/Engine/Event.h"
#include "PlayFab/AuthenticateResult.h"

class LVCallResult;

// The experiments code asks for by name.
enum class ExperimentVariant { SubscriptionsOff = 0 };

// PlayFabProvider is defined in three files:
//   PlayFabProvider.cpp                  the device's cache of title data and catalogue, read against the
//                                        versions the backend names
//   PlayFabProviderSignIn.cpp            the device id, sign-in and its retries, "authenticate", the
//                                        experiments, the catalogue and the title data received, the loading
//   PlayFabProviderSignInSegments.cpp    the player's segments

// The backend client's sign-in and loading road: the device's sign-in, "authenticate", then the catalogue,
// the title data and the player's data, each taken from the device (its cache, else the copies built into
// the game) when the versions the backend names match, and requested from the backend otherwise.
class PlayFabProvider {
public:
    using LoginCallback = std::function<void(const sdk::playfab::LoginResult&)>;
    using ErrorCallback = std::function<void(const sdk::playfab::PlayFabError&)>;

    // Device preferences of the sign-in.
    static constexpr std::string_view LastPlayFabIdKey = "last_playfabId";
    static constexpr std::string_view LastDeviceIdKey = "last_deviceId";
    static constexpr std::string_view OriginalPlayFabIdKey = "original_playfabId";
    static constexpr std::string_view ForceDeviceIdKey = "Lumvale/forceDeviceIdValue";

    // Starts the whole sign-in: device sign-in, "authenticate", then the loading road.
    void Login();
    void Login(LoginCallback onResult, ErrorCallback onError);
    // The backend's sign-in has expired: counts a retry and signs in again.
    void RetryLogin();
    // False, with the fatal error raised, for a result without a player id.
    bool OnLoginSuccess(const sdk::playfab::LoginResult& result);
    void OnLoginSuccessContinue(const sdk::playfab::LoginResult& result);
    void OnLoginError(const sdk::playfab::PlayFabError& error);
    void LinkDeviceId(bool force, std::function<void()> onDone);

    // The device's identifier now, and the one the last sign-in used (the current one when none did).
    static std::string DeviceID();
    static std::string Previous_DeviceID();
    // The suffix a developer build appends to the device id; always empty in a release build.
    static std::string ForcedDeviceIdSuffix();

    // The assignment's variables become the test variables, the variant names and the experiments' minimum
    // title-data versions; no variables keep what there is.
    const std::vector<std::string>& UpdateVariants(std::vector<std::pair<std::string, std::string>> variables);
    bool HasVariant(ExperimentVariant experiment) const;

    using SegmentsCallback = std::function<void(const sdk::playfab::GetPlayerSegmentsResult&)>;
    // Asks the backend for the player's segments, keeps them in the configured order and reports them
    // ("segment_changed"); an answer without a list is asked again, at most `count` times.
    void UpdatePlayerSegments(SegmentsCallback onResult, ErrorCallback onError, std::int32_t count);
    const std::vector<std::string>& ABTestingVariants() const { return abTestingVariants_; }
    const std::map<std::string, std::string>* TestVariables() const {
        return testVariables_ ? &*testVariables_ : nullptr;
    }
    const std::map<std::string, AppVersion>& ABTestingVersions() const { return abTestingVersions_; }

    // The "authenticate" answer read and applied; false when loading must stop.
    bool SuccessfulAuthenticationCall(const LVCallResult& result);
    const std::optional<AuthenticateResult>& AuthenticateResultData() const { return authenticateResult_; }

    // The loading road after "authenticate".
    void GetCatalogCall();
    void HandleCatalogReceived(const std::vector<sdk::playfab::CatalogItem>& items);
    void LoadTitleDataFromVersionsMap(std::function<void()> callback);
    // False, with loading stopped, when the title data holds no region.
    bool HasAJourney() const;
    void HandleTitleDataReceived(const TitleDataManager::TitleDataMap* data);
    void ContinueLoginSuccessPlayerData();
    void OnLoginSequenceComplete();
    // Data stored by app versions up to major 14 is cleared: the hints raised by one, the entries and the
    // inventory emptied.
    void OnClearInventoryDone();

    std::int32_t LoginAttempts() const { return loginAttempts_; }
    std::int32_t NumLoginRetries() const { return numLoginRetries_; }
    bool ForceNewLogin = false;

    engine::Event<const sdk::playfab::LoginResult&>& OnLogin() { return onLogin_; }
    engine::Event<>& OnTitleDataLoaded() { return onTitleDataLoaded_; }
    engine::Event<const sdk::playfab::PlayFabError&>& OnErrorDuringLoad() { return onErrorDuringLoad_; }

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
    void OnLoginSuccessWithDeviceId(const LoginCallback& onResult, const sdk::playfab::LoginResult& result);
    void DoLogin(LoginCallback onResult, ErrorCallback onError);
    void AuthenticateStep();
    void OnPlayerSegmentsReceived(const std::vector<std::string>& names);
    void DropExperimentsBelowTheirVersion();
    void StoreCatalog(const std::string& text);

    std::shared_ptr<TitleDataVersionMap> currentVersions_;
    std::optional<AuthenticateResult> authenticateResult_;
    std::vector<std::string> abTestingVariants_;
    std::map<std::string, AppVersion> abTestingVersions_;
    std::optional<std::map<std::string, std::string>> testVariables_;
    TitleDataManager::TitleDataMap titleData_;
    std::int32_t loginAttempts_ = 0;
    std::int32_t numLoginRetries_ = 0;
    engine::Event<const sdk::playfab::LoginResult&> onLogin_;
    engine::Event<> onTitleDataLoaded_;
    engine::Event<const sdk::playfab::PlayFabError&> onErrorDuringLoad_;
};
