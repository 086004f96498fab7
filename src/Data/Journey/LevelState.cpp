#include "Data/Journey/LevelState.h"

#include "Platform/Json/RecordCodec.h"

void LevelState::Clear() {
    levelId.clear();
    wordsMade.clear();
    allWords.clear();
    hints.clear();
    hintPowers.clear();
    golden.reset();
    collectionTracks = 0;
    extraCollectionTracks = 0;
    comboCounter = 0;
    activeVariation = VariationType::Default;
    elapsedTime = 0;
    playDuration = 0;
    timesStarted = 0;
    bonusWords = 0;
    wrongWords = 0;
    duplicateWords = 0;
    badWords = 0;
    hintsUsed = 0;
    coinsEarned = 0;
    coinsSpent = 0;
}

void LevelState::SetLettersPositionsRevealed(const std::vector<int32_t>& indices) {
    for (const int32_t index : indices) {
        auto hint = std::make_shared<HintLetterState>();
        hint->idx = index;
        hint->hintType = "oneHint";
        hints.push_back(std::move(hint));
    }
}

SERIAL_DEFINE(WordMadeAt)
SERIAL_DEFINE(HintLetterState)
SERIAL_DEFINE(HintPowerLetterState)
SERIAL_DEFINE(LevelState)
