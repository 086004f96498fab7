/*
 * Turns a travel's progress into a place on the world map's track, a price for skipping the rest
 * and the landmark that blocks the way. Progress is the status amount measured against the goal,
 * so the route's distance must have been set as the goal first. Positions also need both map ends
 * from the world map, while GetBlockingLandmark loads a missing route itself.
 */
#include "Data/Journey/TravelPlayerTask.h"

#include <algorithm>

#include "Data/Config/CurrentConfigValues.h"
#include "Data/Economy/EconomyMath.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Platform/Json/RecordCodec.h"

// A goal below 1 counts as fully covered, which also keeps the division away from zero. With 30 of
// 120 covered between positions 10 and 50, the share is 0.25 and the result 20; amounts below zero
// or beyond the goal stay at the ends.
float TravelPlayerTask::CalcMapPositionFromTask(const RequirementStatus& statusToUse) const {
    const int32_t goal = AmountGoal();
    float covered = goal < 1 ? 1.0f
                             : std::min(static_cast<float>(statusToUse.currentAmount) / static_cast<float>(goal), 1.0f);
    if (covered <= 0) {
        covered = 0;
    }
    return StartMapPosition + covered * (EndMapPosition - StartMapPosition);
}

float TravelPlayerTask::CalcCurrentMapPositionFromTask() const { return CalcMapPositionFromTask(status); }

float TravelPlayerTask::CalcPreviousMapPositionFromTask() const {
    return CalcMapPositionFromTask(PreviousStatus ? *PreviousStatus : status);
}

ResourcePtr TravelPlayerTask::GetSkipTravelCost() const {
    const ConfigValues& values = CurrentConfigValues();
    const ResourcePtr& price = values.travelPricePer1000Distance;
    // Configuration that names no distance price leaves the travel without a skip cost.
    if (price == nullptr) {
        return nullptr;
    }
    // The subtraction is done in 64 bits. At a price of 200 per 1000, a start price of 50 and 1500
    // left, the cost is 50 + 300 = 350.
    const int64_t remaining = int64_t{AmountGoal()} - status.currentAmount;
    const float distancePrice = static_cast<float>(price->Amount) / 1000.0f * static_cast<float>(remaining);
    const int64_t amount = int64_t{values.startTravelPriceAmount} + RoundHalfEvenClamped(distancePrice);
    return Resource::Make(price->Type(), ClampToInt32(amount), price->ID());
}

void TravelPlayerTask::StartBackgroundMusic() {
    const auto region = RegionPlayerData();
    const auto destination = region != nullptr ? region->GetLandmark(endLandmark) : nullptr;
    PlayBackgroundMusic(destination != nullptr ? destination->backgroundMusic : std::string());
}

std::shared_ptr<LandmarkConfig> TravelPlayerTask::GetBlockingLandmark() {
    // Loading also resets the goal and drops the laid tiles. A search that found no route leaves
    // it empty, so the next call searches again.
    if (m_Route.empty() && startLandmark != endLandmark) {
        LoadConnections();
    }
    const auto region = RegionPlayerData();
    if (region == nullptr) {
        return nullptr;
    }
    // The leading "::" names the class; the bare name is the accessor called above.
    for (const std::string& landmarkId : ::RegionPlayerData::FlattenPath(startLandmark, m_Route)) {
        if (auto landmark = region->GetLandmark(landmarkId); landmark != nullptr && landmark->IsBroken()) {
            return landmark;
        }
    }
    return nullptr;
}

SERIAL_DEFINE(TravelPlayerTask)
