/*
 * Builds a variation's feature id from its enum name: GoldenLetter gives "variation_goldenLetter",
 * and an empty name leaves the bare prefix.
 */
#include "LetterPowers/LevelVariationsConfig.h"

#include <cctype>

#include "Platform/Engine/EnumNames.h"

std::string LevelVariationsConfig::GetFeatureID(VariationType variation) {
    std::string name(engine::EnumName(variation));
    if (!name.empty()) {
        name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    }
    return "variation_" + name;
}
