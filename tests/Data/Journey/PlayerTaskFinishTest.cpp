/*
 * Follows a won level through a story task: the amount and the player's totals move on, ration is
 * paid to turn progress into XP, and reaching the goal finishes the task with overshoot rewards.
 * Win runs the two steps in order, the status update and then FinishLevel, while the XP tests call
 * the later steps alone so that the amount stays put. The final tests apply the distance ad to the
 * result of a win, which adds to the same task, balances and result object. Results are read back
 * from the task, the currencies and the progress record.
 */
#include <gtest/gtest.h>

#include <string>

#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/CurrencyManager.h"
#include "Data/Economy/SoftCurrencyManager.h"
#include "Data/Journey/Conditions.h"
#include "Data/Journey/FinishLevelResult.h"
#include "Data/Journey/FriendsPlayerTask.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionFixture.h"
#include "Data/Player/ProgressData.h"

namespace {

// A Vizur road of two levels (2 and 3, at 50 and 100 "xp") continued by a VIP table.
constexpr const char* kRoad = R"({
    "levels": [{"xp": 50}, {"xp": 100}],
    "vip": {"xpPerLevel": 1000, "levels": [{}, {}]}
})";

// One coin per 10 gems beyond the goal, at most 3 times.
constexpr const char* kOvershoot = R"({
    "itemId": "overshoot_upgrade",
    "upgrades": [{"id": 0, "maxNumberOfRewards": 3, "rewardPerNumberOfGems": 10, "rewards": [{"CO": 1}]}]
})";

// A story task of 100 gems that the player is playing.
class FinishLevelTest : public RegionTest {
protected:
    // The task is linked to this same object, so a test that edits the goal or the slot settings
    // after SetUp changes what the task sees.
    std::shared_ptr<TaskData> definition_;
    std::shared_ptr<PlayerTask> task_;

    // The road and the overshoot table are loaded before the task is made, so every test starts
    // with both in place.
    void SetUp() override {
        RegionTest::SetUp();
        TitleDataManager::TitleDataMap data = {{"vizurXP", kRoad}, {"gemOvershootConfig", kOvershoot}};
        Manager().TitleData().InitializeTitleData(nullptr, data, nullptr);
        definition_ = Def("lm1_1", "story", {"lm1"});
        definition_->missionType = "crossword";
        definition_->goal = std::make_shared<TaskCurrentAmountCondition>(100);
        task_ = Unlocked(*Progress({definition_}), definition_);
    }

    void SetBalance(std::string_view id, int32_t balance) { User().SoftCurrency->Get(id)->Balance = balance; }
    int32_t Balance(std::string_view id) { return User().SoftCurrency->GetAmount(id); }
    ProgressData& Stats() { return *User().Progress; }

    // What the level controller does for a won level of the task.
    std::shared_ptr<FinishLevelResult> Win(int32_t basic, int32_t extra, int32_t wallet) {
        // The status update has to come first, because FinishLevel judges the goal by the amount
        // it finds and does not add to it. From 80 with 45 earned it must see 125 of 100; in the
        // other order it would see 80 and leave the task open. The 4 is the word size under which
        // the level is recorded.
        task_->UpdateStatusValuesOnFinishLevel(basic, extra, 4, "lvl_4a");
        return task_->FinishLevel(basic, extra, wallet);
    }
};

TEST_F(FinishLevelTest, TheRationCoversTheLevelsXPAndWhatItDoesNotCoverIsMissed) {
    struct Case {
        const char* name;
        int32_t wallet;
        int32_t ration;
        int32_t basic;
        const char* paid;
        int32_t xp;
        int32_t rationLeft;
        int32_t missed;
    };
    // The wallet joins the ration first, then the smaller of ration and progress is paid and
    // becomes XP. In the first case 5 of the 12 are covered, so 5 XP are given and 7 missed. In
    // the second, 0 + 10 covers all 4 and leaves 6. Without progress nothing is paid, and 1 + 6 =
    // 7 is simply kept.
    const Case cases[] = {
        {"ration held before", 0, 5, 12, "Soft xp_ration 5", 5, 0, 7},
        {"ration earned in the level", 10, 0, 4, "Soft xp_ration 4", 4, 6, 0},
        {"both", 3, 2, 5, "Soft xp_ration 5", 5, 0, 0},
        {"no ration", 0, 0, 8, "", 0, 0, 8},
        {"no progress", 6, 1, 0, "", 0, 7, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetBalance(Resource::XP, 0);
        SetBalance(Resource::XP_RATION, c.ration);
        // Called without the status update, so the amount never nears the goal and the same open
        // task can serve every case.
        const auto result = task_->FinishLevel(c.basic, 0, c.wallet);
        EXPECT_EQ(result->PlayedTask, task_);
        // This is the ration as it stood before the level's wallet was added.
        EXPECT_EQ(result->VizurXPRationAtLevelEnd, c.ration);
        EXPECT_EQ(result->VizurXPRationEarned, c.wallet);
        EXPECT_EQ(Describe(result->PostLevelPrices), c.paid);
        EXPECT_EQ(Balance(Resource::XP), c.xp);
        EXPECT_EQ(Balance(Resource::XP_RATION), c.rationLeft);
        EXPECT_EQ(result->VizurXPMissed(), c.missed);
        EXPECT_EQ(result->VizurXPEarnedForLevel(), c.xp);
    }
}

TEST_F(FinishLevelTest, AtTheLastLevelTheXPBeyondItsThresholdGoesToTheVIPTable) {
    struct Case {
        int32_t level;
        int32_t xpHeld;
        int32_t earned;
        int32_t xpAfter;
        int32_t vipAfter;
    };
    const Case cases[] = {
        {3, 90, 25, 100, 15},  // 10 fill the last level, 15 overflow
        {3, 60, 25, 85, 0},    // fits under the threshold
        {3, 130, 25, 130, 25},  // a balance past the threshold counts as the threshold
        {2, 40, 25, 65, 0},    // below the last level all of it is level XP
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xpHeld);
        // Level 3 is the last of the road and its threshold is 100. At level 2 there is no such
        // cap: 40 + 25 = 65 stays level XP although it passes that level's 50. A held 130 leaves
        // no room, so all 25 go to the VIP table, and the 130 is not cut back to 100.
        Stats().vizurLevel = c.level;
        SetBalance(Resource::XP, c.xpHeld);
        SetBalance(Resource::VIP_XP, 0);
        // The ration equals what is earned, so it never limits the XP and only the threshold
        // decides the split.
        SetBalance(Resource::XP_RATION, c.earned);
        task_->FinishLevel(c.earned, 0, 0);
        EXPECT_EQ(Balance(Resource::XP), c.xpAfter);
        EXPECT_EQ(Balance(Resource::VIP_XP), c.vipAfter);
    }
}

// A capped ration grant leaves less ration than the level counted on: only the ration held is paid and
// turned into XP, never XP for nothing.
TEST_F(FinishLevelTest, XPIsOnlyGivenForRationActuallyPaid) {
    SetBalance(Resource::XP_RATION, 3);
    FinishLevelResult result;
    // Asks for 10 with only 3 held. The recorded price, the XP gained and the ration taken must
    // all be 3.
    task_->OnRewardEnd(result, 10, "level_finished");
    EXPECT_EQ(Describe(result.PostLevelPrices), "Soft xp_ration 3");
    EXPECT_EQ(Balance(Resource::XP), 3);
    EXPECT_EQ(Balance(Resource::XP_RATION), 0);
}

TEST_F(FinishLevelTest, AWonLevelRecordsTheLevelAndMovesTheTaskAndTotalsOn) {
    task_->status.currentAmount = 20;
    // Basic and extra progress count alike: 12 + 5 = 17 takes the task from 20 to 37, and the same
    // 17 goes into the total distance.
    Win(12, 5, 0);
    EXPECT_EQ(task_->status.currentAmount, 37);
    EXPECT_EQ(task_->status.levelsPlayed, 1);
    EXPECT_EQ(Stats().totalDistance(), 17);
    EXPECT_EQ(Stats().levelCounter(), 1);
    EXPECT_EQ(Stats().GetMissionTypePlayerData("crossword")->GetLevelsPlayedDataForSize(4)->levelsPlayedHashes,
              std::vector<std::string>{"lvl_4a"});
    EXPECT_TRUE(Stats().IsUserDataDirty());
}

TEST_F(FinishLevelTest, AWonLevelUsesALevelOfTheTimeSlot) {
    // The refresh duration is what turns this into a task with time slots. The win must leave a
    // timer that was filled to 3 levels and has spent one of them.
    definition_->EditRare().refreshDuration = std::make_shared<TimeOffset>(TimeOffset{60});
    definition_->levelAmount = 3;
    definition_->maxLevelAmount = 3;
    Win(1, 0, 0);
    ASSERT_NE(task_->timerStatus, nullptr);
    EXPECT_EQ(task_->timerStatus->levelsLeft, 2);
}

TEST_F(FinishLevelTest, ProgressTowardAGoalThatIsNoAmountStillCountsInTheTotals) {
    // A goal of finishing another task has no amount to count toward, so the task's own amount
    // stays 0 while the player's distance still grows by 12.
    definition_->goal = journey_test::Finished("lm0_1");
    Win(12, 0, 0);
    EXPECT_EQ(task_->status.currentAmount, 0);
    EXPECT_EQ(Stats().totalDistance(), 12);
}

TEST_F(FinishLevelTest, AFriendsGameLeavesTheJourneysRecordsAlone) {
    // The game is linked to the very definition of the journey task, so only its own kind keeps
    // the 12 + 3 out of the status and the totals.
    auto game = std::make_shared<FriendsPlayerTask>();
    game->LinkTaskData(definition_, true);
    game->UpdateStatusValuesOnFinishLevel(12, 3, 4, "lvl_4a");
    EXPECT_EQ(game->status.currentAmount, 0);
    EXPECT_EQ(game->status.levelsPlayed, 0);
    EXPECT_EQ(Stats().totalDistance(), 0);
    EXPECT_EQ(Stats().levelCounter(), 0);
}

TEST_F(FinishLevelTest, ALevelThatReachesTheGoalFinishesTheTaskWithTheOvershootRewards) {
    // 80 + 45 = 125 is 25 past the goal. Each full 10 earns one coin and the remaining 5 earn
    // nothing, which gives 2 coins, below the limit of 3 rewards.
    task_->status.currentAmount = 80;
    const auto result = Win(45, 0, 0);
    EXPECT_TRUE(result->TaskWon);
    EXPECT_EQ(result->GoalAtLevelEnd, 100);
    EXPECT_EQ(result->ProgressAfterFinishTask, 125);
    EXPECT_EQ(result->ExceededProgress(), 25);
    EXPECT_EQ(Describe(result->ExceededRewards), "Currency CO 2");
    EXPECT_EQ(Stats().taskCounter(), 1);
}

TEST_F(FinishLevelTest, ALevelShortOfTheGoalLeavesTheTaskOpen) {
    const auto result = Win(45, 0, 0);
    EXPECT_FALSE(result->TaskWon);
    // The goal is put into the result only when the task is won, so 0 here says that it was not.
    EXPECT_EQ(result->GoalAtLevelEnd, 0);
    EXPECT_EQ(Stats().taskCounter(), 0);
}

TEST_F(FinishLevelTest, TheDistanceAdAddsDistanceAndTheBonusXPTheRationStillCovers) {
    SetBalance(Resource::XP_RATION, 20);
    auto result = Win(12, 0, 0);
    ASSERT_EQ(Balance(Resource::XP_RATION), 8);

    // The win paid 12 of the 20 ration, which leaves 8 for the ad. Its 6 distance are added in
    // full, but of the 10 bonus XP only 8 can be paid for, so the XP ends at 12 + 8 = 20.
    EXPECT_TRUE(task_->FinishDistanceAd(*result, 6, 10));
    EXPECT_EQ(task_->status.currentAmount, 18);
    EXPECT_EQ(Stats().totalDistance(), 18);
    EXPECT_EQ(result->ProgressFromDistanceBonus, 6);
    // The result keeps both figures: the bonus as offered, 10, and the part that was really
    // earned, 8.
    EXPECT_EQ(result->VizurXPFromDistanceBonus, 10);
    EXPECT_EQ(result->BonusVizurXPEarned(), 8);
    EXPECT_EQ(Describe(result->PostLevelPrices), "Soft xp_ration 12, Soft xp_ration 8");
    EXPECT_EQ(Balance(Resource::XP), 20);
    EXPECT_FALSE(result->TaskWon);
}

TEST_F(FinishLevelTest, TheDistanceAdCanFinishTheTaskOnce) {
    task_->status.currentAmount = 90;
    auto result = Win(5, 0, 0);
    ASSERT_FALSE(result->TaskWon);
    // 90 + 5 = 95 leaves the task open, so the ad may add 8 and finish it at 103. That sets
    // TaskWon, and the repeated call is refused without counting the task again.
    EXPECT_TRUE(task_->FinishDistanceAd(*result, 8, 0));
    EXPECT_TRUE(result->TaskWon);
    EXPECT_EQ(result->ProgressAfterFinishTask, 103);
    EXPECT_EQ(Stats().taskCounter(), 1);
    EXPECT_FALSE(task_->FinishDistanceAd(*result, 8, 0));
    EXPECT_EQ(Stats().taskCounter(), 1);
}

// Finishing an already finished task again would count another finished task and pay the overshoot twice.
TEST_F(FinishLevelTest, TheDistanceAdIsRefusedOnceTheLevelFinishedTheTask) {
    SetBalance(Resource::XP_RATION, 100);
    task_->status.currentAmount = 80;
    auto result = Win(45, 0, 0);
    ASSERT_TRUE(result->TaskWon);
    // Both balances are taken after the win, so any difference found later could only come from
    // the refused ad.
    const int32_t coins = User().Currency->GetTotalCurrencyDirect("CO");
    const int32_t ration = Balance(Resource::XP_RATION);

    EXPECT_FALSE(task_->FinishDistanceAd(*result, 30, 30));
    EXPECT_EQ(task_->status.currentAmount, 125);
    EXPECT_EQ(Stats().taskCounter(), 1);
    EXPECT_EQ(Stats().totalDistance(), 45);
    EXPECT_EQ(result->ProgressFromDistanceBonus, 0);
    EXPECT_EQ(Describe(result->ExceededRewards), "Currency CO 2");
    EXPECT_EQ(User().Currency->GetTotalCurrencyDirect("CO"), coins);
    EXPECT_EQ(Balance(Resource::XP_RATION), ration);
}

TEST_F(FinishLevelTest, ANegativeDistanceAdIsRefused) {
    auto result = Win(5, 0, 0);
    // A negative value in either argument refuses the whole ad. In the second call the valid
    // distance of 5 must not be added before the -1 is noticed, so the amount stays at the 5 of
    // the win.
    EXPECT_FALSE(task_->FinishDistanceAd(*result, -50, 0));
    EXPECT_FALSE(task_->FinishDistanceAd(*result, 5, -1));
    EXPECT_EQ(task_->status.currentAmount, 5);
}

}  // namespace
