#pragma once

#include <array>
#include <cstdint>

namespace engine {

// A pseudo-random generator made from a 32-bit seed whose draws are fixed for ever: equal seeds give equal
// series on every machine and in every run. It is the subtractive generator of Knuth (The Art of Computer
// Programming, vol. 2, 3.6) in the form the .NET runtime's seeded `System.Random(int)` uses, so a series
// recorded elsewhere with that type can be replayed here:
//   seeding: with MBIG = 2^31 - 1 and MSEED = 161803398, mj = MSEED - |seed| (|INT_MIN| taken as INT_MAX);
//     table[55] = mj; mk = 1; for i = 1..54: ii = 21 * i mod 55, table[ii] = mk, mk = mj - mk (plus MBIG when
//     negative), mj = table[ii]; then four times, for i = 1..55: table[i] -= table[1 + (i + 30) mod 55]
//     (plus MBIG when negative); the two cursors start at 0 and 21.
//   one sample: both cursors step forward (56 wraps to 1); r = table[a] - table[b], MBIG becomes MBIG - 1,
//     a negative r gets MBIG added; table[a] = r. All arithmetic wraps like 32-bit two's complement.
//   NextDouble() = sample / MBIG, in [0, 1); Next(bound) = (int)(NextDouble() * bound).
// Seed 0 starts with the samples 1559595546, 1755192844; seed 42 with 1434747710, 302596119.
class SeededRandom {
public:
    explicit SeededRandom(std::int32_t seed);

    // A sample in [0, 2^31 - 1).
    std::int32_t Next();
    // An integer in [0, maxExclusive); 0 when maxExclusive is 0. A negative bound is an argument error.
    std::int32_t Next(std::int32_t maxExclusive);
    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty. An inverted range is
    // an argument error.
    std::int32_t Next(std::int32_t minInclusive, std::int32_t maxExclusive);
    // A double in [0, 1).
    double NextDouble();

private:
    double Sample();
    double SampleForLargeRange();

    std::array<std::int32_t, 56> table_{};
    int next_ = 0;
    int nextP_ = 21;
};

}  // namespace engine
