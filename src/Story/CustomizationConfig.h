#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "Utilities/IDItem.h"

// One customisation item id read as its segments joined by "_": unit type, character, part slot, style and
// skin ("wagon_vuvevev_roof_mapleton_default"). A missing segment is none, and joins as an empty text.
class CustomizationConfig : public IDItem {
public:
    explicit CustomizationConfig(const std::string& itemId);

    // The id split on "_", empty segments kept.
    std::vector<std::string> Parts;

    std::optional<std::string> Unit() const { return Segment(0); }
    std::optional<std::string> Character() const { return Segment(1); }
    // The slot the item fills on its unit.
    std::optional<std::string> Part() const { return Segment(2); }
    std::optional<std::string> Style() const { return Segment(3); }
    // The unit id the item belongs to: unit type and character joined by "_".
    std::string GetCharacterUnit() const;
    // One slot of one unit: unit type, character and part slot joined by "_".
    std::string GetUnitPart() const;

private:
    std::optional<std::string> Segment(std::size_t index) const;
};
