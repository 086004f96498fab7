#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Config/CrosswordWord.h"
#include "Platform/Json/Record.h"

// The puzzle of a level: either plain target words or a crossword laid out on a grid of `width` columns.
// Crosswords travel as a compact grid string: the letters row after row, a run of k blank cells written as
// the number k, rows not separated.
class MissionData {
public:
    // The largest grid a level may ask for; more cells than this is a corrupt definition, not a puzzle.
    static constexpr int64_t kMaxGridCells = 10000;
    static constexpr std::size_t kMinEntryLength = 3;

    int32_t width = 0;
    std::string extra;
    int32_t amount = 0;
    std::vector<std::string> wordList;
    std::vector<CrosswordWord> crosswords;

    // Why the puzzle cannot be played (a grid that does not decode, an entry off its row); empty when it can.
    const std::string& Refusal() const { return m_Refusal; }
    bool IsPlayable() const { return m_Refusal.empty(); }

    std::size_t wordCount() const;
    std::vector<std::string> words() const;
    // Rows of the crossword; 0 without entries or with a width below 1 (reported).
    int32_t height();
    // The grid letter of a cell, a space outside the grid or on a blank cell.
    char GetLetter(int32_t position);

    // A letter that takes a cell of the grid in the game's languages (their words are written in a to z).
    static bool IsGridLetter(char letter) { return letter >= 'a' && letter <= 'z'; }
    // Whether every letter of the entry is a grid letter and the entry stays within its row and the grid.
    static bool FitsGrid(const CrosswordWord& entry, int32_t width);

    // The entries of a grid string, in start order (across before down at the same start); nothing, with a
    // report, for a width below 1, a character that is neither a digit, a space nor a grid letter, or a grid
    // larger than kMaxGridCells.
    static std::optional<std::vector<CrosswordWord>> GridString2WordList(std::string_view text, int32_t width);
    // The grid string of the entries; nothing for no entries, a width below 1 or an entry that does not fit.
    static std::optional<std::string> WordList2GridString(const std::vector<CrosswordWord>& entries, int32_t width);
    // Run-length form of a row-after-row grid: '\0', ' ' and '-' are blank cells; trailing blanks are dropped.
    static std::string CharGrid2GridString(const std::vector<char>& grid);

    // Reads "W" (or "words"): an array of words, an array of entries, or a grid string.
    void PostDeserialization(const serial::Doc& raw);

    static auto SerialMembers() {
        using C = MissionData;
        return serial::Members(serial::Field("n", &C::width), serial::Field("e", &C::extra),
                               serial::Field("a", &C::amount), serial::Field("L", &C::wordList),
                               serial::Property("W", &C::GridStringForWriting, &C::IgnoreWhenRead));
    }
    SERIAL_RECORD(MissionData);

private:
    std::string m_Refusal;
    std::vector<char> m_LetterGrid;
    int32_t m_CachedHeight = 0;
    bool m_GridCached = false;

    void Refuse(std::string reason);
    void ReadEntries(const serial::Doc& entries);
    void CacheGrid();
    serial::Json GridStringForWriting() const;
    // "W" can hold three forms, so the post-read hook reads it once all other keys are known.
    void IgnoreWhenRead(serial::Json);
};
