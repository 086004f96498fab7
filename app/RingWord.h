#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Math.h"

// The level's ring of letter orbs as the front ends that take typed words see it: the letters in the ring's
// order, and where on screen a finger goes to trace a word over it.
class RingWord {
public:
    // The ring's letters in its order, lower case; empty where no ring is on screen.
    static std::string Letters();
    // The screen centres of the ring's orbs, in the order of `Letters`.
    static std::vector<engine::Vector2> OrbPoints();
    // `Letters` and `OrbPoints` into the caller's buffers, cleared first: a caller that reads the ring every
    // frame reuses their room.
    static void Read(std::string& letters, std::vector<engine::Vector2>& points);
    // The screen points of the orbs that spell `word` (any case), each orb once, in the word's order; none
    // when no ring is on screen or it cannot spell the word.
    static std::optional<std::vector<engine::Vector2>> TracePoints(std::string_view word);
};
