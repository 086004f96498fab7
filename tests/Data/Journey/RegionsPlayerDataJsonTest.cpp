/*
 * Reads a saved regions section into player data and writes it back, holding the text form fixed
 * in both directions. One test goes through a full section, the other through nearly empty
 * objects.
 */
#include <gtest/gtest.h>

#include "Data/Economy/EconomyFixture.h"
#include "Data/Journey/RegionsPlayerData.h"
#include "Platform/Json/Serial.h"

namespace {

// A saved section with one region of every kind of entry; the text is what the backend keeps.
constexpr const char* kSaved =
    R"({"activeRegion":"r1","fixedCollectionLevelStatusBug":true,"regions":[{"completedTasks":["lm1_1","lm1_2"],)"
    R"("currentActiveTask":"travel_lm3","currentLandmark":"lm2","id":"r1","lastTreasureLandmarks":["lm4"],)"
    R"("removedTasks":[{"id":"gone","s":{"a":3}}],"travelTask":{"Class":"TravelPlayerTask","endLandmark":"lm3",)"
    R"("id":"travel_lm3","s":{"a":40,"l":2},"startLandmark":"lm2","task":{"id":"travel_lm3","levelAmount":-1,"maxLevelAmount":-1,"type":"travel"}},)"
    R"("unlockedTasks":[{"id":"lm2_1","s":{"l":1},"t":{"l":0,"u":1700000000000},"u":1699990000000},)"
    R"({"Class":"TreasurePlayerTask","id":"chest","landmark":"lm5","rewards":[{"CO":50}],"s":{}}]},)"
    R"({"id":"r2"}]})";

class RegionsSectionJsonTest : public EconomyTest {};

TEST_F(RegionsSectionJsonTest, ASavedSectionReadsAndWritesBackUnchanged) {
    const auto section = serial::FromText<RegionsPlayerData>(kSaved);
    ASSERT_EQ(section.regions.size(), 2u);
    const auto& region = *section.regions[0];
    ASSERT_NE(region.travelTask, nullptr);
    EXPECT_EQ(region.travelTask->endLandmark, "lm3");
    EXPECT_EQ(region.travelTask->status.currentAmount, 40);
    ASSERT_EQ(region.unlockedTasks.size(), 2u);
    // The first entry has no Class and reads as an ordinary task; the second names
    // TreasurePlayerTask and becomes a treasure task.
    EXPECT_FALSE(region.unlockedTasks[0]->IsTreasureTask());
    ASSERT_NE(region.unlockedTasks[0]->timerStatus, nullptr);
    // The zero is stored in the text as "l":0 under "t", and it has to survive the writing below
    // too.
    EXPECT_EQ(region.unlockedTasks[0]->timerStatus->levelsLeft, 0);
    EXPECT_TRUE(region.unlockedTasks[1]->IsTreasureTask());
    EXPECT_EQ(region.removedTasks[0]->status.currentAmount, 3);

    // The whole text is compared, so a changed key order or an extra default value fails here.
    EXPECT_EQ(section.GetJson(true), kSaved);
}

// Only the id was set on the region, so only the id is written, and a section with no regions
// becomes an empty object.
TEST_F(RegionsSectionJsonTest, EmptyMembersAreLeftOut) {
    RegionsPlayerData section;
    section.regions.push_back(std::make_shared<RegionPlayerData>("r1"));
    EXPECT_EQ(section.GetJson(false), R"({"regions":[{"id":"r1"}]})");
    EXPECT_EQ(RegionsPlayerData().GetJson(false), "{}");
}

}  // namespace
