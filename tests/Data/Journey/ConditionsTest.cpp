/*
 * Checks when the conditions that gate journey tasks hold, at the values where the answer flips,
 * and how long the timed ones say is left. A test fills in a condition by hand, changes the shared
 * UserData or the server clock, then asks again, so an answer must follow the state at the moment
 * of the call. The second argument is the task being judged; the amount and finished-task kinds
 * look into it, the others are asked with null. SignedIn must run before a question that depends
 * on a chosen time, and tests that skip it see a game without a backend clock.
 */
#include "Data/Journey/Conditions.h"

#include <gtest/gtest.h>

#include "Data/Economy/UnlockedFeatures.h"
#include "Data/Journey/JourneyBuilders.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionsConfig.h"
#include "Data/Journey/RegionsPlayerData.h"
#include "Data/ModelWorld.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/StateFlagManager.h"
#include "Data/Player/UserData.h"
#include "Meta/CollectionsPlayerData.h"
#include "Platform/Engine/RealtimeClockTesting.h"
#include "Platform/Engine/TestHost.h"

using namespace journey_test;

namespace {

// Every condition reads the backend's clock; the fixture stops real time and sets "now" directly.
class ConditionTest : public ::testing::Test {
protected:
    engine::TestHost host_;  // a fresh world and data folder for each test
    ModelWorld world_;

    // May be called again within a test to move the clock: the tables below do so for each row.
    // The returned world lets a caller go on to set the install date.
    ModelWorld& SignedIn(int64_t now) {
        engine::RealtimeClockTesting::Set(0.0);
        world_.SetServerTimeAtLogin(now);
        return world_;
    }
};

// One moment and the answers expected at it. All times are milliseconds, and left is 0 whenever
// the condition is met.
struct TimedCase {
    int64_t now;
    bool met;
    int64_t left;
};

// A range includes its start and excludes its end, and an end of 0 leaves it open for good. At 200
// the first range is just over, so the wait runs to the next start: 300 - 200 = 100. At 99 the
// wait is for the first start, 1 ms away.
TEST_F(ConditionTest, DateRangesAtTheEdgesOfTheirRanges) {
    DateRangesCondition condition;
    condition.dates = {{100, 200}, {300, 0}};
    const std::vector<TimedCase> cases = {
        {99, false, 1},   {100, true, 0},  {199, true, 0}, {200, false, 100},
        {250, false, 50}, {299, false, 1}, {300, true, 0}, {350, true, 0},
    };
    for (const auto& c : cases) {
        SignedIn(c.now);
        EXPECT_EQ(condition.IsConditionMet(UserData::Instance(), nullptr), c.met) << c.now;
        EXPECT_EQ(condition.TimeLeft(UserData::Instance(), nullptr), c.left) << c.now;
        EXPECT_EQ(condition.HasActiveTimer(UserData::Instance(), nullptr), !c.met) << c.now;
    }
}

// With no later range to wait for, the time left is 0 although the condition is unmet and its
// timer still counts as active. A zero wait therefore doesn't mean that the condition holds.
TEST_F(ConditionTest, DateRangesThatAllEndedLeaveNoWait) {
    DateRangesCondition condition;
    condition.dates = {{100, 200}};
    SignedIn(250);
    EXPECT_FALSE(condition.IsConditionMet(UserData::Instance(), nullptr));
    EXPECT_TRUE(condition.HasActiveTimer(UserData::Instance(), nullptr));
    EXPECT_EQ(condition.TimeLeft(UserData::Instance(), nullptr), 0);
}

// SignedIn is left out on purpose, so the real date decides: a start of 1 ms after the epoch is
// long past, and the second start lies ahead. The wait is only checked to be positive because the
// device clock keeps running.
TEST_F(ConditionTest, DateRangesUseTheDeviceClockWithoutABackend) {
    DateRangesCondition condition;
    condition.dates = {{1, 0}};
    EXPECT_TRUE(condition.IsConditionMet(UserData::Instance(), nullptr));
    condition.dates = {{4102444800000, 0}};  // 2100-01-01
    EXPECT_FALSE(condition.IsConditionMet(UserData::Instance(), nullptr));
    EXPECT_GT(condition.TimeLeft(UserData::Instance(), nullptr), 0);
}

// The date itself already counts as open: at 999 there is 1 ms to go, at 1000 none.
TEST_F(ConditionTest, DateOpensAtItsDate) {
    DateCondition condition;
    condition.date = 1000;
    const std::vector<TimedCase> cases = {{0, false, 1000}, {999, false, 1}, {1000, true, 0}, {5000, true, 0}};
    for (const auto& c : cases) {
        SignedIn(c.now);
        EXPECT_EQ(condition.IsConditionMet(UserData::Instance(), nullptr), c.met) << c.now;
        EXPECT_EQ(condition.TimeLeft(UserData::Instance(), nullptr), c.left) << c.now;
    }
}

// Unlike the date ranges, a plain date doesn't fall back to the device clock: without a backend
// even a date far ahead counts as reached. HasTimer stays true because it tells that this kind can
// wait, not that it is waiting now.
TEST_F(ConditionTest, DateIsMetWithoutABackend) {
    DateCondition condition;
    condition.date = 4102444800000;
    EXPECT_TRUE(condition.IsConditionMet(UserData::Instance(), nullptr));
    EXPECT_EQ(condition.TimeLeft(UserData::Instance(), nullptr), 0);
    EXPECT_TRUE(condition.HasTimer());
}

// The condition opens at install date plus ms, 9600 + 500 = 10100. At 10000 that leaves 100, and
// at exactly 10100 it is met. The install date that was found stays in m_PlayerCreatedMs.
TEST_F(ConditionTest, TimeSincePlayerCreatedCountsFromTheInstallDate) {
    TimeSincePlayerCreatedCondition condition;
    condition.ms = 500;
    ModelWorld& manager = SignedIn(10'000);
    manager.SetInstallDate(9'600);
    EXPECT_FALSE(condition.IsConditionMet(UserData::Instance(), nullptr));
    EXPECT_EQ(condition.TimeLeft(UserData::Instance(), nullptr), 100);
    SignedIn(10'100);
    EXPECT_TRUE(condition.IsConditionMet(UserData::Instance(), nullptr));
    EXPECT_EQ(condition.TimeLeft(UserData::Instance(), nullptr), 0);
    EXPECT_EQ(condition.m_PlayerCreatedMs, 9'600);
}

// While the creation time is unknown the whole period is reported as left, 500 here. The field
// must stay 0 after a failed lookup, or the install date set later would go unnoticed; once it is
// known, 1000 + 500 is well before 10000 and the condition is met.
TEST_F(ConditionTest, TimeSincePlayerCreatedWaitsWhileTheCreationTimeIsUnknown) {
    TimeSincePlayerCreatedCondition condition;
    condition.ms = 500;
    EXPECT_FALSE(condition.IsConditionMet(UserData::Instance(), nullptr)) << "no backend";
    EXPECT_EQ(condition.TimeLeft(UserData::Instance(), nullptr), 500);
    ModelWorld& manager = SignedIn(10'000);
    EXPECT_FALSE(condition.IsConditionMet(UserData::Instance(), nullptr)) << "signed in without an install date";
    EXPECT_EQ(condition.m_PlayerCreatedMs, 0) << "an unknown creation time is asked for again";
    manager.SetInstallDate(1'000);
    EXPECT_TRUE(condition.IsConditionMet(UserData::Instance(), nullptr));
}

TEST_F(ConditionTest, VizurLevelAtItsEdge) {
    VizurLevelCondition condition;
    condition.level = 5;
    for (const auto& [playerLevel, met] : std::vector<std::pair<int32_t, bool>>{{4, false}, {5, true}, {9, true}}) {
        UserData::Instance().Progress->vizurLevel = playerLevel;
        EXPECT_EQ(condition.IsConditionMet(UserData::Instance(), nullptr), met) << playerLevel;
    }
    // Zero is an ordinary threshold, and a player at level 0 reaches it.
    condition.level = 0;
    UserData::Instance().Progress->vizurLevel = 0;
    EXPECT_TRUE(condition.IsConditionMet(UserData::Instance(), nullptr));
    EXPECT_FALSE(condition.HasTimer());
}

// The seen flag picks the question: true asks whether the player has seen the feature, false
// whether it is unlocked. Marking a feature as seen must not unlock it, so the same player data
// gives opposite answers.
TEST_F(ConditionTest, FeatureSeenFollowsTheSeenFeatures) {
    FeatureUnlockedCondition condition;
    condition.feature = "default_treasures";
    condition.seen = true;
    EXPECT_FALSE(condition.IsConditionMet(UserData::Instance(), nullptr));
    UserData::Instance().Features->SetSeen("default_treasures");
    EXPECT_TRUE(condition.IsConditionMet(UserData::Instance(), nullptr));
    condition.seen = false;
    EXPECT_FALSE(condition.IsConditionMet(UserData::Instance(), nullptr)) << "seen is not unlocked";
}

// Without a task there is no amount to compare, so the answer is false rather than a crash. With
// one, reaching 40 exactly is enough.
TEST_F(ConditionTest, CurrentAmountNeedsATask) {
    TaskCurrentAmountCondition condition(40);
    PlayerTask task;
    EXPECT_FALSE(condition.IsConditionMet(UserData::Instance(), nullptr));
    for (const auto& [amount, met] : std::vector<std::pair<int32_t, bool>>{{0, false}, {39, false}, {40, true}}) {
        task.status.currentAmount = amount;
        EXPECT_EQ(condition.IsConditionMet(UserData::Instance(), &task), met) << amount;
    }
}

// Gives the player one region with a task in each state: "done" is completed, "open" is defined
// but neither completed nor unlocked, and "intro" is an unlocked instant task at lm2. The tested
// task stands at lm1 and lm2, so it shares one landmark with "intro".
class FinishedTaskConditionTest : public ConditionTest {
protected:
    void SetUp() override {
        ConditionTest::SetUp();
        auto instantTask = Task("intro");
        instantTask->type = "instant";
        instantTask->landmarks = {"lm2"};
        auto region = std::make_shared<RegionPlayerData>();
        region->id = "r1";
        region->Region = Region("r1", {}, {}, {Task("done"), Task("open"), instantTask});
        region->completedTasks = {"done"};
        auto unlocked = std::make_shared<PlayerTask>();
        unlocked->id = "intro";
        // The player's task and the region's configuration point to the same definition, so its
        // type and landmarks agree in both places.
        unlocked->Task = instantTask;
        region->unlockedTasks = {unlocked};
        UserData::Instance().Regions->regions = {region};
        tested.Task = Task("next");
        tested.Task->landmarks = {"lm1", "lm2"};
    }

    PlayerTask tested;
};

TEST_F(FinishedTaskConditionTest, FinishedAndNotFinishedAreOpposites) {
    struct Case {
        std::string taskId;
        bool finished;
    };
    // A task id that no region knows counts as not finished, so NotFinished holds for "nowhere"
    // just as it does for "open".
    for (const auto& c : std::vector<Case>{{"done", true}, {"open", false}, {"nowhere", false}}) {
        auto finished = Finished(c.taskId);
        auto notFinished = NotFinished(c.taskId);
        EXPECT_EQ(finished->IsConditionMet(UserData::Instance(), &tested), c.finished) << c.taskId;
        EXPECT_EQ(notFinished->IsConditionMet(UserData::Instance(), &tested), !c.finished) << c.taskId;
        EXPECT_EQ(finished->TaskID(), c.taskId);
        EXPECT_EQ(notFinished->TaskID(), c.taskId);
    }
}

// The special case holds for both kinds when the named task is an unlocked instant one that shares
// a landmark with the tested task. One common landmark suffices, lm2 here; with the tested task at
// lm1 alone it no longer applies. A missing task gives false.
TEST_F(FinishedTaskConditionTest, AnUnlockedInstantTaskAtTheSameLandmarkDoesNotBlock) {
    EXPECT_TRUE(NotFinished("intro")->IsConditionMetSpecialCircumstances(UserData::Instance(), &tested));
    EXPECT_TRUE(Finished("intro")->IsConditionMetSpecialCircumstances(UserData::Instance(), &tested));
    EXPECT_FALSE(Finished("open")->IsConditionMetSpecialCircumstances(UserData::Instance(), &tested)) << "not unlocked";
    EXPECT_FALSE(Finished("intro")->IsConditionMetSpecialCircumstances(UserData::Instance(), nullptr));
    tested.Task->landmarks = {"lm1"};
    EXPECT_FALSE(Finished("intro")->IsConditionMetSpecialCircumstances(UserData::Instance(), &tested))
        << "another landmark";
}

// Kinds that don't concern another task answer with the neutral values: no task id, no special
// circumstance and no wait.
TEST_F(ConditionTest, OtherKindsHaveNoTaskAndNoSpecialCircumstance) {
    VizurLevelCondition condition;
    EXPECT_FALSE(condition.TaskID().has_value());
    EXPECT_FALSE(condition.IsConditionMetSpecialCircumstances(UserData::Instance(), nullptr));
    EXPECT_EQ(condition.TimeLeft(UserData::Instance(), nullptr), 0);
}

class StickerConditionTest : public ConditionTest {
protected:
    void SetUp() override {
        ConditionTest::SetUp();
        condition.collectionId = "birds";
        condition.pageIdx = 1;
        condition.stickerIdx = 2;
    }

    StickerCollectedCondition condition;
};

// The collection's active page and sticker mark the next one to earn, so anything before that
// position is earned. The page is compared first: at page 2, sticker 0, the sticker 1/2 is already
// behind the player although 0 is less than 2. An earned sticker keeps the condition unmet for as
// long as its flag is set.
TEST_F(StickerConditionTest, UnmetOnlyWhileTheStickerIsEarnedButNotPlaced) {
    UserData& user = UserData::Instance();
    EXPECT_TRUE(condition.IsConditionMet(UserData::Instance(), nullptr)) << "no record of the collection";
    // The record returned is the player's own, so moving its active position below changes what
    // the condition sees.
    const auto birds = user.Collections->ActivateCollection("birds");
    struct Case {
        int32_t page;
        int32_t sticker;
        bool flagged;
        bool met;
    };
    const std::vector<Case> cases = {
        {1, 2, true, true},    // the sticker is the next to earn
        {1, 3, false, true},   // earned and placed
        {1, 3, true, false},   // earned, waiting to be placed
        {2, 0, true, false},   // on an earlier page
    };
    for (const Case& c : cases) {
        birds->activePageIdx = c.page;
        birds->activeStickerIdx = c.sticker;
        // The rows share one player, so a flag from the row before would otherwise make the
        // "earned and placed" row fail.
        user.StateFlags->m_StateFlags.clear();
        if (c.flagged) {
            // The flag's key is the collection id in capitals, then the page and sticker indexes,
            // joined by plus signs. It has to match although the condition holds "birds" in lower
            // case.
            user.StateFlags->AddFlag(StateFlagManager::CompletedSticker, "BIRDS+1+2");
        }
        EXPECT_EQ(condition.IsConditionMet(UserData::Instance(), nullptr), c.met)
            << c.page << "/" << c.sticker << " " << c.flagged;
    }
}

// The "Class" entry of the goal chooses the concrete condition type, and the cast gives null if
// another type was built. The text leaves out both indexes, so the values checked at the end are
// defaults.
TEST(ConditionKinds, StickerTasksLoadWithTheJourney) {
    const auto config = RegionsConfig::FromText(R"({"regions": [{"id": "r", "landmarks": [{"id": "a"}], "tasks": [
        {"id": "s", "goal": {"Class": "StickerCollectedCondition", "collectionId": "birds"}}]}]})");
    ASSERT_NE(config, nullptr);
    ASSERT_NE(config->GetTask("s"), nullptr);
    const auto sticker = std::dynamic_pointer_cast<StickerCollectedCondition>(config->GetTask("s")->goal);
    ASSERT_NE(sticker, nullptr);
    EXPECT_EQ(sticker->collectionId, "birds");
    EXPECT_EQ(sticker->pageIdx, 0);
    EXPECT_EQ(sticker->stickerIdx, 1) << "the configured default";
}

}  // namespace
