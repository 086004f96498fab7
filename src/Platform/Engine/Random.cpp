/*
 * Draws all numbers from one shared four-word state, so the order of calls decides who gets which
 * number. Seeding replaces all four words.
 */
#include "Platform/Engine/Random.h"

#include "Platform/Engine/StaticState.h"

namespace engine {
namespace {

struct Xorshift128 {
    std::uint32_t x, y, z, w;
};

constexpr std::uint32_t kSeedMultiplier = 1812433253u;

Xorshift128 Seeded(std::int32_t seed) {
    Xorshift128 s{};
    s.x = static_cast<std::uint32_t>(seed);
    s.y = s.x * kSeedMultiplier + 1;
    s.z = s.y * kSeedMultiplier + 1;
    s.w = s.z * kSeedMultiplier + 1;
    return s;
}

Xorshift128& State() {
    static Xorshift128 state = Seeded(Random::kResetSeed);
    // Registered once, on first use; a reset before that has nothing to undo, as the state starts
    // from the same seed.
    static const bool registered = StaticState::Register([] { State() = Seeded(Random::kResetSeed); });
    (void)registered;
    return state;
}

}  // namespace

void Random::InitState(std::int32_t seed) {
    State() = Seeded(seed);
}

std::uint32_t Random::NextUInt() {
    Xorshift128& s = State();
    const std::uint32_t t = s.x ^ (s.x << 11);
    s.x = s.y;
    s.y = s.z;
    s.z = s.w;
    s.w = s.w ^ (s.w >> 19) ^ t ^ (t >> 8);
    return s.w;
}

std::int32_t Random::Range(std::int32_t minInclusive, std::int32_t maxExclusive) {
    // An empty range returns before drawing, so the stream does not advance.
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // The high half of the product is always below the span: a word of 0x80000000 with a span of
    // 10 gives 5.
    const std::uint64_t offset = (std::uint64_t{NextUInt()} * span) >> 32;
    return static_cast<std::int32_t>(minInclusive + static_cast<std::int64_t>(offset));
}

float Random::value() {
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f;
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + value() * (maxInclusive - minInclusive);
}

}  // namespace engine
