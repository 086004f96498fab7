#pragma once

#include <limits>
#include <memory>
#include <string>

#include "Data/PlayerTaskWithOwnTaskData.h"

// The train's journey from one landmark to another over the region's connections; its goal is the route's
// distance. Kept apart from the unlocked tasks, as the region's travel under way.
class TravelPlayerTask : public PlayerTaskWithOwnTaskData {
public:
    // A map position that the world map has not set yet.
    static constexpr float NotSet = std::numeric_limits<float>::lowest();

    std::string startLandmark;
    std::string endLandmark;

    // Never saved: the ends of the route on the world map's track, set by the world map.
    float StartMapPosition = NotSet;
    float EndMapPosition = NotSet;

    bool IsTravelTask() const override { return true; }
    std::string BarIcon() const override { return "bar_icon_" + endLandmark; }
    // The destination's music, else the default.
    void StartBackgroundMusic() override;
    // A travel is played from where it starts.
    std::string GetLandmarkWhereCanPlayNow() const override { return startLandmark; }

    // The train's place on the track for a status: the share of the distance covered, between the two ends.
    float CalcMapPositionFromTask(const RequirementStatus& statusToUse) const;
    float CalcCurrentMapPositionFromTask() const;
    // From the status kept before the level, while there is one.
    float CalcPreviousMapPositionFromTask() const;
    // The price of arriving at once: the start price plus the price of the distance left.
    ResourcePtr GetSkipTravelCost() const;

    static auto SerialMembers() {
        using C = TravelPlayerTask;
        return serial::Members(serial::Inherit<PlayerTaskWithOwnTaskData>(),
                               serial::Field("startLandmark", &C::startLandmark),
                               serial::Field("endLandmark", &C::endLandmark));
    }

};

inline const bool kTravelPlayerTaskRegistered = serial::RegisterKind<TravelPlayerTask>("TravelPlayerTask");

