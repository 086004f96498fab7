#pragma once

#include "Gameplay/Missions/WordResult.h"

// The coins of one correct word by the kind of combo meter the game runs, given the combo level of the
// streak before the word. The three-level meter pays a coin for every correct word and its level in combo
// coins; the single meter pays a bonus word its coin and a puzzle word made at level 1 or above one combo
// coin.
struct WordCoins {
    static constexpr int ForWordMade(WordResult result, bool singleComboMeter) {
        if (!singleComboMeter) {
            return 1;
        }
        return result == WordResult::BonusWord ? 1 : 0;
    }

    static constexpr int ForCombo(int comboLevel, WordResult result, bool singleComboMeter) {
        if (!singleComboMeter) {
            return comboLevel;
        }
        return result == WordResult::PuzzleWord && comboLevel >= 1 ? 1 : 0;
    }
};
