#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Engine/EnumNames.h"
#include "Platform/Json/Record.h"

// Whether a crossword entry shares a cell with another entry; shared entries score double.
enum class Overlap {
    Single = 0,
    Overlapped = 1,
};

constexpr auto EnumTable(Overlap) {
    return std::to_array<engine::EnumEntry<Overlap>>({{Overlap::Single, "Single"}, {Overlap::Overlapped, "Overlapped"}});
}

// One entry of a crossword: a word laid out from a start cell (row * width + column), across or down.
class CrosswordWord {
public:
    std::string word;
    int32_t startPosition = 0;
    bool verticalDirection = false;
    // Filled when the grid is laid out: the cell of each letter, and whether a cell is shared.
    std::vector<int32_t> m_Positions;
    Overlap m_Overlap = Overlap::Single;

    CrosswordWord() = default;
    CrosswordWord(std::string text, int32_t start, bool vertical)
        : word(std::move(text)), startPosition(start), verticalDirection(vertical) {}

    // The older form lists the cells of the word: the first is the start, and a step other than one cell
    // to the right means the word runs down.
    void SetPositions(const std::vector<int32_t>& positions);
    float GetMultiplier() const { return m_Overlap == Overlap::Overlapped ? 2.0f : 1.0f; }
    // The cell of letter `index` in a grid of `width` columns.
    int64_t CellOf(std::size_t index, int32_t width) const;

    bool operator==(const CrosswordWord& other) const {
        return word == other.word && startPosition == other.startPosition &&
               verticalDirection == other.verticalDirection;
    }

    static auto SerialMembers() {
        using C = CrosswordWord;
        return serial::Members(serial::Field("w", &C::word), serial::Field("s", &C::startPosition),
                               serial::Field("v", &C::verticalDirection), serial::Setter("p", &C::SetPositions));
    }
    SERIAL_RECORD(CrosswordWord);
};
