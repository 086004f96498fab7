#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/SoftCurrencyManager.h"
#include "Data/Journey/LevelUpInfo.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Journey/RegionsPlayerData.h"
#include "Data/Journey/VizurXPLevels.h"
#include "Data/Journey/XPLevelsFixture.h"
#include "Data/ModelWorld.h"
#include "Data/Player/ProgressData.h"
#include "Data/TitleData.h"
#include "Meta/EventChallengeData.h"
#include "Meta/EventsData.h"
#include "Platform/Engine/Application.h"
#include "Platform/Json/Serial.h"

namespace {

TEST_F(XPLevelsTest, LevelsAreNumberedFromTwoAndVIPThresholdsFollowTheirPlace) {
    VizurXPLevels& road = LoadRoad();
    ASSERT_EQ(road.LevelCount(), 3);
    EXPECT_EQ(road.MaxLevel(), 4);
    EXPECT_EQ(road.levels[0]->ToString(), "Level 2 @ 100 XP: CO");
    EXPECT_EQ(road.levels[2]->ToString(), "Level 4 @ 500 XP: wagon_gold");
    ASSERT_TRUE(road.vip);
    std::vector<std::int32_t> vipThresholds;
    for (const auto& level : road.vip->levels) {
        vipThresholds.push_back(level->xp);
    }
    EXPECT_EQ(vipThresholds, (std::vector<std::int32_t>{1000, 2000, 3000})) << "the configured xp is replaced";
    EXPECT_EQ(Manager().TitleData().TopVizurXP(), 500);
}

TEST_F(XPLevelsTest, TheVIPTableWritesNeitherItsStepNorItsBackupRewards) {
    VizurXPLevels& road = LoadRoad();
    const serial::Json written = serial::ToJson(*road.vip, serial::Mode::All);
    EXPECT_FALSE(written.contains("xpPerLevel"));
    EXPECT_FALSE(written.contains("backupRewards"));
    EXPECT_TRUE(written.contains("levels"));
}

TEST_F(XPLevelsTest, AnUnreadableRoadKeepsThePreviousOneAndAnEmptyRoadHasNoTop) {
    EXPECT_EQ(Manager().TitleData().TopVizurXP(), std::nullopt) << "before any road is read";
    const auto before = Manager().TitleData().VizurXPConfig();
    ASSERT_TRUE(before);
    EXPECT_EQ(before->LevelCount(), 0);
    LoadRoad();
    const auto loaded = Manager().TitleData().VizurXPConfig();
    LoadRoad(R"({"levels": [{"xp": "lots"}]})");
    EXPECT_EQ(Manager().TitleData().VizurXPConfig(), loaded);
    EXPECT_EQ(Manager().TitleData().TopVizurXP(), 500);
    LoadRoad(R"({"levels": []})");
    EXPECT_EQ(Manager().TitleData().TopVizurXP(), std::nullopt);
}

TEST_F(XPLevelsTest, EmptyLevelEntriesAreReportedAndLeftOut) {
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
    Progress().vizurVIPLevel = 5;
    const XPLevelPtr fifth = vip.GetForLevel(5);
    ASSERT_TRUE(fifth);
    EXPECT_EQ(fifth->ForReachingLevel, 5);
    EXPECT_EQ(fifth->xp, 4000);
    EXPECT_EQ(Describe(fifth->rewards), "CatalogItem wagon_c 1");
    EXPECT_EQ(Describe(vip.GetForLevel(6)->rewards), "Currency DI 3");
    EXPECT_EQ(vip.GetForLevel(6)->xp, 5000);
    EXPECT_EQ(Describe(vip.GetForLevel(4)->rewards), "Currency DI 3") << "levels already passed give the backup";
    Give("wagon_c");
    EXPECT_EQ(Describe(vip.GetForLevel(5)->rewards), "Currency DI 3");
}

TEST_F(XPLevelsTest, BeyondTheLastLevelTheVizurTableAnswersWithTheVIPTablesCurrentLevel) {
    VizurXPLevels& road = LoadRoad();
    Progress().vizurVIPLevel = 2;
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
        SetBalance("vip_xp", c.currentVIPLevel == 2 ? 2000 : 999);
        EXPECT_EQ(c.table->IsClaimable(c.level), c.claimable) << c.name;
    }
}

TEST_F(XPLevelsTest, LevelsToClaimCountUpToTheFirstOneTheBalanceMisses) {
    VizurXPLevels& road = LoadRoad();
    Progress().vizurVIPLevel = 5;
    SetBalance("vip_xp", 7500);
    EXPECT_EQ(road.vip->NumToClaim(), 3) << "levels 6, 7 and 8 need 5000, 6000 and 7000";
    SetBalance("xp", 10'000);
    EXPECT_EQ(road.NumToClaim(), 0);
    EXPECT_TRUE(road.vip->HasEnoughXPToClaim(nullptr));
    EXPECT_FALSE(road.vip->HasEnoughXPToClaim(road.vip->GetForLevel(9)));
}

TEST_F(XPLevelsTest, WalksOverACorruptHugeLevelOrBalanceStayBounded) {
    VizurXPLevels& road = LoadRoad(R"({"levels": [{"xp": 10}], "vip": {"xpPerLevel": 1, "backupRewards": [{"DI": 1}]}})");
    SetBalance("vip_xp", std::numeric_limits<std::int32_t>::max());
    Progress().vizurVIPLevel = 2;
    EXPECT_EQ(road.vip->NumToClaim(), XPLevelsConfig::MaxLevelsPerWalk);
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
    Progress().vizurVIPLevel = 6;
    road.SetCurrentLevel(1);
    EXPECT_FALSE(Progress().IsUserDataDirty()) << "the same level changes nothing";
    road.SetCurrentLevel(4);
    EXPECT_TRUE(Progress().IsUserDataDirty());
    EXPECT_TRUE(EventNames().empty()) << "level 4 is still on the road";
    road.SetCurrentLevel(5);
    EXPECT_EQ(Progress().vizurLevel, 5);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"eoc_vizur_level", "vip_start"}));
    const auto& start = Announced().LastEventData();
    EXPECT_EQ(Text(start, "game_version"), "3.1.0");
    EXPECT_EQ(Text(start, "vip_level"), "6");
    EXPECT_EQ(Text(start, "vizur_level"), "5");
    road.vip->SetCurrentLevel(7);
    EXPECT_EQ(Progress().vizurVIPLevel, 7);
    EXPECT_EQ(EventNames().back(), "vip_level_increase");
    const auto& increase = Announced().LastEventData();
    EXPECT_EQ(Text(increase, "vizur_level"), "5");
    EXPECT_EQ(Text(increase, "vip_level"), "7");
}

}  // namespace

namespace {

class LevelUpTest : public XPLevelsTest {
protected:
    static std::int32_t Amount(ResType type, const std::string& id) { return Resource::GetAmountOfKind(type, id); }
    // The level-ups announced, which the backend is told of ("levelUp") with the rewards granted.
    std::vector<Announcement> LevelUps() { return Announced().Of("LevelUpReached"); }
};

TEST_F(LevelUpTest, ABalanceOverSeveralLevelsGrantsTheirRewardsMergedAndAnnouncesOneLevelUp) {
    VizurXPLevels& road = LoadRoad();
    SetBalance("xp", 260);
    const LevelUpInfo levelUp(Manager().TitleData().VizurXPConfig(), "road", -1);
    EXPECT_EQ(levelUp.FromLevel, 1);
    EXPECT_EQ(levelUp.ToLevel, 3);
    EXPECT_EQ(Describe(levelUp.rewardsToShow), "Currency CO 30, Currency DI 1");
    EXPECT_EQ(Amount(ResType::Currency, "CO"), 30);
    EXPECT_EQ(Amount(ResType::Currency, "DI"), 1);
    EXPECT_EQ(road.CurrentLevel(), 3);
    const auto levelUps = LevelUps();
    ASSERT_EQ(levelUps.size(), 1u);
    EXPECT_EQ(levelUps[0].values, (std::vector<std::string>{"1", "3", "xp"}));
    EXPECT_EQ(Describe(levelUps[0].granted), "Currency CO 30, Currency DI 1");
    EXPECT_NE(ModelWorld::DirtySections() & static_cast<int>(TitleData::Progress), 0)
        << "the stored level travels with the call";
}

TEST_F(LevelUpTest, WhereTheBalanceReachesNoNewLevelNothingHappens) {
    struct Case {
        const char* name;
        std::int32_t level;
        std::int32_t balance;
    };
    const Case cases[] = {
        {"short of level 2", 1, 99},
        {"at the last level with any balance", 4, 1'000'000},
        {"beyond the last level", 9, 1'000'000},
    };
    for (const Case& c : cases) {
        LoadRoad();
        Progress().vizurLevel = c.level;
        SetBalance("xp", c.balance);
        const LevelUpInfo levelUp(Manager().TitleData().VizurXPConfig(), "road", -1);
        EXPECT_EQ(levelUp.ToLevel, c.level) << c.name;
        EXPECT_TRUE(levelUp.rewardsToShow.empty()) << c.name;
        EXPECT_TRUE(LevelUps().empty()) << c.name;
        EXPECT_EQ(Progress().vizurLevel, c.level) << c.name;
    }
}

TEST_F(LevelUpTest, ATableAtLevelZeroStillReachesLevelTwo) {
    LoadRoad();
    Progress().vizurLevel = 0;
    SetBalance("xp", 100);
    const LevelUpInfo levelUp(Manager().TitleData().VizurXPConfig(), "road", -1);
    EXPECT_EQ(levelUp.ToLevel, 2);
    EXPECT_EQ(Describe(levelUp.rewardsToShow), "Currency CO 10");
}

TEST_F(LevelUpTest, AnItemAlreadyHeldAddsTheDummyRewards) {
    LoadRoad();
    Give("wagon_gold");
    Progress().vizurLevel = 3;
    SetBalance("xp", 500);
    const LevelUpInfo levelUp(Manager().TitleData().VizurXPConfig(), "road", -1);
    EXPECT_EQ(levelUp.ToLevel, 4);
    EXPECT_EQ(Describe(levelUp.rewardsToShow), "CatalogItem wagon_gold 1, Currency CO 5");
    EXPECT_EQ(Amount(ResType::Currency, "CO"), 5);
}

TEST_F(LevelUpTest, ARewardWhoseGrantFailsIsShownButNotSent) {
    LoadRoad(R"({"levels": [{"xp": 10, "rewards": [{"ResourceType": "CatalogItem", "ID": "not_in_catalog",
                 "Amount": 1}, {"CO": 7}]}]})");
    SetBalance("xp", 10);
    const LevelUpInfo levelUp(Manager().TitleData().VizurXPConfig(), "road", -1);
    EXPECT_EQ(levelUp.rewardsToShow.size(), 2u);
    ASSERT_EQ(LevelUps().size(), 1u);
    EXPECT_EQ(Describe(LevelUps()[0].granted), "Currency CO 7");
}

TEST_F(LevelUpTest, AClaimedVIPLevelUpStopsAtTheCapButNeverGoesDown) {
    struct Case {
        const char* name;
        std::int32_t cap;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"no cap: the balance decides", -1, 8},
        {"capped at the claimed level", 6, 6},
        {"a cap below the current level keeps it", 3, 5},
    };
    for (const Case& c : cases) {
        VizurXPLevels& road = LoadRoad();
        Progress().vizurVIPLevel = 5;
        SetBalance("vip_xp", 7000);
        const LevelUpInfo levelUp(road.vip, "road", c.cap);
        EXPECT_EQ(levelUp.ToLevel, c.expected) << c.name;
        EXPECT_EQ(Progress().vizurVIPLevel, c.expected) << c.name;
    }
    VizurXPLevels& road = LoadRoad();
    Progress().vizurLevel = 1;
    SetBalance("xp", 260);
    EXPECT_EQ(LevelUpInfo(Manager().TitleData().VizurXPConfig(), "road", 2).ToLevel, 3)
        << "the Vizur table needs no claiming, so it takes no cap";
    EXPECT_EQ(road.CurrentLevel(), 3);
}

TEST_F(LevelUpTest, AVIPLevelUpGivesTheMissingItemsFirstAndSendsVIPXP) {
    VizurXPLevels& road = LoadRoad();
    Progress().vizurVIPLevel = 1;
    SetBalance("vip_xp", 2500);
    const LevelUpInfo levelUp(road.vip, "road", -1);
    EXPECT_EQ(levelUp.ToLevel, 3);
    EXPECT_EQ(Describe(levelUp.rewardsToShow), "CatalogItem wagon_b 1, CatalogItem wagon_c 1")
        << "each level picks relative to the level before the climb";
    ASSERT_EQ(LevelUps().size(), 1u);
    EXPECT_EQ(LevelUps()[0].values.back(), "vip_xp");
}

// A challenge that notes each level-up and each grant it hears of, in order.
class LevelUpWatcher : public EventChallengeData {
public:
    bool OnLevelUp(std::int32_t previousLevel, std::int32_t newLevel, XPLevelsConfig::XPType levelUpType) override {
        heard.push_back(std::string(engine::EnumName(levelUpType)) + " " + std::to_string(previousLevel) + " -> " +
                        std::to_string(newLevel));
        return true;
    }
    bool ResourceGranted(const Resource& resource, const std::string& /*location*/,
                         const std::string& /*source*/) override {
        heard.push_back("granted " + resource.ID());
        return false;
    }

    std::vector<std::string> heard;
};

TEST_F(LevelUpTest, TheRunningChallengesHearOfTheLevelsReachedBeforeTheRewardsArrive) {
    struct Case {
        const char* name;
        bool vip;
        std::int32_t level;
        std::int32_t balance;
        std::int32_t maxToLevel;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"two Vizur levels", false, 1, 260, -1, {"vizur 1 -> 3", "granted CO", "granted DI"}},
        {"no new level", false, 1, 99, -1, {}},
        {"a claimed VIP level, capped", true, 1, 3500, 2, {"vizur_vip 1 -> 2", "granted wagon_b"}},
    };
    for (const Case& c : cases) {
        UserData::RemoveInstance();
        VizurXPLevels& road = LoadRoad();
        auto watcher = std::make_shared<LevelUpWatcher>();
        User().Events->CurrentChallenges = {watcher};
        Progress().vizurLevel = c.vip ? 0 : c.level;
        Progress().vizurVIPLevel = c.vip ? c.level : 0;
        SetBalance(c.vip ? "vip_xp" : "xp", c.balance);
        Announced().Clear();
        const LevelUpInfo levelUp(c.vip ? std::shared_ptr<XPLevelsConfig>(road.vip) : Manager().TitleData().VizurXPConfig(),
                                  "road", c.maxToLevel);
        EXPECT_EQ(watcher->heard, c.heard) << c.name;
        EXPECT_EQ(!LevelUps().empty() && (ModelWorld::DirtySections() & static_cast<int>(TitleData::Events)) != 0,
                  !c.heard.empty())
            << c.name << ": the challenges' progress travels with the level-up";
    }
}

TEST_F(LevelUpTest, AHugeBalanceClimbsABoundedNumberOfVIPLevels) {
    VizurXPLevels& road = LoadRoad(R"({"levels": [{"xp": 10}], "vip": {"xpPerLevel": 1, "backupRewards": [{"CO": 1}]}})");
    Progress().vizurVIPLevel = 1;
    SetBalance("vip_xp", std::numeric_limits<std::int32_t>::max());
    const LevelUpInfo levelUp(road.vip, "road", -1);
    EXPECT_EQ(levelUp.ToLevel, 1 + XPLevelsConfig::MaxLevelsPerWalk);
    EXPECT_EQ(Amount(ResType::Currency, "CO"), XPLevelsConfig::MaxLevelsPerWalk);
}

}  // namespace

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
        Progress().vizurLevel = c.level;
        SetBalance("xp", c.balance);
        EXPECT_EQ(Shortage(), c.shortage) << c.name;
    }
}

TEST_F(XPRepairTest, APlayerWithoutBalanceWhoOwnsWhatALaterLevelGrantsIsLiftedPastIt) {
    Give("default_treasures");
    EXPECT_EQ(Road().GetVizurLevelForLastImportantReward(*User().Regions), Road().levels[1]);
    EXPECT_EQ(Shortage(), "Soft xp 500") << "lifted to level 4";
    SetBalance("xp", 1);
    EXPECT_EQ(Shortage(), "") << "only a player with no balance";
}

TEST_F(XPRepairTest, AVisitedLandmarkCountsAsOwnedAndTheLastLevelLiftsToItself) {
    Visit("lm3");
    EXPECT_EQ(Road().GetVizurLevelForLastImportantReward(*User().Regions), Road().levels[2]);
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
