#pragma once

#include <cstdint>

namespace engine {

// The engine's shared random generator: one xorshift128 stream (Marsaglia, "Xorshift RNGs", 2003: t = x ^
// (x << 11); x, y, z = y, z, w; w = w ^ (w >> 19) ^ t ^ (t >> 8)) for the whole process, used from the
// main thread. `InitState(seed)` sets x = seed and each further word to the previous one times 1812433253
// plus 1 (32-bit wrap-around). Every reset of the process-wide state returns it to `kResetSeed`, so a test
// that draws without seeding still sees the same series on every run.
class Random {
public:
    static constexpr std::int32_t kResetSeed = 0x5EED;

    static void InitState(std::int32_t seed);

    // A uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive);
    // A uniform float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // A uniform float in [0, 1], both ends included (23 random bits over 2^23 - 1).
    static float value();

    // The next raw 32-bit word.
    static std::uint32_t NextUInt();
};

}  // namespace engine
