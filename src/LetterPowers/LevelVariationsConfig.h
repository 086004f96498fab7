#pragma once

#include <string>

#include "LetterPowers/VariationType.h"

// The level variations' configuration.
class LevelVariationsConfig {
public:
    // "variation_" and the variation's name with a lower-case first letter: the feature a variation unlocks.
    static std::string GetFeatureID(VariationType variation);
};
