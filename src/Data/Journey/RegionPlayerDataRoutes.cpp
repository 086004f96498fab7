// Routes over the region's connections and the placement of the treasure chests.
#include <algorithm>

#include "Data/Economy/FeatureID.h"
#include "Data/Economy/UnlockedFeatures.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/UserData.h"
#include "Data/ServerClock.h"

namespace {

bool Lists(const std::vector<std::string>& landmarks, std::string_view landmarkId) {
    return std::find(landmarks.begin(), landmarks.end(), landmarkId) != landmarks.end();
}

}  // namespace

// Reads Region unchecked, so callers must have tested it, as SearchForShortestPath does.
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

// With tryUnbroken the first search sees only unbroken landmarks. If it finds no route, the whole
// region is searched, so the result may still pass through broken ones and callers who care must
// check. The distance belongs to the last search that ran; without a region it is set to
// Unreachable.
RegionPlayerData::Route RegionPlayerData::SearchForShortestPath(std::string_view start, std::string_view end,
                                                                bool tryUnbroken, int32_t& shortestDistance) const {
    if (Region == nullptr) {
        shortestDistance = RegionConfig::Unreachable;
        return {};
    }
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

// Turns connections into landmarks in travel order, each listed once. Both ends are offered
// because a connection may be stored against the direction of travel: from A over A-B and C-B the
// result is A, B, C. The start is added first, so even an empty path yields one entry.
std::vector<std::string> RegionPlayerData::FlattenPath(std::string_view start, const Route& path) {
    std::vector<std::string> landmarks;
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

// An id that the region doesn't know counts as not broken.
bool RegionPlayerData::IsBrokenLandmark(std::string_view landmarkId) const {
    const auto landmark = GetLandmark(landmarkId);
    return landmark != nullptr && landmark->brokenCounter > 0;
}

bool RegionPlayerData::HasBrokenLandmark(const std::vector<std::string>& landmarkIds) const {
    return std::any_of(landmarkIds.begin(), landmarkIds.end(),
                       [this](const std::string& landmarkId) { return IsBrokenLandmark(landmarkId); });
}

// Searches without tryUnbroken on purpose: a detour around the damage would hide the landmark that
// blocks the direct way. The first broken one in travel order is returned, or null.
std::shared_ptr<LandmarkConfig> RegionPlayerData::GetBlockingLandmark(std::string_view start,
                                                                      std::string_view end) const {
    for (const auto& landmarkId : FlattenPath(start, SearchForShortestPath(start, end, false))) {
        if (IsBrokenLandmark(landmarkId)) {
            return GetLandmark(landmarkId);
        }
    }
    return nullptr;
}

// Returns the target if nothing on the list is broken, otherwise the nearest usable landmark
// before the damage. The list opens with the target, followed by the route from FirstLandmark. For
// a route First, A, B, T with B broken it reads T, First, A, B, and the walk back from B gives A.
// A broken target stands at the front with nothing before it, so the result is FirstLandmark. The
// forbidden landmark matters only during the walk back, so callers must still compare the results.
std::string RegionPlayerData::CheckReachability(std::string_view targetLM, std::string_view forbiddenLandmark) const {
    const auto flattened = FlattenPath(targetLM, SearchForShortestPath(FirstLandmark, targetLM, false));
    const auto broken = std::find_if(flattened.begin(), flattened.end(),
                                     [this](const std::string& landmarkId) { return IsBrokenLandmark(landmarkId); });
    if (broken == flattened.end()) {
        return std::string(targetLM);
    }
    // A reverse iterator made from broken points to the entry before it, so the walk starts just
    // short of the damage.
    for (auto entry = std::make_reverse_iterator(broken); entry != flattened.rend(); ++entry) {
        // Ids that contain "junction" are passed over, so a player is not put down on one by this
        // walk.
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

// Keeps the list in order of retirement, oldest first, and no longer than the number of unlocked
// treasure tasks. With two such tasks, adding C to A, B leaves B, C. With none, the list ends up
// empty, the new entry included.
void RegionPlayerData::RetireTreasureChestAtLandmark(std::string_view landmark) {
    std::erase(lastTreasureLandmarks, landmark);
    lastTreasureLandmarks.emplace_back(landmark);
    const std::size_t kept = CountUnlockedTreasureTasks();
    // Without this test, end() minus kept could lie before begin().
    if (lastTreasureLandmarks.size() > kept) {
        lastTreasureLandmarks.erase(lastTreasureLandmarks.begin(),
                                    lastTreasureLandmarks.end() - static_cast<std::ptrdiff_t>(kept));
    }
}

std::vector<RegionPlayerData::TaskPtr> RegionPlayerData::UnlockedChestDefinitions() const {
    std::vector<TaskPtr> chests;
    for (const auto& task : unlockedTasks) {
        if (task != nullptr && task->IsTreasureTask() && task->Task != nullptr) {
            chests.push_back(task->Task);
        }
    }
    return chests;
}

// Leaves a chest where it is if its first landmark is near enough and the route there is unbroken;
// other chests get a new landmark. The result tells whether ChangeLandmark reported a move for at
// least one of them.
bool RegionPlayerData::SpawnTreasureChestTasks() {
    if (!UnlockedFeatures::IsUnlocked(FeatureID::Treasures)) {
        return false;
    }
    // The server clock cut to 32 bits seeds the draws.
    engine::SeededRandom rng(static_cast<int32_t>(static_cast<uint32_t>(ServerClock::Now())));
    const std::string_view from = currentLandmark.empty() ? FirstLandmark : std::string_view(currentLandmark);
    bool moved = false;
    // Walks a copy of the list, so changes to unlockedTasks during the loop can't invalidate the
    // iteration.
    for (const auto& task : TaskList(unlockedTasks)) {
        if (task == nullptr || !task->IsTreasureTask() || task->Task == nullptr) {
            continue;
        }
        const auto& landmarks = task->Task->landmarks;
        // A chest with no landmark, or an empty first one, has no place yet and goes straight on
        // to the placement.
        if (!landmarks.empty() && !landmarks.front().empty()) {
            const auto route = FlattenPath(from, SearchForShortestPath(from, landmarks.front(), false));
            // The route's size counts the starting landmark too: a direct neighbour has size 2.
            if (route.size() <= static_cast<std::size_t>(MaxLandmarksBetweenTreasure) && !HasBrokenLandmark(route)) {
                continue;
            }
        }
        // Cleared before the next landmark is chosen, since GetNextLandmarkForTreasure shuts out
        // landmarks listed by unlocked chests, and this chest's old ones would be among them.
        task->Task->landmarks.clear();
        // The call stands left of the || so that it runs for each chest to be placed; with moved
        // first, it would be skipped after the first success.
        moved = static_cast<TreasurePlayerTask&>(*task).ChangeLandmark(GetNextLandmarkForTreasure(rng), rng) || moved;
    }
    return moved;
}

// Apart from being normal and unlocked at the player's level, a landmark must not hold a chest, be
// an end of the current travel, have lost its chest recently or be where the player stands.
bool RegionPlayerData::IsTreasureCandidate(const LandmarkConfig& landmark, int32_t vizurLevel,
                                           const std::vector<TaskPtr>& chests) const {
    if (!landmark.IsNormal() || !landmark.IsFeatureUnlocked() || landmark.UnlocksAtVizurLevel() > vizurLevel) {
        return false;
    }
    const bool holdsChest = std::any_of(chests.begin(), chests.end(),
                                        [&landmark](const TaskPtr& chest) { return Lists(chest->landmarks, landmark.id); });
    const bool travelEnd = travelTask != nullptr &&
                           (travelTask->endLandmark == landmark.id || travelTask->startLandmark == landmark.id);
    return !holdsChest && !travelEnd && !Lists(lastTreasureLandmarks, landmark.id) && landmark.id != currentLandmark;
}

// Draws among the candidates whose route from the player is unbroken, preferring near ones. An
// empty string means no region or no candidate.
std::string RegionPlayerData::GetNextLandmarkForTreasure(engine::SeededRandom& rng) const {
    if (Region == nullptr) {
        return {};
    }
    const int32_t vizurLevel = UserData::Instance().Progress->vizurLevel;
    const auto chests = UnlockedChestDefinitions();
    struct Candidate {
        std::string landmark;
        std::size_t weight;
    };
    std::vector<Candidate> candidates;
    for (const auto& landmark : Region->landmarks) {
        if (!IsTreasureCandidate(*landmark, vizurLevel, chests)) {
            continue;
        }
        // The route search comes after the simpler tests, so it runs for the remaining landmarks
        // only. The weight is the number of landmarks on the route, the start included.
        const auto route = FlattenPath(currentLandmark, SearchForShortestPath(currentLandmark, landmark->id, false));
        if (!HasBrokenLandmark(route)) {
            candidates.push_back({landmark->id, route.size()});
        }
    }
    // The list must not be empty, which both callers ensure. The pointers refer into candidates,
    // which no longer grows from here on.
    const auto draw = [&rng](const std::vector<const Candidate*>& among) {
        return among[static_cast<std::size_t>(rng.Next(static_cast<int32_t>(among.size())))]->landmark;
    };
    // Near landmarks first: the allowed distance grows until there is a choice.
    if (candidates.size() > 1) {
        // Suppose a starting limit of 5 in a region of ten landmarks, and weights 3, 6 and 7.
        // Limit 5 finds one candidate, limit 6 finds two, and the draw is between those; the one
        // at 7 has no chance this time.
        for (std::size_t m = MaxLandmarksBetweenTreasure; m < Region->landmarks.size(); ++m) {
            std::vector<const Candidate*> near;
            for (const auto& candidate : candidates) {
                if (candidate.weight <= m) {
                    near.push_back(&candidate);
                }
            }
            if (near.size() > 1) {
                return draw(near);
            }
        }
    }
    // Reached with at most one candidate, or when no limit brought two together; distance no
    // longer matters then.
    std::vector<const Candidate*> all;
    for (const auto& candidate : candidates) {
        all.push_back(&candidate);
    }
    return all.empty() ? std::string() : draw(all);
}
