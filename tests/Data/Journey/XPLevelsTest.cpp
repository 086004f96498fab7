/*
 * Checks the two XP tables, the Vizur road and the VIP table that follows it: how levels are
 * numbered and read, which level or reward a lookup gives, what can be claimed, and what storing a
 * level sets off. The VIP answers depend on the user's current VIP level, balance and held items,
 * so the tests set these before they ask. Climbing through LevelUpInfo is not part of these tests.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "Data/Config/TitleDataManager.h"
#include "Data/Journey/VizurXPLevels.h"
#include "Data/Journey/XPLevelsFixture.h"
#include "Data/ModelWorld.h"
#include "Data/Player/ProgressData.h"
#include "Platform/Engine/Application.h"
#include "Platform/Json/Serial.h"

namespace {

TEST_F(XPLevelsTest, LevelsAreNumberedFromTwoAndVIPThresholdsFollowTheirPlace) {
    VizurXPLevels& road = LoadRoad();
    // Level 1 is the start and has no entry, so three entries stand for levels 2 to 4 and the
    // entry at index i is for level i + 2.
    ASSERT_EQ(road.LevelCount(), 3);
    EXPECT_EQ(road.MaxLevel(), 4);
    EXPECT_EQ(road.levels[0]->ToString(), "Level 2 @ 100 XP: CO");
    EXPECT_EQ(road.levels[2]->ToString(), "Level 4 @ 500 XP: wagon_gold");
    ASSERT_TRUE(road.vip);
    std::vector<std::int32_t> vipThresholds;
    for (const auto& level : road.vip->levels) {
        vipThresholds.push_back(level->xp);
    }
    // The entry at place n gets n * 1000, so the first one needs 1000 although its text says 7.
    EXPECT_EQ(vipThresholds, (std::vector<std::int32_t>{1000, 2000, 3000})) << "the configured xp is replaced";
    EXPECT_EQ(Manager().TitleData().TopVizurXP(), 500);
}

TEST_F(XPLevelsTest, TheVIPTableWritesNeitherItsStepNorItsBackupRewards) {
    VizurXPLevels& road = LoadRoad();
    // Both fields are read from the configuration, yet they are left out even when everything is
    // to be written.
    const serial::Json written = serial::ToJson(*road.vip, serial::Mode::All);
    EXPECT_FALSE(written.contains("xpPerLevel"));
    EXPECT_FALSE(written.contains("backupRewards"));
    EXPECT_TRUE(written.contains("levels"));
}

TEST_F(XPLevelsTest, AnUnreadableRoadKeepsThePreviousOneAndAnEmptyRoadHasNoTop) {
    EXPECT_EQ(Manager().TitleData().TopVizurXP(), std::nullopt) << "before any road is read";
    // Before a road is read there is already an empty table, not null, so it can be asked for its
    // levels.
    const auto before = Manager().TitleData().VizurXPConfig();
    ASSERT_TRUE(before);
    EXPECT_EQ(before->LevelCount(), 0);
    LoadRoad();
    const auto loaded = Manager().TitleData().VizurXPConfig();
    // One threshold that is not a number rejects the whole road, and the same table object stays
    // in force. The empty list further down is readable, so it does replace the road.
    LoadRoad(R"({"levels": [{"xp": "lots"}]})");
    EXPECT_EQ(Manager().TitleData().VizurXPConfig(), loaded);
    EXPECT_EQ(Manager().TitleData().TopVizurXP(), 500);
    LoadRoad(R"({"levels": []})");
    EXPECT_EQ(Manager().TitleData().TopVizurXP(), std::nullopt);
}

TEST_F(XPLevelsTest, EmptyLevelEntriesAreReportedAndLeftOut) {
    // The null entry is dropped before the levels are numbered, so the entry with 30 XP is for
    // level 3 and not 4. The drop is reported by one assert event.
    VizurXPLevels& road = LoadRoad(R"({"levels": [{"xp": 10}, null, {"xp": 30}]})");
    ASSERT_EQ(road.LevelCount(), 2);
    EXPECT_EQ(road.levels[1]->ForReachingLevel, 3);
    EXPECT_EQ(road.levels[1]->xp, 30);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"assert"}));
}

TEST_F(XPLevelsTest, RoadItemsOfTheVizurAndVIPTables) {
    std::string thirty = R"({"levels": [)";
    for (int i = 0; i < 30; ++i) {
        thirty += (i ? "," : "") + std::string(R"({"xp": )") + std::to_string((i + 1) * 100) + "}";
    }
    thirty += R"(], "vip": {"xpPerLevel": 10}})";
    VizurXPLevels& road = LoadRoad(thirty);
    // Thirty entries stand for levels 2 to 31. The VIP item follows at 32, and the count is one
    // higher, 33.
    EXPECT_EQ(road.RoadItemCount(), 33);
    EXPECT_EQ(road.VIPRoadItem(), 32);
    EXPECT_EQ(road.vip->RoadItemCount(), 2);
    EXPECT_EQ(road.vip->VIPRoadItem(), XPLevelsConfig::NoVIPRoadItem);
    EXPECT_EQ(road.GetRewardRoadFocusLevel(7), 7);
    EXPECT_EQ(road.vip->GetRewardRoadFocusLevel(7), 32) << "the VIP item of the Vizur road";
}

TEST_F(XPLevelsTest, TheTableClimbedIsTheVIPTableOncePastTheLastLevel) {
    VizurXPLevels& road = LoadRoad();
    Progress().vizurLevel = 3;
    EXPECT_EQ(road.Current().get(), &road);
    // Reaching the last level, 4, is enough to switch to the VIP table.
    Progress().vizurLevel = 4;
    EXPECT_EQ(road.Current(), road.vip);
    road.vip = nullptr;
    EXPECT_EQ(road.Current().get(), &road) << "without a VIP table the Vizur table goes on";
}

TEST_F(XPLevelsTest, VIPLevelsAreMadeOnDemandFromTheItemsStillMissing) {
    VizurXPLevels& road = LoadRoad();
    VizurVIPXPLevels& vip = *road.vip;
    Give("wagon_a");
    Give("wagon_b");
    // Of the three wagons only wagon_c is missing. The current level 5 takes this first missing
    // item, so nothing is left for level 6, which falls back to the backup reward. The thresholds
    // are (5 - 1) * 1000 = 4000 and 5000.
    Progress().vizurVIPLevel = 5;
    const XPLevelPtr fifth = vip.GetForLevel(5);
    ASSERT_TRUE(fifth);
    EXPECT_EQ(fifth->ForReachingLevel, 5);
    EXPECT_EQ(fifth->xp, 4000);
    EXPECT_EQ(Describe(fifth->rewards), "CatalogItem wagon_c 1");
    EXPECT_EQ(Describe(vip.GetForLevel(6)->rewards), "Currency DI 3");
    EXPECT_EQ(vip.GetForLevel(6)->xp, 5000);
    EXPECT_EQ(Describe(vip.GetForLevel(4)->rewards), "Currency DI 3") << "levels already passed give the backup";
    // The rewards follow the items held at the time of the call, so asking again for level 5 now
    // gives the backup.
    Give("wagon_c");
    EXPECT_EQ(Describe(vip.GetForLevel(5)->rewards), "Currency DI 3");
}

TEST_F(XPLevelsTest, BeyondTheLastLevelTheVizurTableAnswersWithTheVIPTablesCurrentLevel) {
    VizurXPLevels& road = LoadRoad();
    Progress().vizurVIPLevel = 2;
    // Level 9 is past the road, and the answer is for the VIP table's current level 2, not for VIP
    // level 9. Plain GetForLevel does not turn to the VIP table and gives null for levels without
    // an entry.
    const XPLevelPtr beyond = road.GetForLevelOrVIP(9);
    ASSERT_TRUE(beyond);
    EXPECT_EQ(beyond->ForReachingLevel, 2);
    EXPECT_EQ(Describe(beyond->rewards), "CatalogItem wagon_a 1");
    EXPECT_EQ(road.GetForLevelOrVIP(4), road.levels[2]);
    EXPECT_EQ(road.GetForLevel(5), nullptr);
    EXPECT_EQ(road.GetForLevel(1), nullptr);
    road.vip = nullptr;
    EXPECT_EQ(road.GetForLevelOrVIP(9), nullptr);
}

TEST_F(XPLevelsTest, AVIPTableWhoseThresholdDoesNotGrowOffersNoLevel) {
    // With a step of 0 each VIP threshold would be 0 and a walk over the balance would find no
    // end. The table therefore offers no level, and loading, looking up and counting together
    // report one assert.
    VizurXPLevels& road = LoadRoad(R"({"levels": [{"xp": 10}], "vip": {"xpPerLevel": 0, "backupRewards": [{"DI": 1}]}})");
    EXPECT_EQ(road.vip->GetForLevel(2), nullptr);
    SetBalance("vip_xp", 1'000'000);
    EXPECT_EQ(road.vip->NumToClaim(), 0);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"assert"}));
}

TEST_F(XPLevelsTest, ClaimableLevels) {
    VizurXPLevels& road = LoadRoad();
    VizurVIPXPLevels& vip = *road.vip;
    Progress().vizurVIPLevel = 1;
    SetBalance("vip_xp", 999);
    // This balance is above every threshold of the Vizur road, so a refusal there cannot come from
    // missing XP.
    SetBalance("xp", 10'000);
    struct Case {
        const char* name;
        XPLevelsConfig* table;
        std::int32_t level;
        std::int32_t currentVIPLevel;
        bool claimable;
    };
    const Case cases[] = {
        {"the Vizur table never needs claiming", &road, 2, 1, false},
        {"level 1 never", &vip, 1, 0, false},
        {"balance short of the next level", &vip, 2, 1, false},
        {"balance reaches the next level", &vip, 3, 2, true},
        {"not the next level", &vip, 4, 2, false},
    };
    for (const Case& c : cases) {
        Progress().vizurVIPLevel = c.currentVIPLevel;
        // 2000 is exactly what VIP level 3 needs, so an equal balance is enough, while 999 is one
        // short of level 2.
        SetBalance("vip_xp", c.currentVIPLevel == 2 ? 2000 : 999);
        EXPECT_EQ(c.table->IsClaimable(c.level), c.claimable) << c.name;
    }
}

TEST_F(XPLevelsTest, LevelsToClaimCountUpToTheFirstOneTheBalanceMisses) {
    VizurXPLevels& road = LoadRoad();
    Progress().vizurVIPLevel = 5;
    // The count stops at level 9, which needs 8000.
    SetBalance("vip_xp", 7500);
    EXPECT_EQ(road.vip->NumToClaim(), 3) << "levels 6, 7 and 8 need 5000, 6000 and 7000";
    SetBalance("xp", 10'000);
    EXPECT_EQ(road.NumToClaim(), 0);
    // A null level is accepted; here, with levels waiting to be claimed, the answer is true.
    EXPECT_TRUE(road.vip->HasEnoughXPToClaim(nullptr));
    EXPECT_FALSE(road.vip->HasEnoughXPToClaim(road.vip->GetForLevel(9)));
}

TEST_F(XPLevelsTest, WalksOverACorruptHugeLevelOrBalanceStayBounded) {
    VizurXPLevels& road = LoadRoad(R"({"levels": [{"xp": 10}], "vip": {"xpPerLevel": 1, "backupRewards": [{"DI": 1}]}})");
    SetBalance("vip_xp", std::numeric_limits<std::int32_t>::max());
    Progress().vizurVIPLevel = 2;
    EXPECT_EQ(road.vip->NumToClaim(), XPLevelsConfig::MaxLevelsPerWalk);
    // A range from 2 to two billion would hold far too many entries, so it is cut to
    // MaxLevelsPerWalk and reported. The bounded count before it adds no report, hence the single
    // assert. A range whose end lies before its start is simply empty.
    Progress().vizurVIPLevel = 2'000'000'000;
    EXPECT_EQ(road.vip->GetRangeTo(2, road.vip->CurrentLevel()).size(),
              static_cast<std::size_t>(XPLevelsConfig::MaxLevelsPerWalk));
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"assert"})) << "the cut range is reported";
    EXPECT_TRUE(road.vip->GetRangeTo(5, 4).empty());
}

TEST_F(XPLevelsTest, LookupsByRewardAndByBalance) {
    VizurXPLevels& road = LoadRoad();
    EXPECT_EQ(road.LevelWithRewardID("DI"), road.levels[1]);
    EXPECT_EQ(road.LevelWithRewardID("wagon_a"), nullptr) << "the VIP entries are not the Vizur road";
    // A balance equal to a threshold counts as reaching it: 250 has reached level 3, so the next
    // entry is level 4, and at 500 there is none left.
    SetBalance("xp", 250);
    EXPECT_EQ(road.SimpleGetNextLevelConfig(), road.levels[2]);
    SetBalance("xp", 500);
    EXPECT_EQ(road.SimpleGetNextLevelConfig(), nullptr);
    EXPECT_EQ(road.CurrentProgress(), 500);
    EXPECT_FALSE(road.ClaimDirectlyAfterLevelUpAnimation());
    EXPECT_TRUE(road.vip->ClaimDirectlyAfterLevelUpAnimation());
    const auto range = road.GetRangeTo(1, 3);
    ASSERT_EQ(range.size(), 2u) << "level 1 has no entry";
    EXPECT_EQ(range[0]->ForReachingLevel, 2);
}

TEST_F(XPLevelsTest, StoringANewLevelMarksProgressAndSendsTheVIPEvents) {
    engine::Application::SetVersion("3.1.0");
    VizurXPLevels& road = LoadRoad();
    // The VIP level is set beforehand because vip_start carries it along with the Vizur level.
    Progress().vizurVIPLevel = 6;
    road.SetCurrentLevel(1);
    EXPECT_FALSE(Progress().IsUserDataDirty()) << "the same level changes nothing";
    road.SetCurrentLevel(4);
    EXPECT_TRUE(Progress().IsUserDataDirty());
    EXPECT_TRUE(EventNames().empty()) << "level 4 is still on the road";
    // Level 5 is the first one past the road's last level 4, and storing it sends the end-of-road
    // event and then vip_start.
    road.SetCurrentLevel(5);
    EXPECT_EQ(Progress().vizurLevel, 5);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"eoc_vizur_level", "vip_start"}));
    const auto& start = Announced().LastEventData();
    EXPECT_EQ(Text(start, "game_version"), "3.1.0");
    EXPECT_EQ(Text(start, "vip_level"), "6");
    EXPECT_EQ(Text(start, "vizur_level"), "5");
    // The VIP table stores into vizurVIPLevel and leaves vizurLevel alone, so the event still
    // names Vizur level 5.
    road.vip->SetCurrentLevel(7);
    EXPECT_EQ(Progress().vizurVIPLevel, 7);
    EXPECT_EQ(EventNames().back(), "vip_level_increase");
    const auto& increase = Announced().LastEventData();
    EXPECT_EQ(Text(increase, "vizur_level"), "5");
    EXPECT_EQ(Text(increase, "vip_level"), "7");
}

}  // namespace
