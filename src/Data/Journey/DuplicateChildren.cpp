/*
 * Converts a track position to a tile index by shifting, dividing and truncating: position 100
 * gives 110 / 120, tile 0, while 110 gives tile 1.
 */
#include "Data/Journey/DuplicateChildren.h"

#include <algorithm>
#include <cmath>
#include <limits>

int32_t DuplicateChildren::GetTileIndexFromPostion(float position) {
    const float index = std::trunc((position - static_cast<float>(s_FocusOffsetMap)) / s_TileDepth);
    if (std::isnan(index)) {
        return 0;
    }
    // The limits are doubles because float cannot hold 2147483647; it would round up to
    // 2147483648, and casting that to int32_t is undefined.
    constexpr double lowest = std::numeric_limits<int32_t>::min();
    constexpr double highest = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(static_cast<double>(index), lowest, highest));
}
