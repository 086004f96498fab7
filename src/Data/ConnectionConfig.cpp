/*
 * Chooses the track tiles for a connection according to the landmark the walk starts from and
 * whether the connection is rotated. Rotation swaps which end counts as first: the first end uses
 * tilesUp and the second tilesDown. GetTiles can also borrow the opposite list by turning it
 * round, while CanGetTiles answers only for the direct list.
 */
#include "Data/ConnectionConfig.h"

#include <algorithm>

#include "Data/LandmarkConfig.h"
#include "Data/RegionConfig.h"

namespace {

// Turns an empty list into a missing one. The tile methods test presence, not size, so the two
// states differ for them.
void DropIfEmpty(auto& list) {
    if (list.has_value() && list->empty()) {
        list.reset();
    }
}

}  // namespace

bool ConnectionConfig::CanGetTiles(std::string_view startLandmark, bool isRotated) const {
    const std::string& first = isRotated ? end : start;
    const std::string& second = isRotated ? start : end;
    if (startLandmark == first) {
        return tilesUp.has_value();
    }
    if (startLandmark == second) {
        return tilesDown.has_value();
    }
    // A landmark at neither end is not refused.
    return true;
}

std::vector<MapTilePlacement> ConnectionConfig::GetTiles(const RegionConfig& regionData, std::string_view startLandmark,
                                                         bool isRotated, bool /*forceResult*/) const {
    const std::string& first = isRotated ? end : start;
    const std::string& second = isRotated ? start : end;
    const std::vector<std::string>* tiles = nullptr;
    bool rotate = isRotated;
    if (startLandmark == first && tilesUp.has_value()) {
        tiles = &*tilesUp;
    } else if (startLandmark == second && tilesDown.has_value()) {
        tiles = &*tilesDown;
    } else {
        // No direct list fits, so the other direction is laid the opposite way round. With only
        // tilesUp = A, B, C, unrotated and starting from end, rotate becomes true and the result
        // is C, B, A.
        rotate = !isRotated;
        tiles = tilesDown.has_value() ? &*tilesDown : (tilesUp.has_value() ? &*tilesUp : nullptr);
    }
    // Reached only when both lists are missing; a list that is present but empty gives no
    // placements instead of the fallback tile.
    if (tiles == nullptr) {
        if (IsJunctionLink(regionData)) {
            return {};
        }
        return {MapTilePlacement("", std::string(FallbackTile), rotate)};
    }
    std::vector<MapTilePlacement> placements;
    placements.reserve(tiles->size());
    for (const std::string& tile : *tiles) {
        placements.emplace_back("", tile, rotate);
    }
    // Turning each tile is not enough: the sequence must also run backwards to follow the same
    // track from its other end.
    if (rotate) {
        std::reverse(placements.begin(), placements.end());
    }
    return placements;
}

// A zero-length link between a junction and its main landmark is laid without any track.
bool ConnectionConfig::IsJunctionLink(const RegionConfig& regionData) const {
    if (distance != 0) {
        return false;
    }
    const auto startLandmark = regionData.GetLandmark(start);
    const auto endLandmark = regionData.GetLandmark(end);
    return (startLandmark != nullptr && startLandmark->junction == end) ||
           (endLandmark != nullptr && endLandmark->junction == start);
}

void ConnectionConfig::PrepareForSerialization() {
    DropIfEmpty(tilesUp);
    DropIfEmpty(tilesDown);
    DropIfEmpty(backgroundAnimationReference);
}
