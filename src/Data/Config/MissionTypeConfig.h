#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Config/LevelData.h"
#include "Data/Config/MissionType.h"
#include "Platform/Json/Record.h"
#include "Utilities/IDItem.h"

class GameTypePlayerData;

// How many levels a player plays at one word length before moving up.
struct WordSizeConfigData {
    int32_t numLevelsPlayed = 0;

    static auto SerialMembers() {
        return serial::Members(serial::Field("numLevelsPlayed", &WordSizeConfigData::numLevelsPlayed));
    }
    SERIAL_RECORD(WordSizeConfigData);
};

// The level catalogue of one puzzle kind in one language.
class MissionTypeConfig : public IDItem {
public:
    using LevelPtr = std::shared_ptr<LevelData>;
    using Levels = std::vector<LevelPtr>;

    static constexpr int32_t MIN_LETTERSET_LENGTH = 3;
    static constexpr int32_t MAX_LETTERSET_LENGTH = 7;

    MissionType type = MissionType::Crossword;
    // Entry i is for word length i + 3.
    std::vector<WordSizeConfigData> wordSizeConfig;
    Levels tasksLevels;
    // List i holds the levels of i + 3 letters.
    std::vector<Levels> levelsByWordSize;
    std::vector<std::string> hints;

    // The levels of one word length; nullptr when there is no such list.
    const Levels* GetLevelsForSize(int32_t size) const;
    LevelPtr FindTaskLevel(std::string_view levelName) const;
    LevelPtr FindLevelWithId(std::string_view levelId) const;
    // The first level of the given word lengths, in order, that the player has not played, that no other task
    // holds and whose letter count matches its list.
    LevelPtr GetLevelFromListWithSizes(const std::vector<int32_t>& wordSizes,
                                       const GameTypePlayerData& missionTypePlayerData,
                                       const std::vector<std::string>& activeLevels) const;

    static std::shared_ptr<MissionTypeConfig> FromText(std::string_view text);

    static auto SerialMembers() {
        using T = MissionTypeConfig;
        return serial::Members(
            serial::Field("id", &T::id), serial::Field("type", &T::type),
            serial::Field("wordSizeConfig", &T::wordSizeConfig), serial::Field("tasksLevels", &T::tasksLevels),
            serial::Field("levelsByWordSize", &T::levelsByWordSize), serial::Field("hints", &T::hints));
    }
    SERIAL_RECORD(MissionTypeConfig);
};
