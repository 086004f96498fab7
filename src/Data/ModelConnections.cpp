#include "Data/ModelConnections.h"

#include <mutex>
#include <string>

#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/UnlockedFeatures.h"
#include "Data/Journey/RegionsPlayerData.h"
#include "Data/Journey/VizurXPLevels.h"
#include "Data/ModelEvents.h"
#include "Data/Player/StateFlagManager.h"
#include "Data/Player/UserData.h"
#include "Story/TrainUnitsData.h"
#include "Utilities/AudioManager.h"

namespace {

// A new feature changes which tasks unlock and where chests may lie.
void OpenWhatTheFeatureUnlocks() {
    const auto regions = UserData::Instance().Regions->regions;  // unlocking may change the list
    for (const auto& region : regions) {
        if (region) {
            region->CheckForUnlockedTasks(true);
            region->SpawnTreasureChestTasks();
        }
    }
}

// A landmark that a level of the XP road rewards is news on the map; one from elsewhere (a task) is
// announced by its own flag.
void MarkRoadLandmarkNew(const std::string& itemId) {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    if (titleData && titleData->VizurXPConfig()->LevelWithRewardID(itemId)) {
        UserData::Instance().StateFlags->AddFlag(StateFlagManager::NewLandmarkByFeature, itemId);
    }
}

// What a grant of the economy changes in the player's later sections.
void ConnectGrants() {
    ModelEvents::FeatureGranted().Subscribe(OpenWhatTheFeatureUnlocks);
    ModelEvents::TrainUnitGranted().Subscribe(
        [](const std::string& unitId) { UserData::Instance().TrainUnits->GetState(unitId); });
    ModelEvents::AvatarMarkedNew().Subscribe([](const std::string& avatarId) {
        UserData::Instance().StateFlags->AddFlag(StateFlagManager::NewAvatar, avatarId);
    });
    ModelEvents::LandmarkGranted().Subscribe(MarkRoadLandmarkNew);
}

}  // namespace

// The model's own subscribers are made before any layer above subscribes, so they run first.
void ConnectModel() {
    static std::once_flag connected;
    std::call_once(connected, [] {
        AudioManager::CombosUnlocked() = [] { return UnlockedFeatures::IsUnlocked("default_combos"); };
        ConnectGrants();
    });
}
