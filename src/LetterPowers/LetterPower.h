#pragma once

#include <array>
#include <string>

#include "Platform/Engine/EnumNames.h"

// The eight powers a letter can be upgraded in; the value is the index into a letter's level lists.
enum class LetterPower {
    ProgressGems = 0,
    Travel = 1,
    Wallet = 2,
    Hints = 3,
    GoldenLetters = 4,
    Souvenir = 5,
    PiggyBank = 6,
    Treasure = 7,
};

constexpr auto EnumTable(LetterPower) {
    return std::to_array<engine::EnumEntry<LetterPower>>({
        {LetterPower::ProgressGems, "ProgressGems"},
        {LetterPower::Travel, "Travel"},
        {LetterPower::Wallet, "Wallet"},
        {LetterPower::Hints, "Hints"},
        {LetterPower::GoldenLetters, "GoldenLetters"},
        {LetterPower::Souvenir, "Souvenir"},
        {LetterPower::PiggyBank, "PiggyBank"},
        {LetterPower::Treasure, "Treasure"},
    });
}
