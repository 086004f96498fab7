#pragma once

#include <array>

#include "Platform/Engine/EnumNames.h"

// Where the level on screen stands, from loaded to ended.
enum class LevelActivityState {
    LevelStateNone = 0,
    LevelStatePlaying = 1,
    // The player is choosing a tile for a pin-point hint.
    LevelStateHintPinPoint = 2,
    LevelStateEnding = 3,
    LevelStateEnded = 4,
};

constexpr auto EnumTable(LevelActivityState) {
    using S = LevelActivityState;
    return std::to_array<engine::EnumEntry<S>>({{S::LevelStateNone, "LevelStateNone"},
                                                {S::LevelStatePlaying, "LevelStatePlaying"},
                                                {S::LevelStateHintPinPoint, "LevelStateHintPinPoint"},
                                                {S::LevelStateEnding, "LevelStateEnding"},
                                                {S::LevelStateEnded, "LevelStateEnded"}});
}

// A level of a task (regular) or the one-word level a story scene plays, which pays and sends nothing.
enum class LevelFlowType {
    RegularFlow = 0,
    StoryFlow = 1,
};

constexpr auto EnumTable(LevelFlowType) {
    return std::to_array<engine::EnumEntry<LevelFlowType>>(
        {{LevelFlowType::RegularFlow, "RegularFlow"}, {LevelFlowType::StoryFlow, "StoryFlow"}});
}
