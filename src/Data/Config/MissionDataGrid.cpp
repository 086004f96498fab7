// The grid string of crossword levels, both ways.
#include <algorithm>

#include <fmt/format.h>

#include "Data/Config/MissionData.h"
#include "Utilities/LVDebug.h"

namespace {

constexpr char kBlank = ' ';

// A byte of the text as the report shows it: printable as itself, any other byte by its code.
std::string Shown(char c) {
    // Where char is signed, bytes from 0x80 up are negative; the cast makes such a byte print as
    // \xe9, not as a negative number.
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x20 && byte < 0x7f ? std::string(1, c) : fmt::format("\\x{:02x}", byte);
}

// Used when writing only. Decoded cells hold kBlank or a letter, so CollectRuns compares with
// kBlank alone.
bool IsBlank(char cell) { return cell == '\0' || cell == ' ' || cell == '-'; }

// Expands the text into one char per cell: "cat2dog" becomes c, a, t, two blanks, d, o, g, eight
// cells in all. A space in the text is one blank cell of its own. Empty text gives an empty list,
// not a failure.
std::optional<std::vector<char>> CellsOf(std::string_view text) {
    std::vector<char> cells;
    // Blanks announced by the digits read so far, added only when the next cell arrives. A number
    // at the end of the text therefore adds no cells, in line with the writer, which drops
    // trailing blanks.
    int64_t pending = 0;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char c = text[index];
        if (c >= '0' && c <= '9') {
            pending = pending * 10 + (c - '0');
            // Checked after each digit, so a long row of digits stops here before the sum can
            // overflow.
            if (pending > MissionData::kMaxGridCells) {
                LVDebug::Verify(false, LogTag::TitleData, "Crossword grid is larger than any level");
                return std::nullopt;
            }
            continue;
        }
        if (c != ' ' && !MissionData::IsGridLetter(c)) {
            LVDebug::Verify(false, LogTag::TitleData,
                            fmt::format("Crossword grid holds '{}' at {}, which is no letter of the level", Shown(c), index));
            return std::nullopt;
        }
        // Counts the blanks and the new cell before anything is inserted, so the list never grows
        // past the limit.
        if (static_cast<int64_t>(cells.size()) + pending + 1 > MissionData::kMaxGridCells) {
            LVDebug::Verify(false, LogTag::TitleData, "Crossword grid is larger than any level");
            return std::nullopt;
        }
        cells.insert(cells.end(), static_cast<std::size_t>(pending), kBlank);
        cells.push_back(c);
        pending = 0;
    }
    return cells;
}

// Each maximal run of letters of kMinEntryLength or more along one line of cells becomes an entry.
template <class CellAt>
void CollectRuns(std::size_t length, CellAt cellAt, bool vertical, std::vector<CrosswordWord>& entries) {
    std::size_t runStart = 0;
    std::string run;
    // Runs one step past the line: that extra step yields no cell and so closes a run that touches
    // the edge.
    for (std::size_t step = 0; step <= length; ++step) {
        const auto cell = step < length ? cellAt(step) : std::optional<std::pair<int32_t, char>>();
        if (cell && cell->second != kBlank) {
            if (run.empty()) {
                // The position in the whole grid, not the step along the line, because entries
                // store their start as a cell number.
                runStart = static_cast<std::size_t>(cell->first);
            }
            run.push_back(cell->second);
            continue;
        }
        if (run.size() >= MissionData::kMinEntryLength) {
            entries.emplace_back(run, static_cast<int32_t>(runStart), vertical);
        }
        run.clear();
    }
}

}  // namespace

std::optional<std::vector<CrosswordWord>> MissionData::GridString2WordList(std::string_view text, int32_t width) {
    if (!LVDebug::Verify(width > 0, LogTag::TitleData, "Width needs to be > 0")) {
        return std::nullopt;
    }
    auto cells = CellsOf(text);
    if (!cells) {
        return std::nullopt;
    }
    const auto columns = static_cast<std::size_t>(width);
    // Rounded up so that a short last row counts: 8 cells at width 5 give (8 + 4) / 5 = 2 rows.
    const std::size_t rows = (cells->size() + columns - 1) / columns;
    std::vector<CrosswordWord> entries;
    // A cell past the end of the text is no cell: the last row may be shorter than the others.
    auto cellAt = [&](std::size_t cell) -> std::optional<std::pair<int32_t, char>> {
        if (cell >= cells->size()) {
            return std::nullopt;
        }
        return std::pair(static_cast<int32_t>(cell), (*cells)[cell]);
    };
    for (std::size_t row = 0; row < rows; ++row) {
        // Each row is scanned on its own, so a word never runs on from the end of one row into the
        // next.
        CollectRuns(columns, [&](std::size_t column) { return cellAt(row * columns + column); }, false, entries);
    }
    // When the text is shorter than one row, the columns beyond it have no cells and are skipped.
    for (std::size_t column = 0; column < std::min(columns, cells->size()); ++column) {
        CollectRuns(rows, [&](std::size_t row) { return cellAt(row * columns + column); }, true, entries);
    }
    // Rows were collected before columns, so the entries have to be merged into start order here.
    std::stable_sort(entries.begin(), entries.end(), [](const CrosswordWord& a, const CrosswordWord& b) {
        if (a.startPosition != b.startPosition) {
            return a.startPosition < b.startPosition;
        }
        return !a.verticalDirection && b.verticalDirection;
    });
    return entries;
}

// Inverse of the reader: with width 5, "cat" across at 0 and "dog" across at 5 give "cat2dog". A
// single entry that does not fit cancels the whole text.
std::optional<std::string> MissionData::WordList2GridString(const std::vector<CrosswordWord>& entries, int32_t width) {
    if (entries.empty() || width <= 0) {
        return std::nullopt;
    }
    std::vector<char> grid;
    for (const CrosswordWord& entry : entries) {
        if (!FitsGrid(entry, width)) {
            return std::nullopt;
        }
        for (std::size_t letter = 0; letter < entry.word.size(); ++letter) {
            const auto cell = static_cast<std::size_t>(entry.CellOf(letter, width));
            if (grid.size() <= cell) {
                // Grows only to the furthest letter; the cells skipped are '\0', which counts as
                // blank when written.
                grid.resize(cell + 1, '\0');
            }
            // Where entries cross, the later one writes the cell again.
            grid[cell] = entry.word[letter];
        }
    }
    return CharGrid2GridString(grid);
}

std::string MissionData::CharGrid2GridString(const std::vector<char>& grid) {
    std::string text;
    std::size_t blanks = 0;
    for (const char cell : grid) {
        if (IsBlank(cell)) {
            ++blanks;
            continue;
        }
        // A count is written only in front of a letter, so blanks still pending at the end are
        // lost on purpose: the reader treats missing cells as no cells.
        if (blanks > 0) {
            text += std::to_string(blanks);
            blanks = 0;
        }
        text.push_back(cell);
    }
    return text;
}
