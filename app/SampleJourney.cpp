#include "SampleJourney.h"

#include <fmt/format.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Data/Config/GameVersionHandler.h"
#include "Data/Config/LevelData.h"
#include "Data/Economy/SoftCurrencyManager.h"
#include "Data/Economy/UserInventory.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Journey/RegionsConfig.h"
#include "Data/Journey/RegionsPlayerData.h"
#include "Data/Player/PlayerDataResult.h"
#include "Data/Player/UserData.h"
#include "Platform/Json/Serial.h"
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

// Where a task stands for the player now.
std::string TaskState(PlayerTask& task) {
    if (task.IsCompleted()) {
        return "completed";
    }
    if (task.CanPlayNow()) {
        return "playable";
    }
    if (!task.CanPlay()) {
        return "locked";
    }
    return task.GetLandmarkWhereCanPlayNow().empty() ? "elsewhere" : "waiting for its next time slot";
}

std::string DescribeTask(PlayerTask& task) {
    const std::string type = task.Task != nullptr ? task.Task->type : std::string("unknown");
    return fmt::format("{} ({}, {}/{}): {}", task.id, type, task.status.currentAmount, task.GetGoalFromCondition(false),
                       TaskState(task));
}

std::string DescribeNextLevel(PlayerTask& task) {
    const auto level = task.FindCurrentLevelData();
    if (level == nullptr) {
        return "none";
    }
    const std::string named = task.FindTaskLevelName();
    return fmt::format("{} \"{}\", letters {}{}", level->id, level->name, level->letterSet,
                       named.empty() ? "" : ", the task's own level " + named);
}

// The built-in file as the type it holds; nothing, reported, when it is missing or unreadable (a missing
// file is reported as missing, not as a broken text).
template <class T>
std::optional<T> ReadBuiltIn(std::string_view path) {
    const std::string text = GameVersionHandler::ReadLocalDataFromBuild(path);
    if (text.empty()) {
        LVDebug::LogError(LogTag::TitleData, fmt::format("The built-in content has no \"LocalData/{}\"", path));
        return std::nullopt;
    }
    try {
        return serial::FromText<T>(text);
    } catch (const serial::Error& error) {
        LVDebug::LogError(LogTag::TitleData,
                          fmt::format("The built-in \"LocalData/{}\" is unreadable: {}", path, error.what()));
        return std::nullopt;
    }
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
    RunLoginRepair();
    LogJourney();
    return true;
}

// The backend would name the built-in versions as current: everything then comes from the device, once
// the device cache has been brought in line with them.
bool SampleJourney::LoadContent() {
    PlayFabManager& manager = PlayFabManager::Instance();
    PlayFabProvider provider;
    const auto versions = ReadBuiltIn<std::shared_ptr<TitleDataVersionMap>>("versions");
    const auto catalogVersion = ReadBuiltIn<std::string>("catalogVersion");
    if (!versions || !catalogVersion) {
        return false;
    }
    if (!*versions || !(*versions)->hasKeys) {
        LVDebug::LogError(LogTag::TitleData, "The built-in content has no version map");
        return false;
    }
    provider.SetCurrentVersions(*versions);
    provider.ReconcileDeviceCache(*catalogVersion);
    const auto local = provider.LoadTitleDataFromVersionsMap();
    if (!local.backendKeysToRequest.empty()) {
        LVDebug::LogWarning(LogTag::TitleData,
                            "Not in the built-in content, left at their defaults: " + Join(local.backendKeysToRequest));
    }
    manager.TitleData().InitializeTitleData(nullptr, local.titleData, &provider.CurrentVersions()->keys);
    if (const auto catalogue = PlayFabProvider::GetCatalogCall(*catalogVersion)) {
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

// The steps of the login check that every sign-in runs: the repairs of every region, the owed
// items granted, the unlocked tasks linked again. There is no backend here to send the outcome to.
void SampleJourney::RunLoginRepair() {
    ResourceList toGrant;
    ResourceList granted;
    bool changed = false;
    const auto& regions = UserData::Instance().Regions->regions;
    for (const auto& region : regions) {
        changed = region->CheckDataIntegrityOnLogin(toGrant, granted) || changed;
    }
    for (const auto& owed : toGrant) {
        if (auto item = owed->Grant("login", "fix", false)) {
            granted.push_back(std::move(item));
        }
    }
    for (const auto& region : regions) {
        changed = region->FixPeopleBeingStuckBug() || changed;
    }
    for (const auto& region : regions) {
        changed = region->FixVeryStrangeTravelBug() || changed;
    }
    for (const auto& region : regions) {
        for (const auto& task : region->unlockedTasks) {
            task->PostLinkTask();
        }
    }
    LVDebug::Log(LogTag::Tasks, changed ? fmt::format("Login repair: progress repaired, {} rewards", granted.size())
                                        : std::string("Login repair: nothing to repair"));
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
            if (task->IsTaskUnlockable(UserData::Instance())) {
                unlockable.push_back(task->id);
            }
        }
        LVDebug::Log(LogTag::Tasks, fmt::format("Region {}: {} landmarks, {} connections, {} tasks; open: {}; "
                                                "unlockable: {}",
                                                region->id, region->landmarks.size(), region->connections.size(),
                                                region->tasks.size(), Join(open), Join(unlockable)));
    }
    LogProgress();
}

// Where the player stands: the train, the active task and its next level, every unlocked task.
void SampleJourney::LogProgress() {
    const auto& region = UserData::Instance().CurrentRegion;
    if (region == nullptr) {
        LVDebug::LogWarning(LogTag::Tasks, "No region progress: the journey cannot start");
        return;
    }
    LVDebug::Log(LogTag::Tasks, fmt::format("Journey in {}: train at {}, {} tasks completed, {} unlocked", region->id,
                                            region->currentLandmark, region->completedTasks.size(),
                                            region->unlockedTasks.size()));
    if (const auto& active = region->ActiveTask) {
        LVDebug::Log(LogTag::Tasks, fmt::format("Active task {}; next level {}", DescribeTask(*active),
                                                DescribeNextLevel(*active)));
    } else {
        LVDebug::LogWarning(LogTag::Tasks, "No active task");
    }
    for (const auto& task : region->unlockedTasks) {
        LVDebug::Log(LogTag::Tasks, "Unlocked task " + DescribeTask(*task));
    }
}
