#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Data/Config/MissionType.h"
#include "Platform/Json/Record.h"
#include "Utilities/IDItem.h"

class MissionData;
// The puzzle kind in play, a gameplay object: the model only keeps it for the level and never looks inside.
class Mission;

// One level definition of a mission type: its id, the name task sets look it up by, the letters offered
// on the ring (their count in UTF-16 units is the level's word length) and its puzzle.
class LevelData : public IDItem {
public:
    using MissionMaker = std::function<std::shared_ptr<Mission>(LevelData&)>;

    std::string name;
    std::string letterSet;
    std::shared_ptr<MissionData> missionData;
    // Dictionary words that do not count as possible words of this level.
    std::vector<std::string> hiddenWords;
    // The puzzle kind: read from the level's own "t" or "missionType", and set by the title-data root from
    // the catalogue that holds the level.
    ::MissionType MissionType = ::MissionType::Crossword;

    LevelData();
    ~LevelData() override;
    LevelData(const LevelData&);
    LevelData& operator=(const LevelData&);
    LevelData(LevelData&&) noexcept = default;
    LevelData& operator=(LevelData&&) noexcept = default;

    // The level's puzzle kind, made on first use; nothing when the puzzle was refused when read or the type
    // has no puzzle kind.
    std::shared_ptr<Mission> Load();
    // The next Load makes a fresh puzzle.
    void ResetMissionInstance();

    // Makes the puzzle kind of a level and links it to the level; set by the gameplay screens. Unset, no
    // level has a puzzle.
    static MissionMaker& MissionFactory();

    void SetMissionTypeName(const std::string& typeName);
    // The older form carries the puzzle as a JSON text.
    void SetMissionDataText(const std::string& text);

    static auto SerialMembers() {
        using C = LevelData;
        return serial::Members(serial::Field("id", &C::id), serial::Field("name", &C::name),
                               serial::Field("n", &C::name, serial::ReadOnly),
                               serial::Field("letterSet", &C::letterSet),
                               serial::Field("s", &C::letterSet, serial::ReadOnly),
                               serial::Field("word", &C::letterSet, serial::ReadOnly),
                               serial::Field("missionData", &C::missionData),
                               serial::Field("m", &C::missionData, serial::ReadOnly),
                               serial::Setter("d", &C::SetMissionDataText),
                               serial::Field("hiddenWords", &C::hiddenWords),
                               serial::Setter("t", &C::SetMissionTypeName),
                               serial::Setter("missionType", &C::SetMissionTypeName));
    }
    SERIAL_RECORD(LevelData);

private:
    std::shared_ptr<Mission> m_Mission;
};
