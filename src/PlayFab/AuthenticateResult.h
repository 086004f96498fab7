#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Data/Config/TitleDataVersionMap.h"
#include "Platform/Json/JsonFwd.h"
#include "PlayFab/AppVersion.h"
#include "Data/Player/PlayerDataResult.h"
#include "PlayFab/ServerSettings.h"

// The app versions the backend accepts: below the minimum the game must be updated.
struct AppVersions {
    std::optional<AppVersion> minimumAppVersion;
    std::optional<AppVersion> currentAppVersion;
};

// What "authenticate" answers: the player's data, the server clock, the catalogue and title-data versions,
// the accepted app versions, the version the player's data was last stored with and the player's switches.
struct AuthenticateResult {
    std::optional<PlayerDataResult> playerData;
    std::int64_t serverTime = 0;
    std::string catalogVersion;
    std::vector<std::shared_ptr<TitleDataVersionMap>> versions;
    AppVersions appVersions;
    std::optional<AppVersion> prevVersion;
    std::optional<ServerSettings> settings;
    // Chosen once from `versions` for this build; not part of the answer.
    std::shared_ptr<TitleDataVersionMap> CurrentVersions;

    // Nothing, with the reason, for an answer that is not an object or has a member of the wrong form.
    static std::optional<AuthenticateResult> Read(const serial::Json& data, std::string* reason = nullptr);
    void CacheCurrentVersions();
};

// A player-data answer ("authenticate"'s "playerData", "additionalReadOnlyData"); nothing, with the reason,
// for a text of the wrong form.
std::optional<PlayerDataResult> ReadPlayerDataResult(const serial::Json& data, std::string* reason = nullptr);
