#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "LetterPowers/VariationType.h"
#include "Platform/Json/Record.h"

// One word the player made in a level, with how it was traced.
class WordMadeAt {
public:
    std::string word;
    int32_t makingTimeMs = 0;
    std::vector<int32_t> orbs;
    int32_t shuffles = 0;

    static auto SerialMembers() {
        using C = WordMadeAt;
        return serial::Members(serial::Field("w", &C::word), serial::Field("word", &C::word, serial::ReadOnly),
                               serial::Field("t", &C::makingTimeMs),
                               serial::Field("makingTimeMs", &C::makingTimeMs, serial::ReadOnly),
                               serial::Field("o", &C::orbs), serial::Field("orbs", &C::orbs, serial::ReadOnly),
                               serial::Field("s", &C::shuffles),
                               serial::Field("shuffles", &C::shuffles, serial::ReadOnly));
    }
    SERIAL_RECORD(WordMadeAt);
};

// A grid tile revealed by a hint.
class HintLetterState {
public:
    int32_t idx = 0;
    std::string hintType;

    static auto SerialMembers() {
        using C = HintLetterState;
        return serial::Members(serial::Field("i", &C::idx), serial::Field("idx", &C::idx, serial::ReadOnly),
                               serial::Field("h", &C::hintType),
                               serial::Field("hintType", &C::hintType, serial::ReadOnly));
    }
    SERIAL_RECORD(HintLetterState);
};

// A ring letter that carries a hint power.
class HintPowerLetterState {
public:
    char letter = '\0';
    std::string hintType;

    static auto SerialMembers() {
        using C = HintPowerLetterState;
        return serial::Members(serial::Field("l", &C::letter), serial::Field("letter", &C::letter, serial::ReadOnly),
                               serial::Field("h", &C::hintType),
                               serial::Field("hintType", &C::hintType, serial::ReadOnly));
    }
    SERIAL_RECORD(HintPowerLetterState);
};

namespace WordMadeAtExtensions {
// Whether any entry is the word, compared exactly.
bool Has(const std::vector<std::shared_ptr<WordMadeAt>>& words, std::string_view word);
}  // namespace WordMadeAtExtensions

// What play has gathered since the state was last saved, merged into it when the batch is taken.
struct WordsMadeBatch {
    std::vector<std::shared_ptr<WordMadeAt>> wordsMade;
    std::vector<std::shared_ptr<HintLetterState>> hints;
    int32_t rvHint = -1;
    int32_t comboCounterForScore = 0;
};

// The saved state of the level a task is playing, so that a level resumes where the player left it. Kept
// inside the player task; every member is part of the saved form so that nothing is lost on a reload.
class LevelState {
public:
    std::string levelId;
    std::vector<std::string> allWords;
    std::vector<std::shared_ptr<WordMadeAt>> wordsMade;
    std::vector<std::shared_ptr<HintLetterState>> hints;
    // Nothing until the level has decided its golden letters.
    std::optional<std::vector<char>> golden;
    std::vector<std::shared_ptr<HintPowerLetterState>> hintPowers;
    // Tile of the pending rewarded-video hint, -1 for none; lives in memory only.
    int32_t rvHint = -1;
    int32_t comboCounter = 0;
    VariationType activeVariation = VariationType::Default;
    int32_t collectionTracks = 0;
    int32_t extraCollectionTracks = 0;
    int64_t startTime = 0;
    int64_t elapsedTime = 0;
    float playDuration = 0;
    int32_t timesStarted = 0;
    int32_t bonusWords = 0;
    int32_t wrongWords = 0;
    int32_t duplicateWords = 0;
    int32_t badWords = 0;
    int32_t hintsUsed = 0;
    int32_t coinsEarned = 0;
    int32_t coinsSpent = 0;

    LevelState() = default;
    explicit LevelState(std::string id) : levelId(std::move(id)) {}

    // Forgets the level and everything played in it; the start time and the pending rewarded hint stay.
    void Clear();

    // Whether this state belongs to the level and its puzzle: the same id and, once the puzzle's words
    // were taken, the same words in the same order.
    bool CheckSimilarity(std::string_view id, const std::vector<std::string>& puzzleWords) const;
    void SetStartTime();
    void IncBadWord() { ++badWords; }
    void IncDuplicateWord() { ++duplicateWords; }
    void IncWrongWordMade() { ++wrongWords; }
    void IncHintUsed() { ++hintsUsed; }
    void IncBonusWord() { ++bonusWords; }
    // Adds the batch's new words and newly revealed tiles, each once, and takes its pending hint and combo.
    void WordsMade(const WordsMadeBatch& batch);
    // How often the letter occurs over all words made, every occurrence counted.
    int32_t GetXPAmountEarnedForLetter(char letter) const;
    // The first puzzle word not made yet; nothing when every word is made or none was taken.
    std::optional<std::string> GetFirstUnplayedWord() const;

    // The older form of the hints: a list of revealed tile indices, each revealed by a single hint.
    void SetLettersPositionsRevealed(const std::vector<int32_t>& indices);

    static auto SerialMembers() {
        using C = LevelState;
        return serial::Members(
            serial::Field("id", &C::levelId), serial::Field("levelId", &C::levelId, serial::ReadOnly),
            serial::Field("a", &C::allWords), serial::Field("allWords", &C::allWords, serial::ReadOnly),
            serial::Field("m", &C::wordsMade), serial::Field("wordsMade", &C::wordsMade, serial::ReadOnly),
            serial::Field("h", &C::hints), serial::Field("hints", &C::hints, serial::ReadOnly),
            serial::Setter("lettersPositionsRevealed", &C::SetLettersPositionsRevealed),
            serial::Field("g", &C::golden), serial::Field("golden", &C::golden, serial::ReadOnly),
            serial::Field("p", &C::hintPowers), serial::Field("hintPowers", &C::hintPowers, serial::ReadOnly),
            serial::Field("rvHint", &C::rvHint, serial::ReadOnly), serial::Field("c", &C::comboCounter),
            serial::Field("comboCounter", &C::comboCounter, serial::ReadOnly), serial::Property("v", &C::SavedVariation, &C::SetSavedVariation),
            serial::Property("activeVariation", &C::SavedVariation, &C::SetSavedVariation, serial::ReadOnly),
            serial::Field("t", &C::collectionTracks),
            serial::Field("collectionTracks", &C::collectionTracks, serial::ReadOnly),
            serial::Field("e", &C::extraCollectionTracks),
            serial::Field("extraCollectionTracks", &C::extraCollectionTracks, serial::ReadOnly),
            serial::Field("st", &C::startTime), serial::Field("startTime", &C::startTime, serial::ReadOnly),
            serial::Field("ee", &C::elapsedTime), serial::Field("elapsedTime", &C::elapsedTime, serial::ReadOnly),
            serial::Field("d", &C::playDuration), serial::Field("playDuration", &C::playDuration, serial::ReadOnly),
            serial::Field("i", &C::timesStarted), serial::Field("timesStarted", &C::timesStarted, serial::ReadOnly),
            serial::Field("bw", &C::bonusWords), serial::Field("bonusWords", &C::bonusWords, serial::ReadOnly),
            serial::Field("ww", &C::wrongWords), serial::Field("wrongWords", &C::wrongWords, serial::ReadOnly),
            serial::Field("dw", &C::duplicateWords),
            serial::Field("duplicateWords", &C::duplicateWords, serial::ReadOnly), serial::Field("ba", &C::badWords),
            serial::Field("badWords", &C::badWords, serial::ReadOnly), serial::Field("hu", &C::hintsUsed),
            serial::Field("hintsUsed", &C::hintsUsed, serial::ReadOnly), serial::Field("ce", &C::coinsEarned),
            serial::Field("coinsEarned", &C::coinsEarned, serial::ReadOnly), serial::Field("cs", &C::coinsSpent),
            serial::Field("coinsSpent", &C::coinsSpent, serial::ReadOnly));
    }
    SERIAL_RECORD(LevelState);

private:
    // Saves written by the game store the default variation as null.
    std::optional<VariationType> SavedVariation() const;
    void SetSavedVariation(std::optional<VariationType> variation);
};
