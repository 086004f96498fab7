/*
 * Reads a level's puzzle and answers questions about its grid. PostDeserialization takes the
 * entries in one of three forms and checks crosswords against `width`, so the width has to be read
 * first. What cannot be read ends in Refuse, which empties both lists and leaves a reason. height
 * and GetLetter compute on first use and keep the result, so entries and width must be final
 * before either is called.
 */
#include "Data/Config/MissionData.h"

#include <algorithm>

#include <fmt/format.h>

#include "Platform/Json/RecordCodec.h"
#include "Platform/Json/Serial.h"
#include "Utilities/LVDebug.h"

// Plain words win over crossword entries here and in words(); both must pick the same list or the
// count and the words disagree.
std::size_t MissionData::wordCount() const { return wordList.empty() ? crosswords.size() : wordList.size(); }

std::vector<std::string> MissionData::words() const {
    if (!wordList.empty()) {
        return wordList;
    }
    std::vector<std::string> entries;
    entries.reserve(crosswords.size());
    for (const CrosswordWord& entry : crosswords) {
        entries.push_back(entry.word);
    }
    return entries;
}

// The lowest row reached by an entry decides: with width 5, a four-letter down entry at 7 starts
// in row 1 and gives 4 + 1 = 5 rows. A cached 0 means not yet computed, so a bad width is reported
// on each call.
int32_t MissionData::height() {
    if (m_CachedHeight != 0 || crosswords.empty()) {
        return m_CachedHeight;
    }
    if (!LVDebug::Verify(width > 0, LogTag::TitleData, "Width needs to be > 0")) {
        return 0;
    }
    int64_t rows = 0;
    for (const CrosswordWord& entry : crosswords) {
        const int64_t extent = entry.verticalDirection ? static_cast<int64_t>(entry.word.size()) : 1;
        rows = std::max(rows, extent + entry.startPosition / width);
    }
    m_CachedHeight = static_cast<int32_t>(std::min<int64_t>(rows, kMaxGridCells));
    return m_CachedHeight;
}

// Cells are numbered row after row: with width 5, position 7 is row 1, column 2.
char MissionData::GetLetter(int32_t position) {
    CacheGrid();
    if (position < 0 || static_cast<std::size_t>(position) >= m_LetterGrid.size()) {
        return ' ';
    }
    return m_LetterGrid[static_cast<std::size_t>(position)];
}

bool MissionData::FitsGrid(const CrosswordWord& entry, int32_t width) {
    // The width test must come before the modulo below, and the empty test before `size() - 1`.
    if (width <= 0 || entry.startPosition < 0 || entry.word.empty() ||
        !std::all_of(entry.word.begin(), entry.word.end(), IsGridLetter)) {
        return false;
    }
    const int64_t length = static_cast<int64_t>(entry.word.size());
    // With width 5, a three-letter across entry at 3 needs 3 + 3 = 6 columns and is rejected; at 2
    // it just fits.
    if (!entry.verticalDirection && entry.startPosition % width + length > width) {
        return false;
    }
    return entry.CellOf(entry.word.size() - 1, width) < kMaxGridCells;
}

// Lays the entries out once: the first entry on a cell owns it, and a later entry on that cell marks both
// as overlapped. Entries that do not fit were refused when read, so none is left out here but by a caller
// that filled the list itself.
void MissionData::CacheGrid() {
    if (m_GridCached) {
        return;
    }
    // Set before the work, so a grid that cannot be laid out is not tried and reported again for
    // each letter asked.
    m_GridCached = true;
    const int32_t rows = height();
    if (rows == 0) {
        return;
    }
    m_LetterGrid.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(rows), ' ');
    // For each cell, the index of the entry that took it first, or -1 while it is free.
    std::vector<int32_t> owner(m_LetterGrid.size(), -1);
    for (std::size_t index = 0; index < crosswords.size(); ++index) {
        CrosswordWord& entry = crosswords[index];
        entry.m_Positions.clear();
        if (!FitsGrid(entry, width)) {
            continue;
        }
        for (std::size_t letter = 0; letter < entry.word.size(); ++letter) {
            const auto cell = static_cast<std::size_t>(entry.CellOf(letter, width));
            entry.m_Positions.push_back(static_cast<int32_t>(cell));
            if (owner[cell] < 0) {
                owner[cell] = static_cast<int32_t>(index);
                m_LetterGrid[cell] = entry.word[letter];
            } else {
                entry.m_Overlap = Overlap::Overlapped;
                crosswords[static_cast<std::size_t>(owner[cell])].m_Overlap = Overlap::Overlapped;
            }
        }
    }
}

// A non-empty reason makes IsPlayable false, which LevelData::Load checks before it makes a
// mission. The report comes first because the reason is moved from afterwards.
void MissionData::Refuse(std::string reason) {
    LVDebug::Verify(false, LogTag::TitleData, reason);
    m_Refusal = std::move(reason);
    crosswords.clear();
    wordList.clear();
}

// Needs a non-empty array. The first element picks the form: a string means plain words, an object
// with a non-empty "w" means crossword entries, and anything else leaves the lists untouched
// without a refusal.
void MissionData::ReadEntries(const serial::Doc& entries) {
    const serial::Doc& first = entries.front();
    if (first.is_string()) {
        std::vector<std::string> read;
        for (const serial::Doc& element : entries) {
            if (!element.is_string()) {
                return Refuse(fmt::format("Level word list holds {}, which is no word", element.dump()));
            }
            read.push_back(element.get<std::string>());
        }
        wordList = std::move(read);
        return;
    }
    if (!first.is_object() || !first.contains("w") || !first["w"].is_string() || first["w"].get_ref<const std::string&>().empty()) {
        return;
    }
    auto read = serial::FromJson<std::vector<CrosswordWord>>(entries);
    for (const CrosswordWord& entry : read) {
        // One bad entry refuses the whole puzzle. A width of 0 does so for any entry, since
        // FitsGrid then fails.
        if (entry.word.size() < kMinEntryLength || !FitsGrid(entry, width)) {
            return Refuse(fmt::format("Crossword entry \"{}\" at {} does not fit a grid of width {}", entry.word,
                                      entry.startPosition, width));
        }
    }
    crosswords = std::move(read);
}

void MissionData::PostDeserialization(const serial::Doc& raw) {
    // "W" is preferred when both keys are present.
    const auto found = raw.find("W") != raw.end() ? raw.find("W") : raw.find("words");
    if (found == raw.end()) {
        return;
    }
    const serial::Doc& value = *found;
    if (value.is_array() && !value.empty()) {
        ReadEntries(value);
    } else if (value.is_string() && !value.get_ref<const std::string&>().empty()) {
        auto decoded = GridString2WordList(value.get_ref<const std::string&>(), width);
        if (!decoded) {
            return Refuse(fmt::format("Crossword grid \"{}\" of width {} cannot be read", value.get<std::string>(), width));
        }
        crosswords = std::move(*decoded);
    }
}

// Without crossword entries, as in a plain word puzzle, this gives a JSON null; those words travel
// under "L".
serial::Json MissionData::GridStringForWriting() const {
    const auto grid = WordList2GridString(crosswords, width);
    return grid ? serial::Json(*grid) : serial::Json();
}

void MissionData::IgnoreWhenRead(serial::Json) {}

SERIAL_DEFINE(MissionData)
