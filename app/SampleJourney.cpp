#include "SampleJourney.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "Data/GameVersionHandler.h"
#include "Data/RegionsConfig.h"
#include "Data/UserData.h"
#include "PlayFab/PlayerDataResult.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/PlayFabProvider.h"
#include "Utilities/LVDebug.h"

namespace {

constexpr const char* kLocalPlayerId = "LOCALPLAYER";

std::string Join(const std::vector<std::string>& parts) { return fmt::format("{}", fmt::join(parts, ", ")); }

// What the backend gives an account it has just created: the default player's features and train units.
std::vector<std::shared_ptr<sdk::playfab::ItemInstance>> StartingItems(const TitleDataManager& titleData) {
    std::vector<std::shared_ptr<sdk::playfab::ItemInstance>> items;
    const auto& player = titleData.DefaultPlayer();
    if (!player) {
        return items;
    }
    for (const ResourceList* list : {&player->features, &player->trainUnits}) {
        for (const auto& resource : *list) {
            for (std::int32_t n = 0; resource && n < resource->Amount; ++n) {
                auto item = std::make_shared<sdk::playfab::ItemInstance>();
                item->ItemId = resource->ID();
                item->ItemInstanceId = fmt::format("{}-{}", resource->ID(), n + 1);
                items.push_back(std::move(item));
            }
        }
    }
    return items;
}

}  // namespace

bool SampleJourney::Start(std::int64_t serverTime) {
    PlayFabManager& manager = PlayFabManager::CreateInstance();
    manager.SetServerTimeAtLogin(serverTime);
    manager.SetInstallDate(serverTime);
    if (!LoadContent()) {
        return false;
    }
    CreateNewPlayer(serverTime);
    LogJourney();
    return true;
}

// The backend would name the built-in versions as current: everything then comes from the device.
bool SampleJourney::LoadContent() {
    PlayFabManager& manager = PlayFabManager::Instance();
    PlayFabProvider provider;
    std::string catalogVersion;
    try {
        provider.SetCurrentVersions(serial::FromText<std::shared_ptr<TitleDataVersionMap>>(
            GameVersionHandler::ReadLocalDataFromBuild("versions")));
        catalogVersion = serial::FromText<std::string>(GameVersionHandler::ReadLocalDataFromBuild("catalogVersion"));
    } catch (const serial::Error& error) {
        LVDebug::LogError(LogTag::TitleData, fmt::format("The built-in content is unreadable: {}", error.what()));
        return false;
    }
    if (!provider.CurrentVersions()) {
        LVDebug::LogError(LogTag::TitleData, "The built-in content has no version map");
        return false;
    }
    const auto local = provider.LoadTitleDataFromVersionsMap();
    if (!local.backendKeysToRequest.empty()) {
        LVDebug::LogWarning(LogTag::TitleData,
                            "Not in the built-in content, left at their defaults: " + Join(local.backendKeysToRequest));
    }
    manager.TitleData().InitializeTitleData(nullptr, local.titleData, &provider.CurrentVersions()->keys);
    if (const auto catalogue = PlayFabProvider::GetCatalogCall(catalogVersion)) {
        manager.FillCatalog(*catalogue);
    }
    LVDebug::Log(LogTag::TitleData, fmt::format("Content loaded: {} title-data keys, {} catalogue items",
                                                local.titleData.size(), manager.CatalogItems().CatalogItems().size()));
    return true;
}

void SampleJourney::CreateNewPlayer(std::int64_t serverTime) {
    TitleDataManager& titleData = PlayFabManager::Instance().TitleData();
    UserData& user = UserData::Instance();
    user.OnLogin({kLocalPlayerId, serverTime, std::nullopt}, nullptr, kLocalPlayerId, true);
    PlayerDataResult newPlayer;
    newPlayer.inventory = StartingItems(titleData);
    newPlayer.virtualCurrency.emplace();
    user.InitializeWith(&newPlayer, titleData, serverTime);
}

void SampleJourney::LogJourney() {
    const UserData& user = UserData::Instance();
    std::vector<std::string> balances;
    for (const auto& currency : user.SoftCurrency->currencies) {
        balances.push_back(fmt::format("{} {}", currency->ID, currency->Balance));
    }
    std::vector<std::string> items;
    for (const auto& [id, instances] : user.Inventory->Items) {
        items.push_back(id);
    }
    LVDebug::Log(LogTag::PlayerData, fmt::format("New player {}: {}; holds {}", user.PlayFabId, Join(balances), Join(items)));
    const auto& regions = PlayFabManager::Instance().TitleData().RegionsConfig();
    for (const auto& region : regions ? regions->regions : std::vector<std::shared_ptr<RegionConfig>>{}) {
        std::vector<std::string> open;
        for (const auto& landmark : region->landmarks) {
            if (landmark->IsFeatureUnlocked()) {
                open.push_back(landmark->id);
            }
        }
        std::vector<std::string> unlockable;
        for (const auto& task : region->tasks) {
            if (task->IsTaskUnlockable()) {
                unlockable.push_back(task->id);
            }
        }
        LVDebug::Log(LogTag::Tasks, fmt::format("Region {}: {} landmarks, {} connections, {} tasks; open: {}; "
                                                "unlockable: {}",
                                                region->id, region->landmarks.size(), region->connections.size(),
                                                region->tasks.size(), Join(open), Join(unlockable)));
    }
}
