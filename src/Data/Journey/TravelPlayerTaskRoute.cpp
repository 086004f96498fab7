// The travel's route over the region's connections and the map tiles laid along it.
#include <algorithm>

#include "Data/Config/MissionType.h"
#include "Data/Journey/DuplicateChildren.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Journey/TravelPlayerTask.h"
#include "Platform/Engine/EnumNames.h"
#include "Utilities/Strings.h"

namespace {

// The empty list is static so that the returned reference stays valid after the call. Otherwise
// the reference points into the argument, which must outlive its use.
const std::vector<std::string>& TilesOrNone(const std::optional<std::vector<std::string>>& tiles) {
    static const std::vector<std::string> none;
    return tiles.has_value() ? *tiles : none;
}

}  // namespace

TravelPlayerTask::TravelPlayerTask(std::string end, bool ignore0) {
    const auto region = RegionPlayerData();
    startLandmark = region != nullptr ? region->GetLandmarkForMap() : std::string(::RegionPlayerData::FirstLandmark);
    endLandmark = std::move(end);
    // Both landmarks must be set before this call, as the search reads them. Without a region the
    // distance is Unreachable, unless start and end are the same.
    const int32_t distance = LoadConnections();
    // A rejected travel returns before any definition is made or linked, so its empty endLandmark
    // is the sign to test for. With `ignore0` the code goes on, and the goal may then be 0 or
    // Unreachable.
    if (!ignore0 && (distance == 0 || distance == RegionConfig::Unreachable || m_Route.empty())) {
        endLandmark.clear();
        return;
    }
    auto definition = std::make_shared<TaskData>();
    definition->id = "travel_" + endLandmark;
    definition->type = std::string(TaskData::TravelType);
    definition->EditRare().backgroundAnimationReference.emplace().push_back(std::make_shared<TaskAnimationReference>());
    definition->missionType = Strings::ToLowercase(engine::EnumName(MissionType::Crossword));
    task = definition;
    LinkTaskData(definition, true);
    SetAmountGoal(distance);
    // This definition is built in code rather than read from a file, so its PostDeserialization
    // step is called by hand once the fields are filled.
    task->PostDeserialization();
}

int32_t TravelPlayerTask::LoadConnections() {
    if (startLandmark.empty()) {
        startLandmark = endLandmark == ::RegionPlayerData::FirstLandmark ? ::RegionPlayerData::FirstTravelLandmark
                                                                            : ::RegionPlayerData::FirstLandmark;
    }
    int32_t distance = 0;
    // The tiles belong to the route they were laid for.
    m_Route.clear();
    m_Tiles.clear();
    m_ConnectionTileEnds.clear();
    if (startLandmark != endLandmark) {
        const auto region = RegionPlayerData();
        if (region != nullptr) {
            // The search hands back the distance through its last argument.
            m_Route = region->SearchForShortestPath(startLandmark, endLandmark, true, distance);
        } else {
            distance = RegionConfig::Unreachable;
        }
    }
    // Map positions and the skip cost are computed from this goal, so loading the route again
    // changes them too.
    SetAmountGoal(distance);
    return distance;
}

const std::vector<MapTilePlacement>& TravelPlayerTask::Tiles() {
    LoadTiles();
    return m_Tiles;
}

int32_t TravelPlayerTask::StartTileIdx() {
    LoadTiles();
    return m_StartTileIdx;
}

int32_t TravelPlayerTask::EndTileIdx() {
    LoadTiles();
    return m_EndTileIdx;
}

bool TravelPlayerTask::IsRotated() {
    const auto& tiles = Tiles();
    // The first tile laid is either a lead-in tile or the start landmark's own, and both carry the
    // flag of the whole laying.
    return !tiles.empty() && tiles.front().rotate;
}

void TravelPlayerTask::LoadTiles() {
    // Tiles already laid are kept until LoadConnections clears them. With no route, as for a
    // travel to its own start, nothing is laid and the next call tries again.
    if (!m_Tiles.empty()) {
        return;
    }
    if (m_Route.empty()) {
        LoadConnections();
    }
    if (!m_Route.empty()) {
        LoadTiles(NeedsToRotate());
    }
}

void TravelPlayerTask::AddTile(std::string landmark, std::string tile, bool rotated) {
    m_Tiles.emplace_back(std::move(landmark), std::move(tile), rotated);
}

// Lays lead-in tiles, then for each connection the tile of the landmark it leaves and its own
// tiles, then the end landmark and its lead-out tiles. With two lead-in tiles and connections of
// three and two tiles, the start tile has index 2, the stretches end at 6 and 9, and the end tile
// has index 9. It appends to m_Tiles, which must be empty on entry.
void TravelPlayerTask::LoadTiles(bool isRotated) {
    const auto region = RegionPlayerData();
    if (region == nullptr || region->Region == nullptr) {
        return;
    }
    std::string walk = startLandmark;
    for (std::size_t i = 0; i < m_Route.size(); ++i) {
        const auto landmark = region->GetLandmark(walk);
        if (i == 0) {
            // The lead-in tiles are authored outward from the landmark, so they are laid in reverse.
            if (landmark != nullptr) {
                for (const auto& tile : TilesOrNone(isRotated ? landmark->topConnectionTiles
                                                              : landmark->bottomConnectionTiles)) {
                    AddTile("", tile, isRotated);
                }
            }
            // The whole vector can be reversed because it holds nothing but the lead-in tiles at
            // this point.
            std::reverse(m_Tiles.begin(), m_Tiles.end());
            m_StartTileIdx = static_cast<int32_t>(m_Tiles.size());
            AddTile(walk, landmark != nullptr ? landmark->tileId : std::string(), isRotated);
        } else if (landmark != nullptr && landmark->travelingTile.has_value()) {
            // A landmark passed on the way may have a tile of its own for this; it is placed with
            // an empty landmark name, unlike the regular tile below.
            AddTile("", *landmark->travelingTile, isRotated);
        } else {
            AddTile(walk, landmark != nullptr ? landmark->tileId : std::string(), isRotated);
        }
        const auto& connection = *m_Route[i];
        for (auto& placement : connection.GetTiles(*region->Region, walk, isRotated, true)) {
            m_Tiles.push_back(std::move(placement));
        }
        m_ConnectionTileEnds.push_back(static_cast<int32_t>(m_Tiles.size()));
        // A connection may be travelled from either of its ends, so `walk` carries the landmark
        // reached and with it the direction of the next stretch.
        walk = connection.GetOtherLandmark(walk);
    }
    const auto end = region->GetLandmark(endLandmark);
    m_EndTileIdx = static_cast<int32_t>(m_Tiles.size());
    AddTile(endLandmark, end != nullptr ? end->tileId : std::string(), isRotated);
    if (end != nullptr) {
        for (const auto& tile : TilesOrNone(isRotated ? end->bottomConnectionTiles : end->topConnectionTiles)) {
            AddTile("", tile, isRotated);
        }
    }
}

// The first route connection touching the start decides if it lacks one of its two tile lists,
// with a missing tilesUp tested first. If a connection from "lm1" to "lm2" has no tilesUp, leaving
// "lm1" rotates and leaving "lm2" does not. When it has both lists, the connection at the end
// landmark is asked, and with both lists there too the route is not rotated.
bool TravelPlayerTask::NeedsToRotate() const {
    const auto touches = [this](const std::string& landmark) {
        return std::find_if(m_Route.begin(), m_Route.end(), [&landmark](const auto& connection) {
            return connection->start == landmark || connection->end == landmark;
        });
    };
    if (const auto first = touches(startLandmark); first != m_Route.end()) {
        if (!(*first)->tilesUp.has_value()) {
            return (*first)->IsStart(startLandmark);
        }
        if (!(*first)->tilesDown.has_value()) {
            return !(*first)->IsStart(startLandmark);
        }
    }
    const auto last = touches(endLandmark);
    if (last == m_Route.end()) {
        return false;
    }
    if (!(*last)->tilesUp.has_value()) {
        // The tests are the reverse of those for the start, since arriving at a connection's end
        // is the same direction as leaving from its start.
        return !(*last)->IsStart(endLandmark);
    }
    if (!(*last)->tilesDown.has_value()) {
        return (*last)->IsStart(endLandmark);
    }
    return false;
}

std::shared_ptr<ConnectionConfig> TravelPlayerTask::GetCurrentConnection() {
    // This may also load the route, so it has to run before m_Route is tested.
    LoadTiles();
    if (m_Route.empty() || StartMapPosition == NotSet || EndMapPosition == NotSet) {
        return nullptr;
    }
    const int32_t tileIndex = DuplicateChildren::GetTileIndexFromPostion(CalcCurrentMapPositionFromTask());
    for (std::size_t i = 0; i < m_ConnectionTileEnds.size(); ++i) {
        // The ends grow along the route, so the first one above the index marks the stretch. With
        // ends 6 and 9, index 5 is on the first connection, 6 on the second, and 9 is past the
        // route. Lead-in tiles count towards the first connection.
        if (tileIndex < m_ConnectionTileEnds[i]) {
            return m_Route[i];
        }
    }
    return nullptr;
}
