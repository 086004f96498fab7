/*
 * Lays out the track between two landmarks as an ordered list of map tiles for one direction of
 * travel, and gives both ends a colour for the overview. GetTiles chooses between the two optional
 * tile lists by the landmark the route starts from; without any list it asks IsJunctionLink
 * whether to lay nothing or one fallback tile. Colours depend on the landmark id alone, so a
 * landmark has the same colour on every connection that touches it. PrepareForSerialization
 * changes the record itself, turning empty lists into absent ones.
 */
#include "Data/Journey/ConnectionConfig.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "Data/Journey/LandmarkConfig.h"
#include "Data/Journey/RegionConfig.h"
#include "Platform/Json/RecordCodec.h"
#include "Platform/Text/StableHash.h"

namespace {

// Splits 0xRRGGBB into channels from 0 to 1, so 0x66AAFF becomes 0.4, 0.667, 1.0. The alpha of 1
// also marks a colour as set for InitColors.
constexpr engine::Color Opaque(int rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0F, static_cast<float>((rgb >> 8) & 0xFF) / 255.0F,
            static_cast<float>(rgb & 0xFF) / 255.0F, 1.0F};
}

constexpr std::array<engine::Color, 6> kOverviewPalette = {Opaque(0x66AAFF), Opaque(0xAAFF66), Opaque(0xFFAA66),
                                                           Opaque(0xAA66FF), Opaque(0x66FFAA), Opaque(0xFF66AA)};

// The number after "lm" in landmark ids such as "lm12"; 0 when the rest is not a whole decimal number.
int64_t LandmarkNumber(std::string_view digits) {
    int64_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // Parsing stops at the first non-digit, so the end check turns "12a" into 0; a number too
    // large for 64 bits reports an error and gives 0 as well.
    return error == std::errc() && end == digits.data() + digits.size() ? number : 0;
}

int64_t PaletteIndex(std::string_view landmarkId) {
    if (landmarkId.size() <= 2 || !landmarkId.starts_with("lm")) {
        return 0;
    }
    const int64_t number = LandmarkNumber(landmarkId.substr(2));
    // Numbered landmarks count from one: "lm1" gives 0 and "lm7" gives 6, which the caller wraps
    // to 0 again. Other "lm" ids use their hash, which can turn negative in the cast.
    return number > 0 ? number - 1 : static_cast<int64_t>(engine::text::StableHash(landmarkId));
}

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
    // A landmark that is neither end is not refused here, since GetTiles answers it from whichever
    // list exists.
    return true;
}

std::vector<MapTilePlacement> ConnectionConfig::GetTiles(const RegionConfig& regionData, std::string_view startLandmark,
                                                         bool isRotated, bool /*forceResult*/) const {
    // Rotation swaps the roles of the ends: a rotated connection uses tilesUp when travel starts
    // at its end landmark.
    const std::string& first = isRotated ? end : start;
    const std::string& second = isRotated ? start : end;
    const std::vector<std::string>* tiles = nullptr;
    bool rotate = isRotated;
    if (startLandmark == first && tilesUp.has_value()) {
        tiles = &*tilesUp;
    } else if (startLandmark == second && tilesDown.has_value()) {
        tiles = &*tilesDown;
    } else {
        // No list fits this direction, so another one is used with the rotation flipped, tilesDown
        // first. With only tilesDown {A, B}, an unrotated trip from start yields B, A, both
        // rotated.
        rotate = !isRotated;
        tiles = tilesDown.has_value() ? &*tilesDown : (tilesUp.has_value() ? &*tilesUp : nullptr);
    }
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
    if (rotate) {
        // Turned tiles are met from the far side, so their order has to flip together with their
        // rotation flag.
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

engine::Color ConnectionConfig::GetLandmarkVizColor(std::string_view landmarkId) {
    const auto count = static_cast<int64_t>(kOverviewPalette.size());
    // The remainder of a negative number is negative in C++, so the count is added before the
    // second remainder: -1 becomes 5, not an index outside the palette.
    const int64_t index = ((PaletteIndex(landmarkId) % count) + count) % count;
    return kOverviewPalette[static_cast<std::size_t>(index)];
}

void ConnectionConfig::InitColors() {
    // Zero alpha means not set yet, so a second call keeps the colours already chosen.
    if (VizColorStart.a <= 0) {
        VizColorStart = GetLandmarkVizColor(start);
    }
    if (VizColorEnd.a <= 0) {
        VizColorEnd = GetLandmarkVizColor(end);
    }
}

void ConnectionConfig::PrepareForSerialization() {
    DropIfEmpty(tilesUp);
    DropIfEmpty(tilesDown);
    DropIfEmpty(backgroundAnimationReference);
}

SERIAL_DEFINE(ConnectionConfig)
