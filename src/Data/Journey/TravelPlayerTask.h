#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Data/Journey/ConnectionConfig.h"
#include "Data/Journey/PlayerTaskWithOwnTaskData.h"

// TravelPlayerTask is defined in two files:
//   TravelPlayerTask.cpp       the train's map positions, the skip cost, the background music, the blocking landmark
//   TravelPlayerTaskRoute.cpp  the route over the connections and the map tiles laid along it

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

    // For reading a saved travel.
    TravelPlayerTask() = default;
    // A travel from the train's landmark on the map to `end`, with its own definition and the route's distance
    // as its goal. A destination the train cannot reach (or already stands at) leaves the travel without
    // destination, unless `ignore0` keeps it.
    TravelPlayerTask(std::string end, bool ignore0);

    bool IsTravelTask() const override { return true; }
    std::string BarIcon() const override { return "bar_icon_" + endLandmark; }
    // The destination's music, else the default.
    void StartBackgroundMusic() override;
    // A travel is played from where it starts.
    std::string GetLandmarkWhereCanPlayNow() const override { return startLandmark; }

    // Finds the route (unbroken landmarks first) and makes its distance the goal; 2147483647 when the end
    // cannot be reached, 0 for a travel to where it starts. A travel without start sets off from "lm1" (from
    // "lm2" when it goes to "lm1").
    int32_t LoadConnections();
    // The connections from start to end, in travel order; empty until the route is loaded.
    const RegionConfig::Route& Connections() const { return m_Route; }
    // The map tiles of the whole route, laid on first use, and the indices of the two ends' tiles among them.
    const std::vector<MapTilePlacement>& Tiles();
    int32_t StartTileIdx();
    int32_t EndTileIdx();
    // The route is laid against the connections' authored direction.
    bool IsRotated();
    // The route connection under the train, or nullptr without a route, past the route's end, or while the
    // world map has not placed the route's ends.
    std::shared_ptr<ConnectionConfig> GetCurrentConnection();
    // The first broken landmark the train would pass, its start included; nullptr when the way is open. The
    // route is looked up first when it has not been.
    std::shared_ptr<LandmarkConfig> GetBlockingLandmark();

    // The train's place on the track for a status: the share of the distance covered, between the two ends.
    float CalcMapPositionFromTask(const RequirementStatus& statusToUse) const;
    float CalcCurrentMapPositionFromTask() const;
    // From the status kept before the level, while there is one.
    float CalcPreviousMapPositionFromTask() const;
    // The price of arriving at once: the start price plus the price of the distance left; nullptr when the
    // configuration names no price of the distance.
    ResourcePtr GetSkipTravelCost() const;

    static auto SerialMembers() {
        using C = TravelPlayerTask;
        return serial::Members(serial::Inherit<PlayerTaskWithOwnTaskData>(),
                               serial::Field("startLandmark", &C::startLandmark),
                               serial::Field("endLandmark", &C::endLandmark));
    }
    SERIAL_RECORD(TravelPlayerTask);

private:
    void LoadTiles();
    void LoadTiles(bool isRotated);
    // Whether the route runs against the tiles authored at its start, else at its end.
    bool NeedsToRotate() const;
    void AddTile(std::string landmark, std::string tile, bool rotated);

    RegionConfig::Route m_Route;
    std::vector<MapTilePlacement> m_Tiles;
    int32_t m_StartTileIdx = 0;
    int32_t m_EndTileIdx = 0;
    // For each route connection, the index of the first tile past its stretch of track: a connection's stretch
    // runs from the tile of the landmark it leaves to the tile of the next landmark.
    std::vector<int32_t> m_ConnectionTileEnds;
};
