#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Data/Config/ConfigValues.h"
#include "GameSetup/ServicesHandler.h"
#include "Platform/Ads/RewardedAdsTesting.h"
#include "PlayFab/CloudCallRecorder.h"
#include "PlayFab/PendingCloudCall.h"
#include "PlayFab/PlayFabManager.h"
#include "Services/Ads/AdManager.h"

// The test world of the extra-distance offer: 25 % extra distance configured, an ads manager whose SDK
// has started, and the bonus calls sent to the backend.
namespace distance_offer_world {

inline void SetUp() {
    auto config = std::make_shared<ConfigValues>();
    config->extraDistancePercentage = 25;
    PlayFabManager::CreateInstance().TitleData().SetConfigValues(config);
    ServicesHandler::SetAdManager(std::make_shared<AdManager>());
    sdk::ads::RewardedAdsTesting::SetInitialized(true);
}

// The placement of each "distanceAdWatched" call waiting to be sent, in order.
inline std::vector<std::string> DistanceCallPlacements() {
    std::vector<std::string> placements;
    for (const auto& call : CloudCallRecorder::Calls()) {
        if (call.functionName == "distanceAdWatched") {
            placements.push_back(call.parameters["placement"]);
        }
    }
    return placements;
}

}  // namespace distance_offer_world
