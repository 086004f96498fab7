// Routes over the region's connections and the placement of the treasure chests.
#include <algorithm>

#include "Data/RegionPlayerData.h"

// Reads Region without a check, so the caller has to rule out nullptr first, as
// SearchForShortestPath does.
std::vector<std::string> RegionPlayerData::LandmarkIds(bool unbrokenOnly) const {
    std::vector<std::string> ids;
    ids.reserve(Region->landmarks.size());
    for (const auto& landmark : Region->landmarks) {
        if (!unbrokenOnly || landmark->brokenCounter <= 0) {
            ids.push_back(landmark->id);
        }
    }
    return ids;
}

RegionPlayerData::Route RegionPlayerData::SearchForShortestPath(std::string_view start, std::string_view end,
                                                                bool tryUnbroken, int32_t& shortestDistance) const {
    if (Region == nullptr) {
        shortestDistance = RegionConfig::Unreachable;
        return {};
    }
    // The first search sees only unbroken landmarks. When it yields no route, the search over all
    // landmarks follows, so a route returned with `tryUnbroken` set may still lead through broken
    // ones. Both searches write to the same `shortestDistance`.
    if (tryUnbroken) {
        auto route = Region->Dijkstra(LandmarkIds(true), start, end, shortestDistance);
        if (!route.empty()) {
            return route;
        }
    }
    return Region->Dijkstra(LandmarkIds(false), start, end, shortestDistance);
}

RegionPlayerData::Route RegionPlayerData::SearchForShortestPath(std::string_view start, std::string_view end,
                                                                bool tryUnbroken) const {
    int32_t ignored = 0;
    return SearchForShortestPath(start, end, tryUnbroken, ignored);
}

std::vector<std::string> RegionPlayerData::FlattenPath(std::string_view start, const Route& path) {
    std::vector<std::string> landmarks;
    // Neighbouring connections share a landmark, so repeats are dropped: from A, the connections
    // A-B and B-C give A, B, C. An empty path leaves just the start.
    const auto add = [&landmarks](std::string_view landmark) {
        if (std::find(landmarks.begin(), landmarks.end(), landmark) == landmarks.end()) {
            landmarks.emplace_back(landmark);
        }
    };
    add(start);
    for (const auto& connection : path) {
        add(connection->start);
        add(connection->end);
    }
    return landmarks;
}

// An id that the region does not resolve counts as not broken.
bool RegionPlayerData::IsBrokenLandmark(std::string_view landmarkId) const {
    const auto landmark = GetLandmark(landmarkId);
    return landmark != nullptr && landmark->brokenCounter > 0;
}

bool RegionPlayerData::HasBrokenLandmark(const std::vector<std::string>& landmarkIds) const {
    return std::any_of(landmarkIds.begin(), landmarkIds.end(),
                       [this](const std::string& landmarkId) { return IsBrokenLandmark(landmarkId); });
}

// Searches with `tryUnbroken` off on purpose: a route that avoids broken landmarks would hide the
// very one that blocks the way. `start` is examined too, since the flattened path begins with it.
std::shared_ptr<LandmarkConfig> RegionPlayerData::GetBlockingLandmark(std::string_view start,
                                                                      std::string_view end) const {
    for (const auto& landmarkId : FlattenPath(start, SearchForShortestPath(start, end, false))) {
        if (IsBrokenLandmark(landmarkId)) {
            return GetLandmark(landmarkId);
        }
    }
    return nullptr;
}

std::string RegionPlayerData::CheckReachability(std::string_view targetLM, std::string_view forbiddenLandmark) const {
    const auto flattened = FlattenPath(targetLM, SearchForShortestPath(FirstLandmark, targetLM, false));
    const auto broken = std::find_if(flattened.begin(), flattened.end(),
                                     [this](const std::string& landmarkId) { return IsBrokenLandmark(landmarkId); });
    if (broken == flattened.end()) {
        return std::string(targetLM);
    }
    // A reverse iterator made from `broken` points at the entry just before it, so the walk starts
    // there and moves back to the front of the list. Entries with "junction" in their id are
    // passed over, as are empty ids and the forbidden landmark.
    for (auto entry = std::make_reverse_iterator(broken); entry != flattened.rend(); ++entry) {
        const bool usable = !entry->empty() && entry->find("junction") == std::string::npos &&
                            (forbiddenLandmark.empty() || *entry != forbiddenLandmark);
        if (usable) {
            return *entry;
        }
    }
    return std::string(FirstLandmark);
}

std::size_t RegionPlayerData::CountUnlockedTreasureTasks() const {
    return static_cast<std::size_t>(std::count_if(unlockedTasks.begin(), unlockedTasks.end(), [](const PlayerTaskPtr& task) {
        return task != nullptr && task->IsTreasureTask();
    }));
}

// Moves the landmark to the newest end, then drops the oldest entries until no more remain than
// there are unlocked treasure tasks. With two such tasks, retiring a in the list a, b, c first
// gives b, c, a and then c, a. With none, the list ends up empty.
void RegionPlayerData::RetireTreasureChestAtLandmark(std::string_view landmark) {
    std::erase(lastTreasureLandmarks, landmark);
    lastTreasureLandmarks.emplace_back(landmark);
    const std::size_t kept = CountUnlockedTreasureTasks();
    // This check keeps the subtraction below from reaching before the start of the vector when the
    // list is shorter than `kept`.
    if (lastTreasureLandmarks.size() > kept) {
        lastTreasureLandmarks.erase(lastTreasureLandmarks.begin(),
                                    lastTreasureLandmarks.end() - static_cast<std::ptrdiff_t>(kept));
    }
}
