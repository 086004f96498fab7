/*
 * Checks when a task that waits for a recurring event may open, across the gaps between runs and
 * for tasks unlocked earlier. The fixture loads the event calendar as title data and gives the
 * player the inventory item that unlocks events; a test then moves the server clock and asks the
 * condition. An answer depends on the calendar, that item, the clock and, for sticky conditions,
 * the task passed in. Now has to be called before asking, since the fixture doesn't set a time
 * itself.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/UserInventory.h"
#include "Data/Journey/Conditions.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/ModelWorld.h"
#include "Data/Player/UserData.h"
#include "Platform/Backend/CatalogModels.h"
#include "Platform/Engine/RealtimeClockTesting.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Json/Serial.h"
#include "Utilities/Timing.h"

namespace {

constexpr int64_t kOpen = 1'709'622'000'000;  // 2024-03-05 07:00 UTC, the first run's start
constexpr int64_t kSecondRun = kOpen + 10 * Timing::DAY;
constexpr int64_t kEarly = Timing::HOUR;  // the condition opens an hour before each start

// An event "fair" of two-day runs, ten days apart, for a player who has unlocked events; the backend clock
// stands still at whatever "now" the test sets.
class EventConditionTest : public ::testing::Test {
protected:
    engine::TestHost host_;
    // Held in an optional so that a test can destroy the world halfway and go on without a
    // backend. Declared after the host, it is also destroyed before it.
    std::optional<ModelWorld> world_{std::in_place};
    EventCondition condition_;
    // Kept as a member because one test takes this same item out of the inventory again.
    std::shared_ptr<sdk::playfab::ItemInstance> feature_ = std::make_shared<sdk::playfab::ItemInstance>();

    void SetUp() override {
        world_->TitleData().InitializeTitleData(
            nullptr,
            {{"events", R"({"events": [{"id": "fair", "duration": 2,
                                         "startDates": ["2024-03-05T07:00:00Z", "2024-03-15T07:00:00Z"]}]})"}},
            nullptr);
        feature_->ItemId = "default_seasonEvents";
        UserData::Instance().Inventory->AddItem(feature_);
        condition_.eventId = "fair";
        condition_.offsetMs = kEarly;
    }

    void Now(int64_t now) {
        engine::RealtimeClockTesting::Set(0.0);
        world_->SetServerTimeAtLogin(now);
    }

    // Makes the two facts that stickiness looks at: when the task was unlocked, with 0 for
    // unknown, and how many of its levels were played.
    static PlayerTask Task(int64_t unlockMs, int32_t levelsPlayed = 0) {
        PlayerTask task;
        task.unlockMs = unlockMs;
        task.status.levelsPlayed = levelsPlayed;
        return task;
    }
};

// A run opens at its start less the offset and closes two days after the start itself, so the
// offset lengthens the run instead of shifting it. The closing moment is already outside. Six days
// after the first start the next opening is 4 days less an hour away. Right after a run, and after
// the last one, the time left is 0 though the condition is unmet, so a zero must not be read as
// open.
TEST_F(EventConditionTest, OpenFromTheOffsetBeforeEachStartUntilTheRunEnds) {
    struct Case {
        const char* name;
        int64_t now;
        bool met;
        int64_t left;
    };
    const Case cases[] = {
        {"just before it opens", kOpen - kEarly - 1, false, 1},
        {"as it opens", kOpen - kEarly, true, 0},
        {"at the start", kOpen, true, 0},
        {"last moment of the run", kOpen + 2 * Timing::DAY - 1, true, 0},
        {"the run has ended", kOpen + 2 * Timing::DAY, false, 0},
        {"past halfway to the next run", kOpen + 6 * Timing::DAY, false, 4 * Timing::DAY - kEarly},
        {"the next run opens", kSecondRun - kEarly, true, 0},
        {"after the last run", kSecondRun + 2 * Timing::DAY, false, 0},
    };
    for (const Case& c : cases) {
        Now(c.now);
        EXPECT_EQ(condition_.IsConditionMet(UserData::Instance(), nullptr), c.met) << c.name;
        EXPECT_EQ(condition_.TimeLeft(UserData::Instance(), nullptr), c.left) << c.name;
        EXPECT_EQ(condition_.HasActiveTimer(UserData::Instance(), nullptr), !c.met) << c.name;
    }
}

TEST_F(EventConditionTest, AStickyConditionKeepsTasksUnlockedBeforeARunsStickyTimeEnds) {
    struct Case {
        const char* name;
        PlayerTask task;
        bool sticky;
        bool met;
    };
    // The sticky time lasts two days from the early opening, so it ends an hour before the run
    // does.
    const int64_t lastCloses = kSecondRun - kEarly + 2 * Timing::DAY;
    const Case cases[] = {
        {"unlocked during the run", Task(kOpen), true, true},
        {"unlocked long before the run", Task(kOpen - 30 * Timing::DAY), true, true},
        {"unlocked between runs: the next run's sticky time takes it", Task(kOpen + 3 * Timing::DAY - 1), true, true},
        {"unlocked as the last run's sticky time ran out", Task(lastCloses), true, false},
        {"unlock time unknown", Task(0), true, false},
        {"unlocked late but already played", Task(lastCloses + 1, 1), true, true},
        {"not sticky", Task(kOpen), false, false},
    };
    // No run is open at this moment, so a row can only be met through stickiness. A task is kept
    // if it was unlocked before the sticky time of some run ends, however long before; the end
    // itself is too late. A task with a level played is kept even when unlocked later, and an
    // unknown unlock time doesn't count as early.
    Now(kOpen + 3 * Timing::DAY);
    for (const Case& c : cases) {
        condition_.sticky = c.sticky;
        EXPECT_EQ(condition_.IsConditionMet(UserData::Instance(), &c.task), c.met) << c.name;
    }
    // The last row left this false, and without it the check below would pass for the wrong
    // reason.
    condition_.sticky = true;
    EXPECT_FALSE(condition_.IsConditionMet(UserData::Instance(), nullptr)) << "no task to keep";
}

// Takes away one need at a time at a moment when the event is running: a known event id, the
// unlocking item and finally the backend. The id is put back before the item goes, so each refusal
// has a single cause.
TEST_F(EventConditionTest, UnmetWithoutTheEventsFeatureTheEventOrABackend) {
    Now(kOpen);
    condition_.eventId = "autumn";
    EXPECT_FALSE(condition_.IsConditionMet(UserData::Instance(), nullptr));
    EXPECT_EQ(condition_.TimeLeft(UserData::Instance(), nullptr), 0);
    condition_.eventId = "fair";
    UserData::Instance().Inventory->RemoveItem(feature_);
    EXPECT_FALSE(condition_.IsConditionMet(UserData::Instance(), nullptr)) << "events are not unlocked";
    world_.reset();
    // A new condition, so the answer can't rest on anything the old one found while the world
    // existed.
    EventCondition fresh;
    fresh.eventId = "fair";
    EXPECT_FALSE(fresh.IsConditionMet(UserData::Instance(), nullptr));
    EXPECT_EQ(fresh.TimeLeft(UserData::Instance(), nullptr), 0);
}

// The opening time is the start less the offset. Subtracting the smallest 64-bit value would
// overflow, so the opening stays at the largest value and the wait is that value less now. The
// largest offset puts the opening far below zero, which counts as open.
TEST_F(EventConditionTest, AHugeOffsetSaturatesInsteadOfWrapping) {
    Now(kOpen);
    condition_.offsetMs = std::numeric_limits<int64_t>::max();
    EXPECT_TRUE(condition_.IsConditionMet(UserData::Instance(), nullptr)) << "open since the beginning of time";
    EXPECT_EQ(condition_.TimeLeft(UserData::Instance(), nullptr), 0);
    condition_.offsetMs = std::numeric_limits<int64_t>::min();
    EXPECT_FALSE(condition_.IsConditionMet(UserData::Instance(), nullptr)) << "never opens";
    EXPECT_EQ(condition_.TimeLeft(UserData::Instance(), nullptr), std::numeric_limits<int64_t>::max() - kOpen);
}

// Reads through the base type, so the "Class" entry must lead to an EventCondition; otherwise the
// cast gives null.
TEST(EventConditionRead, TasksWaitingForAnEventLoadWithTheJourney) {
    const auto config = serial::FromText<std::shared_ptr<Condition>>(
        R"({"Class": "EventCondition", "eventId": "fair", "offsetMs": 3600000, "sticky": true})");
    const auto event = std::dynamic_pointer_cast<EventCondition>(config);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->eventId, "fair");
    EXPECT_EQ(event->offsetMs, 3'600'000);
    EXPECT_TRUE(event->sticky);
    EXPECT_TRUE(event->HasTimer());
}

}  // namespace
