#pragma once

#include <string>

#include "Data/Config/MissionType.h"
#include "Platform/Json/Record.h"
#include "Utilities/IDItem.h"

// One level definition of a mission type: its id, the name task sets look it up by, and the letters offered
// on the ring (their count in UTF-16 units is the level's word length).
class LevelData : public IDItem {
public:
    std::string name;
    std::string letterSet;
    // The puzzle kind, set by the title-data root when it loads the level's mission type.
    ::MissionType MissionType = ::MissionType::Crossword;

    static auto SerialMembers() {
        return serial::Members(serial::Field("id", &LevelData::id), serial::Field("name", &LevelData::name),
                               serial::Field("n", &LevelData::name, serial::ReadOnly),
                               serial::Field("letterSet", &LevelData::letterSet),
                               serial::Field("s", &LevelData::letterSet, serial::ReadOnly),
                               serial::Field("word", &LevelData::letterSet, serial::ReadOnly));
    }
    SERIAL_RECORD(LevelData);
};
