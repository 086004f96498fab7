/*
 * Checks the arithmetic of time slots: when levels refill, when the next slot starts, what time is
 * shown, what skipping costs and when the start story is offered. The fixture builds one task and
 * a clock that the test moves with SetNow; StartTimer puts the timer into a chosen state, and
 * UpdateTimerValues or a query is then run against it. Timer state lives in levelsLeft and
 * unlockedTimestamp, the latter being the moment from which the next refill is due.
 */
#include "Data/Config/ConfigValues.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Journey/PlayerTask.h"

#include <gtest/gtest.h>

#include "Data/Journey/Conditions.h"
#include "Data/ModelWorld.h"
#include "Platform/Engine/RealtimeClockTesting.h"
#include "Platform/Engine/TestHost.h"

namespace {

// Timestamps and periods here are in milliseconds, while refreshDuration is given in minutes, so a
// duration of 60 equals kHour.
constexpr int64_t kMinute = 60000;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kStart = 1'700'000'000'000;

// A task of 60-minute slots that allows 3 levels per slot and holds at most 5, over a server clock the test
// sets directly.
class PlayerTaskTimerTest : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, so the task goes away before the
    // world and the host it runs in.
    engine::TestHost host_;
    ModelWorld world_;
    PlayerTask task_;

    void SetUp() override {
        // The realtime clock is pinned because the tests compare exact milliseconds, and elapsed
        // time would shift the results.
        engine::RealtimeClockTesting::Set(0.0);
        SetNow(kStart);
        task_.id = "lm1_2";
        task_.Task = std::make_shared<TaskData>();
        task_.Task->id = "lm1_2";
        task_.Task->EditRare().refreshDuration = std::make_shared<TimeOffset>(TimeOffset{60});
        task_.Task->levelAmount = 3;
        task_.Task->maxLevelAmount = 5;
    }

    void SetNow(int64_t now) { world_.SetServerTimeAtLogin(now); }

    void StartTimer(int32_t levelsLeft, int64_t unlockedTimestamp) {
        task_.timerStatus = std::make_shared<TimerStatus>();
        task_.timerStatus->levelsLeft = levelsLeft;
        task_.timerStatus->unlockedTimestamp = unlockedTimestamp;
    }
};

TEST_F(PlayerTaskTimerTest, TheFirstUpdateStartsASlotAtNowWithTheFullLevelAmount) {
    task_.UpdateTimerValues();
    ASSERT_NE(task_.timerStatus, nullptr);
    EXPECT_EQ(task_.timerStatus->levelsLeft, 3);
    EXPECT_EQ(task_.timerStatus->unlockedTimestamp, kStart);
}

TEST_F(PlayerTaskTimerTest, PassedSlotsRefillUpToTheMaximumAndTheNextStartIsTheNextBoundary) {
    task_.UpdateTimerValues();
    // Three slot starts have passed by now, at 0, 60 and 120 minutes. A single refill would
    // already take 3 levels to 6, so the maximum of 5 applies. The next start is 180 minutes after
    // kStart, on the grid of the old timestamp, and not 60 minutes after now.
    SetNow(kStart + 150 * kMinute);
    task_.UpdateTimerValues();
    EXPECT_EQ(task_.timerStatus->levelsLeft, 5);
    EXPECT_EQ(task_.timerStatus->unlockedTimestamp, kStart + 3 * kHour);
}

TEST_F(PlayerTaskTimerTest, ASlotNotYetOverChangesNothing) {
    StartTimer(1, kStart + 10 * kMinute);
    task_.UpdateTimerValues();
    EXPECT_EQ(task_.timerStatus->levelsLeft, 1);
    EXPECT_EQ(task_.timerStatus->unlockedTimestamp, kStart + 10 * kMinute);
}

TEST_F(PlayerTaskTimerTest, UnmetActivateConditionsHoldTheRefill) {
    auto later = std::make_shared<DateCondition>();
    later->date = kStart + kHour;
    task_.Task->activateConditions = {later};
    // The refill has been due for an hour, so only the unmet date condition can keep the count at
    // 0.
    StartTimer(0, kStart - kHour);
    task_.UpdateTimerValues();
    EXPECT_EQ(task_.timerStatus->levelsLeft, 0);
}

// Without a configured maximum the refill is limited by the slots alone; capping at the unset -1 would
// lock the task for good.
TEST_F(PlayerTaskTimerTest, AnUnsetMaximumDoesNotLockTheTask) {
    task_.Task->maxLevelAmount = -1;
    // One slot start has passed, 30 minutes ago, so 0 levels become 3.
    StartTimer(0, kStart - 30 * kMinute);
    task_.UpdateTimerValues();
    EXPECT_EQ(task_.timerStatus->levelsLeft, 3);
    EXPECT_TRUE(task_.IsInActiveTimeslot());
}

TEST_F(PlayerTaskTimerTest, NextSlotStartIsAlwaysStrictlyAfterNow) {
    struct Case {
        int64_t now;
        int64_t next;
    };
    // A moment exactly on a boundary belongs to the slot it opens: kStart gives kStart plus one
    // hour, while one millisecond earlier gives kStart itself. At 90 minutes the next boundary is
    // at 120.
    const std::vector<Case> cases = {
        {kStart - 1, kStart},
        {kStart, kStart + kHour},
        {kStart + 90 * kMinute, kStart + 2 * kHour},
        {kStart + 2 * kHour - 1, kStart + 2 * kHour},
        {kStart + 2 * kHour, kStart + 3 * kHour},
    };
    StartTimer(3, kStart);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now - kStart);
        EXPECT_EQ(task_.GetNextTimeSlotStartTime(c.now), c.next);
    }
}

TEST_F(PlayerTaskTimerTest, NextSlotStartWithoutASlotLength) {
    StartTimer(3, kStart);
    // A length of 0 can't be divided by, so the stored timestamp comes back unchanged even though
    // it has passed. With no duration at all the answer is 0.
    task_.Task->EditRare().refreshDuration->durationInMinutes = 0;
    EXPECT_EQ(task_.GetNextTimeSlotStartTime(kStart + kHour), kStart);
    task_.Task->EditRare().refreshDuration = nullptr;
    EXPECT_EQ(task_.GetNextTimeSlotStartTime(kStart + kHour), 0);
}

TEST_F(PlayerTaskTimerTest, ATaskIsInItsSlotWhileLevelsAreLeftOrItHasNoLevelLimit) {
    struct Case {
        int32_t levelAmount;
        int32_t levelsLeft;
        bool inSlot;
    };
    // A levelAmount of 0 or below means no limit, so the task stays in its slot with 0 levels
    // left. With a limit of 3, one remaining level decides.
    const std::vector<Case> cases = {{3, 0, false}, {3, 1, true}, {0, 0, true}, {-1, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.levelAmount << " " << c.levelsLeft);
        task_.Task->levelAmount = c.levelAmount;
        StartTimer(c.levelsLeft, kStart + 10 * kMinute);
        EXPECT_EQ(task_.IsInActiveTimeslot(), c.inSlot);
    }
    task_.Task->EditRare().refreshDuration = nullptr;
    EXPECT_TRUE(task_.IsInActiveTimeslot());
}

TEST_F(PlayerTaskTimerTest, TheTimeShownIsUntilActivationWhileAConditionWaitsElseUntilTheNextSlot) {
    StartTimer(0, kStart + 20 * kMinute);
    EXPECT_TRUE(task_.HasTimerActive());
    EXPECT_EQ(task_.GetMillisecondsUntilRefresh(), 20 * kMinute);
    EXPECT_EQ(task_.GetTimeToDisplay(), 20 * kMinute);
    EXPECT_FALSE(task_.HasActivateConditionTimer());

    auto soon = std::make_shared<DateCondition>();
    soon->date = kStart + 5 * kMinute;
    auto later = std::make_shared<DateCondition>();
    later->date = kStart + 45 * kMinute;
    // Both dates must be reached, so the wait is the longer one, 45 minutes and not 5. It also
    // takes the place of the 20 minutes left until the next slot.
    task_.Task->activateConditions = {soon, later};
    EXPECT_TRUE(task_.HasActivateConditionTimer());
    EXPECT_EQ(task_.GetMillisecondsUntilActivate(), 45 * kMinute);
    EXPECT_EQ(task_.GetTimeToDisplay(), 45 * kMinute);
    EXPECT_FALSE(task_.HasMetActivateConditions());
    EXPECT_FALSE(task_.HasMetBlockingActivateConditions());
}

TEST_F(PlayerTaskTimerTest, SkipCostsTheStartPriceAndEachWholeHour) {
    auto values = std::make_shared<ConfigValues>();
    values->taskTimeLockStartPriceAmount = 4;
    values->taskTimerUnlockPricePerHour = Resource::Make(ResType::Currency, 3, "DI");
    // GetSkipCost is static and takes only the period, so the prices have to be in the title data
    // before it is called.
    world_.TitleData().SetConfigValues(values);
    struct Case {
        int64_t period;
        int32_t amount;
    };
    // The price is 4 plus 3 for each completed hour: 2 hours 59 minutes costs 4 + 2 * 3 = 10, and
    // 59 minutes adds nothing. A negative period counts as no hours, so the cost never drops below
    // the start price.
    const std::vector<Case> cases = {
        {0, 4}, {59 * kMinute, 4}, {kHour, 7}, {2 * kHour + 59 * kMinute, 10}, {-kHour, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.period);
        const ResourcePtr cost = PlayerTask::GetSkipCost(c.period);
        EXPECT_EQ(cost->Amount, c.amount);
        EXPECT_EQ(cost->ID(), "DI");
        EXPECT_EQ(cost->Type(), ResType::Currency);
    }
}

TEST_F(PlayerTaskTimerTest, TheStartStoryIsOfferedOnlyWhileTheTaskIsUntouched) {
    task_.Task->EditRare().startStoryId = "story_intro";
    EXPECT_EQ(task_.StartStoryId(), "story_intro");
    // A level state with an empty level id does not count as a start, so the story is still
    // offered. Only a real level id ends the offer, and an empty string then means there is no
    // story to show.
    task_.CreateLevelState("");
    EXPECT_EQ(task_.StartStoryId(), "story_intro");
    task_.levelState->levelId = "lvl_1";
    EXPECT_EQ(task_.StartStoryId(), "");
    EXPECT_TRUE(task_.IsStarted());
}

}  // namespace
