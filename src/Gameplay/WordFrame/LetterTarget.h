#pragma once

#include <functional>

#include "Platform/Engine/Object.h"

namespace engine {
class Transform;
}

// A puzzle kind's collection point for the letters of a made word, instead of grid tiles: the letters fly to
// `transform` and the kind hears of each arrival by the letter's index in the word.
class LetterTarget {
public:
    engine::Ref<engine::Transform> transform;
    std::function<void(int letterIndex)> OnLetterArrived;
};
