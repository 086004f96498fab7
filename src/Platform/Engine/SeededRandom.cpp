/*
 * Fills a table from the seed and then makes each sample by subtracting one table slot from
 * another and storing the result back. The public draws scale such samples to a range. Each draw
 * moves the shared cursors, so the order and kind of calls decide what later calls return.
 */
#include "Platform/Engine/SeededRandom.h"

#include <limits>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::int32_t kBig = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kSeed = 161803398;

// 32-bit two's complement arithmetic without undefined overflow.
constexpr std::int32_t Wrap(std::int64_t v) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v)));
}

}  // namespace

SeededRandom::SeededRandom(std::int32_t seed) {
    // INT_MIN has no positive counterpart in 32 bits, so it shares the series of INT_MAX; a seed
    // and its negative also share one.
    const std::int32_t subtraction = seed == std::numeric_limits<std::int32_t>::min() ? kBig : (seed < 0 ? -seed : seed);
    std::int32_t mj = Wrap(std::int64_t{kSeed} - subtraction);
    table_[55] = mj;
    std::int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 have no common factor, so the steps fill slots 1 to 54 once each (21, 42, 8,
        // ...); slot 0 stays unused.
        const int ii = (21 * i) % 55;
        table_[ii] = mk;
        mk = Wrap(std::int64_t{mj} - mk);
        if (mk < 0) {
            mk = Wrap(std::int64_t{mk} + kBig);
        }
        mj = table_[ii];
    }
    for (int k = 1; k < 5; ++k) {
        for (int i = 1; i < 56; ++i) {
            // Works in place, so the order counts: from i = 25 on, the slot subtracted (first slot
            // 1) has already been changed in this pass.
            table_[i] = Wrap(std::int64_t{table_[i]} - table_[1 + (i + 30) % 55]);
            if (table_[i] < 0) {
                table_[i] = Wrap(std::int64_t{table_[i]} + kBig);
            }
        }
    }
}

std::int32_t SeededRandom::Next() {
    if (++next_ >= 56) {
        next_ = 1;
    }
    if (++nextP_ >= 56) {
        nextP_ = 1;
    }
    std::int32_t r = Wrap(std::int64_t{table_[next_]} - table_[nextP_]);
    if (r == kBig) {
        --r;
    }
    if (r < 0) {
        r = Wrap(std::int64_t{r} + kBig);
    }
    table_[next_] = r;
    return r;
}

double SeededRandom::Sample() {
    return Next() * (1.0 / kBig);
}

// Ranges wider than 2^31 - 1 need more than the 31 bits of one sample.
double SeededRandom::SampleForLargeRange() {
    // Takes two draws, one for the size and one for the sign.
    std::int32_t result = Next();
    if (Next() % 2 == 0) {
        result = -result;
    }
    double d = result;
    // Shifts -(2^31 - 2)..2^31 - 2 to 0..4294967292; dividing by 4294967293 then keeps the result
    // below 1.
    d += kBig - 1;
    d /= 2.0 * kBig - 1;
    return d;
}

std::int32_t SeededRandom::Next(std::int32_t maxExclusive) {
    if (maxExclusive < 0) {
        throw std::invalid_argument("SeededRandom::Next: the bound must not be negative");
    }
    return static_cast<std::int32_t>(Sample() * maxExclusive);
}

std::int32_t SeededRandom::Next(std::int32_t minInclusive, std::int32_t maxExclusive) {
    if (minInclusive > maxExclusive) {
        throw std::invalid_argument("SeededRandom::Next: the minimum must not exceed the maximum");
    }
    // Needs 64 bits: the widest range, INT_MIN to INT_MAX, is 4294967295.
    const std::int64_t range = std::int64_t{maxExclusive} - minInclusive;
    if (range <= kBig) {
        // For -5 to 5 the range is 10, so a sample of 0.73 gives 7 and the result 2. Equal bounds
        // still use up a draw.
        return static_cast<std::int32_t>(static_cast<std::int32_t>(Sample() * static_cast<double>(range)) + minInclusive);
    }
    return static_cast<std::int32_t>(static_cast<std::int64_t>(SampleForLargeRange() * static_cast<double>(range)) +
                                     minInclusive);
}

double SeededRandom::NextDouble() {
    return Sample();
}

}  // namespace engine
