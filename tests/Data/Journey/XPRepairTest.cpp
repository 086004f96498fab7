/*
 * Builds a road of three reward levels and compares, as text, what the sign-in repair would add:
 * the xp a player lacks and the catalogue items that reached levels should have given. Tests set
 * level, balance and ownership on the fixture's player before asking the road. A level n above 1
 * rests on entry n - 2 of the road, so level 3 needs the 250 xp of levels[1].
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Data/Config/TitleDataManager.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Journey/RegionsPlayerData.h"
#include "Data/Journey/VizurXPLevels.h"
#include "Data/Journey/XPLevelsFixture.h"
#include "Data/Player/ProgressData.h"

namespace {

// Repairs at sign-in: a road of a coin level, a feature level and a landmark level, without VIP table.
class XPRepairTest : public XPLevelsTest {
protected:
    void SetUp() override {
        XPLevelsTest::SetUp();
        AddToCatalog(Item("default_treasures", "Feature"));
        AddToCatalog(Item("landmark_lm3", "Landmark"));
        LoadRoad(R"({"levels": [
            {"xp": 100, "rewards": [{"CO": 10}]},
            {"xp": 250, "rewards": [{"ResourceType": "CatalogItem", "ID": "default_treasures", "Amount": 1}]},
            {"xp": 500, "rewards": [{"ResourceType": "CatalogItem", "ID": "landmark_lm3", "Amount": 1}]}]})");
    }

    VizurXPLevels& Road() { return *Manager().TitleData().VizurXPConfig(); }

    std::string Shortage() { return Describe(ToList(Road().EnumXPShortage(*User().Regions))); }

    // Replaces the whole region list, so a second visit wipes out the first. The landmark is named
    // without the prefix of its catalogue id: lm3 matches landmark_lm3.
    void Visit(const std::string& landmark) {
        auto region = std::make_shared<RegionPlayerData>("r1");
        region->currentLandmark = landmark;
        User().Regions->regions = {region};
    }
};

TEST_F(XPRepairTest, ABalanceBelowTheLevelHeldIsToppedUp) {
    struct Case {
        const char* name;
        std::int32_t level;
        std::int32_t balance;
        const char* shortage;
    };
    const Case cases[] = {
        {"short of level 3", 3, 200, "Soft xp 50"},
        {"enough for level 3", 3, 250, ""},
        {"level 1 needs nothing", 1, 0, ""},
        {"a negative balance", 2, -20, "Soft xp 120"},
    };
    for (const Case& c : cases) {
        // Both values are set on each pass because the cases share one player. At level 2 with -20
        // the gap to 100 is 120.
        Progress().vizurLevel = c.level;
        SetBalance("xp", c.balance);
        EXPECT_EQ(Shortage(), c.shortage) << c.name;
    }
}

TEST_F(XPRepairTest, APlayerWithoutBalanceWhoOwnsWhatALaterLevelGrantsIsLiftedPastIt) {
    Give("default_treasures");
    EXPECT_EQ(Road().GetVizurLevelForLastImportantReward(*User().Regions), Road().levels[1]);
    // The owned item belongs to the 250 xp entry, which is level 3; the lift goes one level
    // further, to 500.
    EXPECT_EQ(Shortage(), "Soft xp 500") << "lifted to level 4";
    SetBalance("xp", 1);
    EXPECT_EQ(Shortage(), "") << "only a player with no balance";
}

TEST_F(XPRepairTest, AVisitedLandmarkCountsAsOwnedAndTheLastLevelLiftsToItself) {
    Visit("lm3");
    EXPECT_EQ(Road().GetVizurLevelForLastImportantReward(*User().Regions), Road().levels[2]);
    // No entry follows levels[2], so its own 500 is the target.
    EXPECT_EQ(Shortage(), "Soft xp 500");
    Visit("lm9");
    EXPECT_EQ(Road().GetVizurLevelForLastImportantReward(*User().Regions), nullptr);
    EXPECT_EQ(Shortage(), "");
}

TEST_F(XPRepairTest, SignInAddsTheMissingItemsOfTheLevelsReachedThenTheShortage) {
    Progress().vizurLevel = 4;
    SetBalance("xp", 400);
    ResourceList toGrant;
    Road().CheckDataIntegrityOnLogin(toGrant, *User().Regions);
    // The coins of the first entry are not made good, only catalogue items are. The xp comes last:
    // 500 - 400 = 100.
    EXPECT_EQ(Describe(toGrant), "CatalogItem default_treasures 1, CatalogItem landmark_lm3 1, Soft xp 100");
    Give("landmark_lm3");
    toGrant.clear();
    Road().CheckDataIntegrityOnLogin(toGrant, *User().Regions);
    EXPECT_EQ(Describe(toGrant), "CatalogItem default_treasures 1, Soft xp 100");
    Progress().vizurLevel = 1;
    SetBalance("xp", 0);
    toGrant.clear();
    Road().CheckDataIntegrityOnLogin(toGrant, *User().Regions);
    EXPECT_EQ(Describe(toGrant), "Soft xp 500") << "level 1 holds no level's items; the landmark lifts it";
}

}  // namespace
