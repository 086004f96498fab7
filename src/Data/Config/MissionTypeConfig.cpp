/*
 * Looks up levels in one catalogue, by name, by id, or as the next one a player has not met. The
 * searches go through FirstWhere, so the order of levels in the configuration decides which of
 * several matches is returned, and no match gives nullptr.
 */
#include "Data/Config/MissionTypeConfig.h"

#include <algorithm>

#include "Data/Player/ProgressData.h"
#include "Platform/Json/RecordCodec.h"
#include "Platform/Json/Serial.h"
#include "Platform/Text/Unicode.h"

namespace {

// Null entries in a list are skipped, so the predicates can take a reference.
MissionTypeConfig::LevelPtr FirstWhere(const MissionTypeConfig::Levels& levels, auto&& matches) {
    for (const auto& level : levels) {
        if (level != nullptr && matches(*level)) {
            return level;
        }
    }
    return nullptr;
}

bool Holds(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

const MissionTypeConfig::Levels* MissionTypeConfig::GetLevelsForSize(int32_t size) const {
    // Size 3 is list 0, so size 5 is list 2. The 64-bit subtraction cannot overflow, even for the
    // smallest int32_t.
    const int64_t index = int64_t{size} - MIN_LETTERSET_LENGTH;
    if (index < 0 || index >= static_cast<int64_t>(levelsByWordSize.size())) {
        return nullptr;
    }
    return &levelsByWordSize[static_cast<std::size_t>(index)];
}

MissionTypeConfig::LevelPtr MissionTypeConfig::FindTaskLevel(std::string_view levelName) const {
    return FirstWhere(tasksLevels, [&](const LevelData& level) { return level.name == levelName; });
}

// Lists by word length are searched before the task levels, so on a shared id the former wins.
MissionTypeConfig::LevelPtr MissionTypeConfig::FindLevelWithId(std::string_view levelId) const {
    auto hasId = [&](const LevelData& level) { return level.id == levelId; };
    for (const Levels& levels : levelsByWordSize) {
        if (auto level = FirstWhere(levels, hasId)) {
            return level;
        }
    }
    return FirstWhere(tasksLevels, hasId);
}

MissionTypeConfig::LevelPtr MissionTypeConfig::GetLevelFromListWithSizes(
    const std::vector<int32_t>& wordSizes, const GameTypePlayerData& missionTypePlayerData,
    const std::vector<std::string>& activeLevels) const {
    for (const int32_t length : wordSizes) {
        const auto played = missionTypePlayerData.GetLevelsPlayedDataForSize(length);
        const Levels* levels = GetLevelsForSize(length);
        // A length is passed over when the player has no record for it or the catalogue has no
        // list.
        if (played == nullptr || levels == nullptr) {
            continue;
        }
        auto fresh = [&](const LevelData& level) {
            // The length is counted in UTF-16 units, not bytes: "é" takes two bytes in UTF-8 but
            // counts as one letter.
            return !Holds(played->levelsPlayedHashes, level.id) && !Holds(activeLevels, level.id) &&
                   engine::text::Utf16Length(level.letterSet) == static_cast<std::size_t>(length);
        };
        if (auto level = FirstWhere(*levels, fresh)) {
            return level;
        }
    }
    return nullptr;
}

std::shared_ptr<MissionTypeConfig> MissionTypeConfig::FromText(std::string_view text) {
    return serial::FromText<std::shared_ptr<MissionTypeConfig>>(text);
}

SERIAL_DEFINE(WordSizeConfigData)
SERIAL_DEFINE(MissionTypeConfig)
