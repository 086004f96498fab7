#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Journey/TaskAnimationReference.h"
#include "Platform/Engine/Math.h"
#include "Platform/Json/Record.h"

class RegionConfig;

// One map tile laid along a route.
struct MapTilePlacement {
    MapTilePlacement() = default;
    MapTilePlacement(std::string landmark, std::string tile, bool rotated)
        : tile(std::move(tile)), rotate(rotated), landmark(std::move(landmark)) {}

    std::string tile;
    bool rotate = false;
    std::string landmark;  // empty for track tiles

    bool operator==(const MapTilePlacement&) const = default;
};

// The track between two landmarks of a region: its length (the weight of the route search) and its tiles
// in each direction of travel.
class ConnectionConfig {
public:
    // Laid where a connection has no tiles of its own, so that the track never has a gap.
    static constexpr std::string_view FallbackTile = "TileForest01";

    std::string start;
    std::string end;
    std::optional<std::vector<std::string>> tilesUp;
    std::optional<std::vector<std::string>> tilesDown;
    int32_t distance = 0;
    TaskAnimationReferences backgroundAnimationReference;

    // Overview colours of the two ends; transparent until InitColors.
    engine::Color VizColorStart{0, 0, 0, 0};
    engine::Color VizColorEnd{0, 0, 0, 0};

    bool IsStart(std::string_view landmark) const { return landmark == start; }
    const std::string& GetOtherLandmark(std::string_view landmark) const { return IsStart(landmark) ? end : start; }

    bool CanGetTiles(std::string_view startLandmark, bool isRotated) const;
    std::vector<MapTilePlacement> GetTiles(const RegionConfig& regionData, std::string_view startLandmark,
                                           bool isRotated, bool forceResult = false) const;

    static engine::Color GetLandmarkVizColor(std::string_view landmarkId);
    void InitColors();
    void PrepareForSerialization();
    // The writer's pre-write hook; configuration records are never const objects, so tidying them is safe.
    void BeforeSerialize() const { const_cast<ConnectionConfig*>(this)->PrepareForSerialization(); }

    static auto SerialMembers() {
        using T = ConnectionConfig;
        return serial::Members(serial::Field("start", &T::start), serial::Field("end", &T::end),
                               serial::Field("tilesUp", &T::tilesUp), serial::Field("tilesDown", &T::tilesDown),
                               serial::Field("distance", &T::distance),
                               serial::Field("backgroundAnimationReference", &T::backgroundAnimationReference));
    }
    SERIAL_RECORD(ConnectionConfig);

private:
    bool IsJunctionLink(const RegionConfig& regionData) const;
};
