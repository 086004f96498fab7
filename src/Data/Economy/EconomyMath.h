#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Balances and amounts are 32-bit. Sums and products are taken in 64 bits and then held at the 32-bit
// range, so that a huge reward or hostile saved data saturates instead of wrapping into a negative balance.
inline std::int32_t ClampToInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// For factors of 32 bits (signed or unsigned), whose product always fits in 64.
inline std::int32_t MultiplyClamped(std::int64_t a, std::int64_t b) { return ClampToInt32(a * b); }

// Times in epoch milliseconds and configured offsets are 64-bit; a hostile configuration saturates instead of
// overflowing.
inline std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    return sum;
}

inline std::int64_t SaturatingSubtract(std::int64_t a, std::int64_t b) {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(a, b, &difference)) {
        return b < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    return difference;
}
