#pragma once

#include <array>

#include "Platform/Engine/EnumNames.h"

// The level variation a task's levels are played with. TODO_HiddenLevel is the content's own name for a
// kind with no gameplay of its own: it is read and written back under that name.
enum class VariationType {
    Default = 0,
    GoldenLetter = 1,
    CoinHop = 2,
    CoinCollector = 3,
    CoinChain = 4,
    SmokyLevel = 5,
    Crossroads = 6,
    TODO_HiddenLevel = 7,
};

constexpr auto EnumTable(VariationType) {
    return std::to_array<engine::EnumEntry<VariationType>>({
        {VariationType::Default, "Default"},
        {VariationType::GoldenLetter, "GoldenLetter"},
        {VariationType::CoinHop, "CoinHop"},
        {VariationType::CoinCollector, "CoinCollector"},
        {VariationType::CoinChain, "CoinChain"},
        {VariationType::SmokyLevel, "SmokyLevel"},
        {VariationType::Crossroads, "Crossroads"},
        {VariationType::TODO_HiddenLevel, "TODO_HiddenLevel"},
    });
}
