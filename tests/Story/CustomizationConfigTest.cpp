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
    };
    const Case cases[] = {
        {"wagon_vuvevev_roof_mapleton_default", "wagon_vuvevev", "roof"},
        {"locomotive_vizur_outfit2_vuvevev_zombiedoctor", "locomotive_vizur", "outfit2"},
        {"wagon_science-station_dome", "wagon_science-station", "dome"},
        {"wagon_vuvevev", "wagon_vuvevev", std::nullopt},
        {"wagon", "wagon_", std::nullopt},
        {"wagon__roof", "wagon_", "roof"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const CustomizationConfig item(c.id);
        EXPECT_EQ(item.id, c.id);
        EXPECT_EQ(item.GetCharacterUnit(), c.unit);
        EXPECT_EQ(item.Part(), c.part);
    }
}

}  // namespace
