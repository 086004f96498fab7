/*
 * Lists the puzzle kinds and pairs each with its text name.
 */
#pragma once

#include <array>

#include "Platform/Engine/EnumNames.h"

// The puzzle kind of a level.
enum class MissionType {
    Crossword = 0,
    Lingo = 1,
    MultiLingo = 2,
    Doveva = 3,
    Treasure = 4,
    FreeWordAmount = 5,
};

// The unnamed parameter only selects this overload by its type. A new kind needs a row here to
// have a name.
constexpr auto EnumTable(MissionType) {
    return std::to_array<engine::EnumEntry<MissionType>>({
        {MissionType::Crossword, "Crossword"},
        {MissionType::Lingo, "Lingo"},
        {MissionType::MultiLingo, "MultiLingo"},
        {MissionType::Doveva, "Doveva"},
        {MissionType::Treasure, "Treasure"},
        {MissionType::FreeWordAmount, "FreeWordAmount"},
    });
}
