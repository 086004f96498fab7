/*
 * Splits an item id into segments and joins the leading ones into unit and slot ids.
 */
#include "Story/CustomizationConfig.h"

#include "Utilities/Strings.h"

CustomizationConfig::CustomizationConfig(const std::string& itemId) : Parts(Strings::Split(itemId, '_')) {
    id = itemId;
}

std::optional<std::string> CustomizationConfig::Segment(std::size_t index) const {
    return index < Parts.size() ? std::optional<std::string>(Parts[index]) : std::nullopt;
}

// The separator is written even when a segment is missing: "wagon" gives "wagon_".
std::string CustomizationConfig::GetCharacterUnit() const { return Unit().value_or("") + "_" + Character().value_or(""); }

std::string CustomizationConfig::GetUnitPart() const { return GetCharacterUnit() + "_" + Part().value_or(""); }
