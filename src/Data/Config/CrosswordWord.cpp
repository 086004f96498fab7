/*
 * Derives a word's start and direction from a cell list, and letter cells from those two.
 */
#include "Data/Config/CrosswordWord.h"

#include "Platform/Json/RecordCodec.h"

void CrosswordWord::SetPositions(const std::vector<int32_t>& positions) {
    if (positions.empty()) {
        return;
    }
    startPosition = positions[0];
    // Cells 5 and 15 mean down, 5 and 6 across, and a single cell counts as across.
    verticalDirection = positions.size() > 1 && static_cast<int64_t>(positions[1]) - positions[0] != 1;
}

int64_t CrosswordWord::CellOf(std::size_t index, int32_t width) const {
    return static_cast<int64_t>(startPosition) + static_cast<int64_t>(index) * (verticalDirection ? width : 1);
}

SERIAL_DEFINE(CrosswordWord)
