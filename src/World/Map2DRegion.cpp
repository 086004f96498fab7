/*
 * Decides whether the explore map's tutorial is due and records its end. The check combines the
 * feature's seen marker, the hub's state and the player's region, and changes nothing itself.
 * Ending the tutorial marks the same feature seen that the check tests.
 */
#include "World/Map2DRegion.h"

#include <algorithm>
#include <string>

#include "Data/Economy/UnlockedFeatures.h"
#include "Data/Journey/LandmarkConfig.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Journey/TaskData.h"
#include "Data/Player/StateFlagManager.h"
#include "Data/Player/UserData.h"
#include "PlayFab/ServerSettings.h"
#include "UI/UIController.h"

namespace {

constexpr std::string_view kStart = RegionPlayerData::FirstLandmark;
constexpr std::string_view kNext = RegionPlayerData::FirstTravelLandmark;

bool Lists(const std::vector<std::string>& landmarks, std::string_view landmark) {
    return std::find(landmarks.begin(), landmarks.end(), landmark) != landmarks.end();
}

// The player has only ever finished tasks at the first landmark.
bool OnlyDoneAtTheStart(const RegionPlayerData& region) {
    // Tasks that are null or list no landmarks are ignored, and a task that lists the first
    // landmark among others passes. With no completed tasks the result is true.
    return std::none_of(region.CompletedTasksData.begin(), region.CompletedTasksData.end(), [](const auto& task) {
        return task != nullptr && !task->landmarks.empty() && !Lists(task->landmarks, kStart);
    });
}

// A landmark without a config counts as not whole, just like a broken one.
bool HasWhole(const RegionPlayerData& region, std::string_view landmark) {
    const auto config = region.GetLandmark(landmark);
    return config != nullptr && !config->IsBroken();
}

bool StandsAtTheStartFreeToTravel(const RegionPlayerData& region) {
    return region.currentLandmark == kStart && !region.GetTaskIdPreventingPlayerTravel().has_value() &&
           OnlyDoneAtTheStart(region) && HasWhole(region, kStart) && HasWhole(region, kNext);
}

}  // namespace

bool Map2DRegion::CheckMapExploreTutorial() {
    const UserData* user = UserData::GetInstance();
    // The region is dereferenced in the last condition below, so a missing user or region has to
    // end the check here.
    if (user == nullptr || user->CurrentRegion == nullptr || ServerSettings::SkipTutorials()) {
        return false;
    }
    return UnlockedFeatures::IsUnlockedAndNotSeen(ExploreFeature) && UIController::IsOnboardingSafe(MapOnboarding) &&
           LandmarkConfig::IsUnlockedByFeature(kNext) && StandsAtTheStartFreeToTravel(*user->CurrentRegion);
}

void Map2DRegion::EndExploreMapOnboarding() {
    // Comes before the user check, so the onboarding is cancelled even when there is no user to
    // mark or save.
    UIController::CancelActiveOnboarding(MapOnboarding);
    UserData* user = UserData::GetInstance();
    if (user == nullptr) {
        return;
    }
    if (user->Features != nullptr) {
        user->Features->SetSeen(ExploreFeature);
    }
    // The flags are saved even when there is no feature record to mark.
    if (user->StateFlags != nullptr) {
        user->StateFlags->SaveToDisk(user->PlayFabId);
    }
}
