/*
 * Chooses the level that a task plays next. FindCurrentLevelData tries four sources in order: a
 * level named for the task, the level already saved in its state, an offer from the catalogue for
 * the wanted word sizes, and finally the least played levels. Each candidate passes through
 * CheckLevel, which also records unusable levels as played. The player's play record is therefore
 * both the input of the choice and something the choice can change, so these calls are not pure
 * lookups.
 */
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Data/Config/MissionTypeConfig.h"
#include "Data/Economy/EconomyMath.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionsPlayerData.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/UserData.h"
#include "Meta/CollectionConfig.h"
#include "Platform/Text/StableHash.h"
#include "Platform/Text/Unicode.h"
#include "Utilities/Lists.h"

namespace {

using LevelPtr = std::shared_ptr<LevelData>;
using Levels = std::vector<LevelPtr>;

constexpr int32_t kShortest = MissionTypeConfig::MIN_LETTERSET_LENGTH;
constexpr int32_t kLongest = MissionTypeConfig::MAX_LETTERSET_LENGTH;

ProgressData& Progress() { return *UserData::Instance().Progress; }

// The level ids that the saved level states of unlocked tasks hold, so that two tasks never play one level.
std::vector<std::string> LevelsHeldByTasks() {
    std::vector<std::string> held;
    for (const auto& region : UserData::Instance().Regions->regions) {
        if (region == nullptr) {
            continue;
        }
        for (const auto& task : region->unlockedTasks) {
            if (task != nullptr && task->levelState != nullptr && !task->levelState->levelId.empty()) {
                held.push_back(task->levelState->levelId);
            }
        }
    }
    return held;
}

// Searches the lists of all sizes, because a task level is looked up by its id alone, without
// knowing the size it was recorded under.
bool PlayedInAnySize(const GameTypePlayerData& playRecord, const std::string& levelId) {
    return std::any_of(playRecord.levelsPlayed.begin(), playRecord.levelsPlayed.end(), [&](const auto& played) {
        return played != nullptr && std::find(played->levelsPlayedHashes.begin(), played->levelsPlayedHashes.end(),
                                               levelId) != played->levelsPlayedHashes.end();
    });
}

int32_t TimesPlayed(const LevelsPlayedData* played, const std::string& levelId) {
    if (played == nullptr) {
        // A size without a record has had no plays, so its levels count as unplayed.
        return 0;
    }
    return static_cast<int32_t>(std::count(played->levelsPlayedHashes.begin(), played->levelsPlayedHashes.end(), levelId));
}

bool ForgetOnePlay(LevelsPlayedData* played, const std::string& levelId) {
    if (played == nullptr) {
        return false;
    }
    auto& hashes = played->levelsPlayedHashes;
    const auto found = std::find(hashes.begin(), hashes.end(), levelId);
    if (found == hashes.end()) {
        return false;
    }
    hashes.erase(found);
    return true;
}

// Calls visit(level, played list of its size) for each level of each size, in order.
template <class Visit>
void ForEachLevelOfSizes(const MissionTypeConfig& catalogue, const GameTypePlayerData& playRecord,
                         const std::vector<int32_t>& sizes, Visit&& visit) {
    for (const int32_t size : sizes) {
        const Levels* levels = catalogue.GetLevelsForSize(size);
        if (levels == nullptr) {
            continue;
        }
        const auto played = playRecord.GetLevelsPlayedDataForSize(size);
        for (const auto& level : *levels) {
            if (level != nullptr) {
                visit(level, played.get());
            }
        }
    }
}

}  // namespace

std::shared_ptr<LevelData> PlayerTask::FindCurrentLevelData() {
    const auto catalogue = Task != nullptr ? Task->MissionTypeData() : nullptr;
    if (catalogue == nullptr) {
        return nullptr;
    }
    if (const std::string name = FindTaskLevelName(); !name.empty()) {
        if (auto level = catalogue->FindTaskLevel(name); CheckLevel(level)) {
            return level;
        }
    }
    // Keeping the saved level lets a task that was left midway continue with the same one.
    if (levelState != nullptr && !levelState->levelId.empty()) {
        if (auto level = catalogue->FindLevelWithId(levelState->levelId); CheckLevel(level)) {
            return level;
        }
    }
    ProgressData& progress = Progress();
    // The seed depends only on the task id and the total distance, so repeating the choice at the
    // same distance starts the same random sequence. The addition is unsigned because wrapping is
    // well defined there, unlike signed overflow.
    const uint32_t seed = static_cast<uint32_t>(engine::text::StableHash(id)) + static_cast<uint32_t>(progress.totalDistance());
    engine::SeededRandom rng(static_cast<int32_t>(seed));
    const auto playRecord = progress.GetMissionTypePlayerData(Task->missionType);
    // The same generator shuffles the sizes here and draws levels later, so an additional draw in
    // between would change which level comes out.
    const std::vector<int32_t> sizes = WordSizesToPlay(*playRecord, rng);
    if (auto level = catalogue->GetLevelFromListWithSizes(sizes, *playRecord, LevelsHeldByTasks()); CheckLevel(level)) {
        return level;
    }
    return FindLeastPlayedLevel(*catalogue, *playRecord, sizes, rng);
}

std::vector<int32_t> PlayerTask::WordSizesToPlay(GameTypePlayerData& playRecord, engine::SeededRandom& rng) const {
    if (IsCollectionTask()) {
        const auto collection = Task->CollectionData();
        if (collection != nullptr && !collection->preferredWordSizes.empty()) {
            // Shuffled as a copy: reordering the configuration's own list would make the next choice of the
            // same task at the same distance start from another order.
            std::vector<int32_t> sizes = collection->preferredWordSizes;
            Lists::Shuffle(sizes, rng);
            return sizes;
        }
    }
    playRecord.UpdateCurrentWordSize(Task->missionType);
    // A saved word size is held inside the sizes that have levels, so that corrupt data cannot ask for a list
    // of billions of sizes; sizes outside offer no level that can be played anyway.
    const int32_t current = std::clamp(playRecord.currentWordSize, kShortest, kLongest + 1);
    std::vector<int32_t> sizes;
    for (int32_t size = current; size <= kLongest; ++size) {
        sizes.push_back(size);
    }
    if (current >= kLongest) {
        for (int32_t size = current - 1; size >= kLongest - 1; --size) {
            sizes.push_back(size);
        }
    }
    return sizes;
}

std::shared_ptr<LevelData> PlayerTask::FindLeastPlayedLevel(const MissionTypeConfig& catalogue,
                                                            GameTypePlayerData& playRecord,
                                                            const std::vector<int32_t>& sizes,
                                                            engine::SeededRandom& rng) const {
    // The map is ordered by play count, so its first entry holds the least played levels. With A
    // and B played once and C twice, the choice is between A and B; afterwards the records stand
    // at 0, 0 and 1.
    std::map<int32_t, Levels> byTimesPlayed;
    ForEachLevelOfSizes(catalogue, playRecord, sizes, [&](const LevelPtr& level, const LevelsPlayedData* played) {
        byTimesPlayed[TimesPlayed(played, level->id)].push_back(level);
    });
    if (!byTimesPlayed.empty() && byTimesPlayed.begin()->first > 0) {
        // Every level was played: one play of each is forgotten, so that the least played come round again.
        bool forgotten = false;
        ForEachLevelOfSizes(catalogue, playRecord, sizes, [&](const LevelPtr& level, LevelsPlayedData* played) {
            // ForgetOnePlay stands on the left of the operator so that it runs for every level;
            // the other way round, the first success would short-circuit the rest.
            forgotten = ForgetOnePlay(played, level->id) || forgotten;
        });
        if (forgotten) {
            Progress().SetUserDataDirty();
        }
        return DrawPlayableLevel(byTimesPlayed.begin()->second, rng);
    }
    // Reached when the wanted sizes have no levels, or still have an unplayed one although the
    // earlier sources gave nothing usable. The search then widens to every size in the catalogue,
    // whatever the play counts.
    Levels everyLevel;
    for (const Levels& levels : catalogue.levelsByWordSize) {
        std::copy_if(levels.begin(), levels.end(), std::back_inserter(everyLevel),
                     [](const LevelPtr& level) { return level != nullptr; });
    }
    return DrawPlayableLevel(std::move(everyLevel), rng);
}

// Takes its own copy of the list, so drawn levels can be erased without touching the caller's.
// Each pass either returns or removes one entry, so the loop ends, with null if no level is
// usable.
std::shared_ptr<LevelData> PlayerTask::DrawPlayableLevel(Levels levels, engine::SeededRandom& rng) const {
    while (!levels.empty()) {
        const auto drawn = levels.begin() + rng.Next(static_cast<int32_t>(levels.size()));
        if (CheckLevel(*drawn)) {
            return *drawn;
        }
        levels.erase(drawn);
    }
    return nullptr;
}

std::string PlayerTask::FindTaskLevelName() const {
    if (Task == nullptr || !Task->Rare().levelsMask.has_value() || Task->Rare().levelsMask->empty()) {
        return {};
    }
    const auto catalogue = Task->MissionTypeData();
    if (catalogue == nullptr) {
        return {};
    }
    // The closing underscore ends the mask: a mask of 1 matches tasks_1_a but not tasks_12_a.
    const std::string prefix = "tasks_" + *Task->Rare().levelsMask + "_";
    Levels candidates;
    std::copy_if(catalogue->tasksLevels.begin(), catalogue->tasksLevels.end(), std::back_inserter(candidates),
                 [&](const LevelPtr& level) { return level != nullptr && level->name.starts_with(prefix); });
    const auto playRecord = Progress().GetMissionTypePlayerData(Task->missionType);
    const auto count = static_cast<int64_t>(candidates.size());
    for (int64_t i = 0; i < count; ++i) {
        // Held non-negative so that a corrupt levels-played count still picks a candidate.
        const int64_t index = ((int64_t{status.levelsPlayed} + i) % count + count) % count;
        const LevelPtr& candidate = candidates[static_cast<std::size_t>(index)];
        if (!PlayedInAnySize(*playRecord, candidate->id)) {
            return candidate->name;
        }
    }
    return {};
}

// Accepts a level whose letter set has a length from kShortest to kLongest, counted in UTF-16
// units. A level outside that range is recorded as played, so that choices which skip played
// levels pass over it next time. Although const, the method thus changes the player's progress; a
// null level leaves it untouched.
bool PlayerTask::CheckLevel(const std::shared_ptr<LevelData>& level) const {
    if (level == nullptr) {
        return false;
    }
    const auto length = static_cast<int64_t>(engine::text::Utf16Length(level->letterSet));
    if (length >= kShortest && length <= kLongest) {
        return true;
    }
    ProgressData& progress = Progress();
    progress.FinishTaskLevel(Task != nullptr ? Task->missionType : std::string(), ClampToInt32(length), level->id);
    progress.SetUserDataDirty();
    return false;
}
