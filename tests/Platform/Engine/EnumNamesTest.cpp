/*
 * Looks up enumerators by value and by name through the table that EnumTable supplies for an enum
 * whose values have gaps.
 */
#include "Platform/Engine/EnumNames.h"

#include <gtest/gtest.h>

#include <array>

namespace {

enum class Gappy { A = 1, B = 2, C = 10, D = 1000 };
constexpr auto EnumTable(Gappy) {
    return std::to_array<engine::EnumEntry<Gappy>>(
        {{Gappy::A, "A"}, {Gappy::B, "B"}, {Gappy::C, "Soft"}, {Gappy::D, "None"}});
}

TEST(EnumNames, NamesAndValuesOfAnEnumerationWithGaps) {
    EXPECT_EQ(engine::EnumName(Gappy::C), "Soft");
    // 11 lies between C = 10 and D = 1000 but has no entry, so its name is empty.
    EXPECT_EQ(engine::EnumName(static_cast<Gappy>(11)), "");
    EXPECT_EQ(engine::EnumFromName<Gappy>("None"), Gappy::D);
    EXPECT_EQ(engine::EnumFromName<Gappy>("none"), std::nullopt);
    EXPECT_EQ(engine::EnumFromNameIgnoreCase<Gappy>("nOnE"), Gappy::D);
    EXPECT_TRUE(engine::EnumIsDefined(Gappy::B));
    EXPECT_FALSE(engine::EnumIsDefined(static_cast<Gappy>(3)));
    EXPECT_EQ(engine::EnumEntries<Gappy>().size(), 4u);
    // Keeps the lookup usable in constant expressions.
    static_assert(engine::EnumName(Gappy::A) == "A");
}

}  // namespace
