/*
 * Keeps what a player has done in a level so that play can resume. Play collects words and hints
 * in a batch, WordsMade merges it into the state, and the query methods work on the merged lists.
 * CheckSimilarity tells whether a stored state fits a given level and puzzle. The variation
 * accessors and the setter for revealed positions serve the record reader and writer, translating
 * between saved forms and the members.
 */
#include "Data/Journey/LevelState.h"

#include <algorithm>

#include "Data/ServerClock.h"
#include "Platform/Json/RecordCodec.h"

bool WordMadeAtExtensions::Has(const std::vector<std::shared_ptr<WordMadeAt>>& words, std::string_view word) {
    return std::any_of(words.begin(), words.end(),
                       [word](const auto& made) { return made != nullptr && made->word == word; });
}

namespace {

bool HasHintAt(const std::vector<std::shared_ptr<HintLetterState>>& hints, int32_t index) {
    return std::any_of(hints.begin(), hints.end(), [index](const auto& hint) { return hint != nullptr && hint->idx == index; });
}

}  // namespace

void LevelState::Clear() {
    levelId.clear();
    wordsMade.clear();
    allWords.clear();
    hints.clear();
    hintPowers.clear();
    // Reset to nothing rather than to an empty list, because an empty list would mean that the
    // golden letters were already decided.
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

// A state whose puzzle words were never taken has nothing to contradict the puzzle.
bool LevelState::CheckSimilarity(std::string_view id, const std::vector<std::string>& puzzleWords) const {
    if (levelId != id) {
        return false;
    }
    return allWords.empty() || allWords == puzzleWords;
}

void LevelState::SetStartTime() { startTime = ServerClock::Now(); }

void LevelState::WordsMade(const WordsMadeBatch& batch) {
    for (const auto& made : batch.wordsMade) {
        // The check runs against the growing list, so repeats within one batch are dropped too:
        // CAT in the state and CAT, DOG, DOG in the batch leave CAT, DOG.
        if (made != nullptr && !WordMadeAtExtensions::Has(wordsMade, made->word)) {
            wordsMade.push_back(made);
        }
    }
    for (const auto& hint : batch.hints) {
        if (hint != nullptr && !HasHintAt(hints, hint->idx)) {
            // Hints are copied, so later changes to the batch's hint do not reach the state; words
            // above are shared with the batch.
            hints.push_back(std::make_shared<HintLetterState>(*hint));
        }
    }
    // These two replace the old values even when the batch holds no words: a default batch sets
    // the pending hint to -1 and the combo to 0.
    rvHint = batch.rvHint;
    comboCounter = batch.comboCounterForScore;
}

int32_t LevelState::GetXPAmountEarnedForLetter(char letter) const {
    int32_t count = 0;
    for (const auto& made : wordsMade) {
        if (made != nullptr) {
            // Repeats inside a word count, so "noon" and "on" give 3 for 'n'. The comparison is
            // case-sensitive.
            count += static_cast<int32_t>(std::count(made->word.begin(), made->word.end(), letter));
        }
    }
    return count;
}

std::optional<std::string> LevelState::GetFirstUnplayedWord() const {
    // Walks the puzzle's own order, not the order of play, and words made outside the puzzle have
    // no influence.
    for (const std::string& word : allWords) {
        if (!WordMadeAtExtensions::Has(wordsMade, word)) {
            return word;
        }
    }
    return std::nullopt;
}

std::optional<VariationType> LevelState::SavedVariation() const {
    // Default is saved as no value, and SetSavedVariation turns a missing value back into Default,
    // so the pair must stay in step.
    if (activeVariation == VariationType::Default) {
        return std::nullopt;
    }
    return activeVariation;
}

void LevelState::SetSavedVariation(std::optional<VariationType> variation) {
    activeVariation = variation.value_or(VariationType::Default);
}

void LevelState::SetLettersPositionsRevealed(const std::vector<int32_t>& indices) {
    for (const int32_t index : indices) {
        auto hint = std::make_shared<HintLetterState>();
        hint->idx = index;
        // The old form holds indices only, so each entry gets this fixed hint type. Entries are
        // added after the hints already present.
        hint->hintType = "oneHint";
        hints.push_back(std::move(hint));
    }
}

SERIAL_DEFINE(WordMadeAt)
SERIAL_DEFINE(HintLetterState)
SERIAL_DEFINE(HintPowerLetterState)
SERIAL_DEFINE(LevelState)
