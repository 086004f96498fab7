/*
 * Reads and flips the switches of the current sign-in, which live in the PlayFabManager singleton
 * rather than in this file. Set looks a name up in a table of member pointers and writes through
 * the match, while the two readers fetch the settings through Current and turn an unsent switch
 * into false. Without a manager the readers answer false and Set does nothing.
 */
#include "PlayFab/ServerSettings.h"

#include <array>
#include <utility>

#include "Platform/Json/RecordCodec.h"
#include "PlayFab/PlayFabManager.h"

namespace {

using Switch = std::optional<bool> ServerSettings::*;

// The on/off switches by the names the backend sends them under: the only members a name can reach.
constexpr auto kSwitches = std::to_array<std::pair<std::string_view, Switch>>({
    {"isInternal", &ServerSettings::isInternal},
    {"autoPlay", &ServerSettings::autoPlay},
    {"autoSolve", &ServerSettings::autoSolve},
    {"autoCompleteAds", &ServerSettings::autoCompleteAds},
    {"instantTaskFinish", &ServerSettings::instantTaskFinish},
    {"skipNews", &ServerSettings::skipNews},
    {"skipTutorials", &ServerSettings::skipTutorials},
    {"skipRateThisGame", &ServerSettings::skipRateThisGame},
    {"skipLoginScreen", &ServerSettings::skipLoginScreen},
    {"skipLetterUpgrades", &ServerSettings::skipLetterUpgrades},
    {"crazyLocalizationStrings", &ServerSettings::crazyLocalizationStrings},
    {"disableAudio", &ServerSettings::disableAudio},
    {"simulateDownload", &ServerSettings::simulateDownload},
    {"simulateDownloadError", &ServerSettings::simulateDownloadError},
    {"skipLostXP", &ServerSettings::skipLostXP},
    {"visualBIEvents", &ServerSettings::visualBIEvents},
    {"visualAdEvents", &ServerSettings::visualAdEvents},
    {"showAllDeals", &ServerSettings::showAllDeals},
    {"showAllNews", &ServerSettings::showAllNews},
    {"freeMap", &ServerSettings::freeMap},
    {"refreshAlwaysAvailable", &ServerSettings::refreshAlwaysAvailable},
    {"forceInterstitials", &ServerSettings::forceInterstitials},
    {"forceSpotlightDeals", &ServerSettings::forceSpotlightDeals},
    {"bannerAdsAtBottom", &ServerSettings::bannerAdsAtBottom},
    {"forceBannerAds", &ServerSettings::forceBannerAds},
    {"hideBannerAds", &ServerSettings::hideBannerAds},
    {"skipSpotlightDeals", &ServerSettings::skipSpotlightDeals},
    {"skipStoryDuringGameplay", &ServerSettings::skipStoryDuringGameplay},
});

// Null stands for "no manager", so a caller has to test the result before reading a member. The
// cast only undoes the const added one line above, and the settings go back out as const, so code
// using this helper can read but not write.
const ServerSettings* Current() {
    const PlayFabManager* manager = PlayFabManager::GetInstance();
    return manager ? &const_cast<PlayFabManager*>(manager)->CurrentServerSettings() : nullptr;
}

}  // namespace

void ServerSettings::Set(bool value, std::string_view key) {
    PlayFabManager* manager = PlayFabManager::GetInstance();
    if (manager == nullptr) {
        return;
    }
    // The match is exact and case-sensitive, and the names are unique, so the first hit is the
    // one. A member missing from the table, such as `gameSpeed`, cannot be changed here.
    for (const auto& [name, member] : kSwitches) {
        if (name == key) {
            // Writing false leaves the optional holding false instead of emptying it; Get reads
            // both as off.
            manager->CurrentServerSettings().*member = value;
            return;
        }
    }
}

bool ServerSettings::IsInternal() {
    const ServerSettings* settings = Current();
    // The null test must stay on the left, as it keeps the member read from running without a
    // manager.
    return settings && Get(settings->isInternal);
}

bool ServerSettings::SkipTutorials() {
    const ServerSettings* settings = Current();
    return settings && Get(settings->skipTutorials);
}

SERIAL_DEFINE(ServerSettings)
