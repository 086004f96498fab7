/*
 * Checks how an item id is cut at its underscores into unit (the first two segments), part, slot
 * (unit and part together) and style, and what a short id gives.
 */
#include "Story/CustomizationConfig.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(CustomizationConfigTest, AnItemIdNamesItsUnitAndSlotAndMissingSegmentsAreNone) {
    struct Case {
        const char* id;
        const char* unit;
        std::optional<std::string> part;
        const char* slot;
        std::optional<std::string> style;
    };
    // Unit and slot keep the underscore of a missing segment: "wagon" gives "wagon_" and
    // "wagon__", while part and style become nullopt. A hyphen does not cut, so "science-station"
    // stays one segment.
    const Case cases[] = {
        {"wagon_vuvevev_roof_mapleton_default", "wagon_vuvevev", "roof", "wagon_vuvevev_roof", "mapleton"},
        {"locomotive_vizur_outfit2_vuvevev_zombiedoctor", "locomotive_vizur", "outfit2", "locomotive_vizur_outfit2",
         "vuvevev"},
        {"wagon_science-station_dome", "wagon_science-station", "dome", "wagon_science-station_dome", std::nullopt},
        {"wagon_vuvevev", "wagon_vuvevev", std::nullopt, "wagon_vuvevev_", std::nullopt},
        {"wagon", "wagon_", std::nullopt, "wagon__", std::nullopt},
        {"wagon__roof", "wagon_", "roof", "wagon__roof", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const CustomizationConfig item(c.id);
        EXPECT_EQ(item.id, c.id);
        EXPECT_EQ(item.GetCharacterUnit(), c.unit);
        EXPECT_EQ(item.Part(), c.part);
        EXPECT_EQ(item.GetUnitPart(), c.slot);
        EXPECT_EQ(item.Style(), c.style);
    }
}

}  // namespace
