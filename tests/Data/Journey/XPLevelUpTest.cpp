/*
 * Checks the level-up that constructing a LevelUpInfo carries out. The constructor compares the
 * stored level and the XP balance with a table, stores the level reached, grants the rewards and
 * announces the result. Level and balance must therefore be set before the object is built;
 * afterwards the tests look at the object, the amounts held, the announcements and the sections
 * marked dirty. The last constructor argument caps the level, and -1 means no cap.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Data/Config/TitleDataManager.h"
#include "Data/Journey/LevelUpInfo.h"
#include "Data/Journey/VizurXPLevels.h"
#include "Data/Journey/XPLevelsFixture.h"
#include "Data/ModelWorld.h"
#include "Data/Player/ProgressData.h"
#include "Data/TitleData.h"
#include "Meta/EventChallengeData.h"
#include "Meta/EventsData.h"

namespace {

class LevelUpTest : public XPLevelsTest {
protected:
    static std::int32_t Amount(ResType type, const std::string& id) { return Resource::GetAmountOfKind(type, id); }
    // The level-ups announced, which the backend is told of ("levelUp") with the rewards granted.
    std::vector<Announcement> LevelUps() { return Announced().Of("LevelUpReached"); }
};

TEST_F(LevelUpTest, ABalanceOverSeveralLevelsGrantsTheirRewardsMergedAndAnnouncesOneLevelUp) {
    VizurXPLevels& road = LoadRoad();
    // 260 passes the thresholds 100 and 250 but not 500, so the climb goes from level 1 to 3. The
    // CO of both levels are merged, 10 + 20 = 30.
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
    // The values are the level before, the level after and the id of the XP currency that was
    // climbed with.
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
    // The stored level is kept in each case, even 9, which lies beyond the table's last level 4
    // and is not pulled back to it.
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
    // Level 1 has no entry in the table. The walk must step over that gap and still reach level 2
    // at 100 XP, granting that level's 10 CO.
    Progress().vizurLevel = 0;
    SetBalance("xp", 100);
    const LevelUpInfo levelUp(Manager().TitleData().VizurXPConfig(), "road", -1);
    EXPECT_EQ(levelUp.ToLevel, 2);
    EXPECT_EQ(Describe(levelUp.rewardsToShow), "Currency CO 10");
}

TEST_F(LevelUpTest, AnItemAlreadyHeldAddsTheDummyRewards) {
    LoadRoad();
    // Level 4 grants wagon_gold. Since it is held already, the table's dummyRewards of 5 CO come
    // on top, while the wagon itself stays in the list to show.
    Give("wagon_gold");
    Progress().vizurLevel = 3;
    SetBalance("xp", 500);
    const LevelUpInfo levelUp(Manager().TitleData().VizurXPConfig(), "road", -1);
    EXPECT_EQ(levelUp.ToLevel, 4);
    EXPECT_EQ(Describe(levelUp.rewardsToShow), "CatalogItem wagon_gold 1, Currency CO 5");
    EXPECT_EQ(Amount(ResType::Currency, "CO"), 5);
}

TEST_F(LevelUpTest, ARewardWhoseGrantFailsIsShownButNotSent) {
    // The item is not in the catalog, so its grant fails. Both rewards stay in rewardsToShow, but
    // the announcement lists just the 7 CO that were really granted.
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
    // VIP level n needs (n - 1) * 1000, so a balance of 7000 reaches level 8. From level 5, a cap
    // of 6 stops the climb there, and a cap of 3 leaves the level at 5.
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
    // 2500 reaches level 3, which needs 2000. Missing items are handed out by distance from the
    // level before the climb: at level 1 the first one, wagon_a, belongs to level 1 itself, so
    // levels 2 and 3 get wagon_b and wagon_c. If the new level were stored before the rewards are
    // picked, level 2 would count as passed and give the backup reward.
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
    // In the last case 3500 would reach VIP level 4, which needs 3000, but the claimed level 2
    // caps the climb, so a single wagon is granted.
    const Case cases[] = {
        {"two Vizur levels", false, 1, 260, -1, {"vizur 1 -> 3", "granted CO", "granted DI"}},
        {"no new level", false, 1, 99, -1, {}},
        {"a claimed VIP level, capped", true, 1, 3500, 2, {"vizur_vip 1 -> 2", "granted wagon_b"}},
    };
    for (const Case& c : cases) {
        // Each case starts from new user data, so that levels, items and balances of the case
        // before cannot leak in. This has to come before the watcher is installed, as the watcher
        // belongs to the user data.
        UserData::RemoveInstance();
        VizurXPLevels& road = LoadRoad();
        auto watcher = std::make_shared<LevelUpWatcher>();
        User().Events->CurrentChallenges = {watcher};
        Progress().vizurLevel = c.vip ? 0 : c.level;
        Progress().vizurVIPLevel = c.vip ? c.level : 0;
        SetBalance(c.vip ? "vip_xp" : "xp", c.balance);
        // Clearing right before the constructor makes LevelUps() speak of this case alone.
        Announced().Clear();
        const LevelUpInfo levelUp(c.vip ? std::shared_ptr<XPLevelsConfig>(road.vip) : Manager().TitleData().VizurXPConfig(),
                                  "road", c.maxToLevel);
        EXPECT_EQ(watcher->heard, c.heard) << c.name;
        // The left side is true when a level-up was announced and the Events section is dirty.
        // That must hold exactly in the cases where the watcher heard something.
        EXPECT_EQ(!LevelUps().empty() && (ModelWorld::DirtySections() & static_cast<int>(TitleData::Events)) != 0,
                  !c.heard.empty())
            << c.name << ": the challenges' progress travels with the level-up";
    }
}

TEST_F(LevelUpTest, AHugeBalanceClimbsABoundedNumberOfVIPLevels) {
    // With one XP per level the largest balance would allow about two billion levels, so the walk
    // has to stop at MaxLevelsPerWalk. The VIP table lists no entries, so each level climbed gives
    // the backup of 1 CO, and the CO held count the levels.
    VizurXPLevels& road = LoadRoad(R"({"levels": [{"xp": 10}], "vip": {"xpPerLevel": 1, "backupRewards": [{"CO": 1}]}})");
    Progress().vizurVIPLevel = 1;
    SetBalance("vip_xp", std::numeric_limits<std::int32_t>::max());
    const LevelUpInfo levelUp(road.vip, "road", -1);
    EXPECT_EQ(levelUp.ToLevel, 1 + XPLevelsConfig::MaxLevelsPerWalk);
    EXPECT_EQ(Amount(ResType::Currency, "CO"), XPLevelsConfig::MaxLevelsPerWalk);
}

}  // namespace
