/*
 * Checks where and when a journey task may be played, using tasks that are defined, put into a
 * region's progress and unlocked through the fixture. The tests then change the live task's status
 * or timer, or the train's position, before asking the task again. One group asks for the place,
 * another for the plain yes or no, and a third adds a used-up time slot, which also decides the
 * widget and the paid skip. The last two tests cover the map icon and the events a task announces.
 */
#include "Data/Journey/PlayerTask.h"

#include <gtest/gtest.h>

#include <string>

#include "Data/Economy/FeatureID.h"
#include "Data/Journey/Conditions.h"
#include "Data/Journey/FinishLevelResult.h"
#include "Data/Journey/RegionFixture.h"
#include "Data/Journey/TreasurePlayerTask.h"

// Where and when a task can be played: the train's place, its state, the Vizur level, its time slots.
namespace {

using PlayableTaskTest = RegionTest;

// A task at lm2 and lm3 with the train at a landmark; a travel under way keeps the train off every landmark.
TEST_F(PlayableTaskTest, ATaskIsPlayableNowAtTheTrainsLandmarkOrOnTheTrain) {
    struct Case {
        const char* name;
        std::vector<std::string> landmarks;
        const char* trainAt;
        int travel;  // 0 none, 1 under way, 2 arrived
        const char* expected;
    };
    const Case cases[] = {
        {"at a landmark of the task", {"lm2", "lm3"}, "lm3", 0, "lm3"},
        {"elsewhere", {"lm2", "lm3"}, "lm4", 0, ""},
        {"on the train", {"lm5", "train"}, "lm4", 1, "train"},
        {"travelling", {"lm2", "lm3"}, "lm3", 1, ""},
        {"arrived", {"lm2", "lm3"}, "lm3", 2, "lm3"},
        {"no landmarks", {}, "lm3", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto definition = Def("lm2_1", "story", c.landmarks);
        auto progress = Progress({definition});
        progress->currentLandmark = c.trainAt;
        // With 0 the region has no travel at all. Otherwise the goal is 20 and the amount decides
        // the state: 5 of 20 is still under way, 20 of 20 has arrived. In the "travelling" and
        // "arrived" cases the train's landmark is lm3 both times, so only the amount can change
        // the answer.
        if (c.travel > 0) {
            progress->travelTask = Travel("lm3", "lm5");
            // The travel brings its own definition in `task`, so it is linked to that one and not
            // to the definition under test.
            progress->travelTask->LinkTaskData(progress->travelTask->task, true);
            progress->travelTask->SetAmountGoal(20);
            progress->travelTask->status.currentAmount = c.travel == 2 ? 20 : 5;
        }
        EXPECT_EQ(Unlocked(*progress, definition)->GetLandmarkWhereCanPlayNow(), c.expected);
    }
}

TEST_F(PlayableTaskTest, ATravelIsPlayedFromItsStart) {
    EXPECT_EQ(Travel("lm2", "lm4")->GetLandmarkWhereCanPlayNow(), "lm2");
}

// The date sits in the activate conditions and the level in the unlock conditions, so either list
// alone is enough to block play. The date case also shows that the fixture's clock stands before
// kStart + 60'000 ms.
TEST_F(PlayableTaskTest, PlayableOnlyWhenOpenUnfinishedAndNotLockedByTheVizurLevel) {
    struct Case {
        const char* name;
        std::shared_ptr<Condition> activate;
        std::shared_ptr<Condition> unlock;
        int32_t progress;
        bool playable;
    };
    auto level5 = std::make_shared<VizurLevelCondition>();
    level5->level = 5;
    const Case cases[] = {
        {"open", nullptr, nullptr, 0, true},
        {"blocked until a date", NotBefore(kStart + 60'000), nullptr, 0, false},
        {"goal reached", nullptr, nullptr, 10, false},
        {"Vizur level too low", nullptr, level5, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto definition = Def("lm1_2", "story", {"lm1"});
        // A goal of 10 makes the "goal reached" case meet it exactly: an amount equal to the goal
        // already ends play, it need not be exceeded.
        definition->goal = Amount(10);
        if (c.activate) {
            definition->activateConditions = {c.activate};
        }
        if (c.unlock) {
            definition->unlockConditions = {c.unlock};
        }
        auto progress = Progress({definition});
        // The train stands at the task's landmark, so the place is no reason to refuse. That is
        // why CanPlay and CanPlayNow must agree in these cases.
        progress->currentLandmark = "lm1";
        auto task = Unlocked(*progress, definition);
        task->status.currentAmount = c.progress;
        EXPECT_EQ(task->CanPlay(), c.playable);
        EXPECT_EQ(task->CanPlayNow(), c.playable);
    }
    // A task that was never linked has no definition to consult and must answer no.
    PlayerTask unlinked;
    EXPECT_FALSE(unlinked.CanPlay());
}

// A playable task of 60-minute slots whose slot is used up.
TEST_F(PlayableTaskTest, ATimeLockedTaskCanBeSkippedForAPriceAndItsWidgetRests) {
    struct Case {
        int32_t levelAmount;
        int32_t levelsLeft;
        bool playableNow;
        bool widget;
        bool skippable;
    };
    // With 3 levels per slot and none left, the task can't be played, its widget rests and the
    // skip is offered. With 2 left all three answers turn round. A level amount of 0 means the
    // slot sets no limit, so having 0 levels left blocks nothing and there is nothing to skip.
    const Case cases[] = {
        {3, 0, false, false, true},
        {3, 2, true, true, false},
        {0, 0, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.levelAmount << " " << c.levelsLeft);
        auto definition = Def("lm1_3", "story", {"lm1"});
        definition->goal = Amount(10);
        definition->EditRare().refreshDuration = std::make_shared<TimeOffset>(TimeOffset{60});
        definition->levelAmount = c.levelAmount;
        auto progress = Progress({definition});
        progress->currentLandmark = "lm1";
        auto task = Unlocked(*progress, definition);
        task->timerStatus = std::make_shared<TimerStatus>();
        task->timerStatus->levelsLeft = c.levelsLeft;
        // Timestamps are in milliseconds, so this is 30 minutes after kStart, well within the
        // length of one slot.
        task->timerStatus->unlockedTimestamp = kStart + 30 * 60'000;
        EXPECT_EQ(task->CanPlayNow(), c.playableNow);
        EXPECT_EQ(task->WidgetShouldBeActive(true), c.widget);
        EXPECT_EQ(task->CanSkipLevelTimerForPrice(), c.skippable);
    }
}

TEST_F(PlayableTaskTest, AChestShowsOnTheMapOnceTreasuresAreUnlocked) {
    auto definition = Def("chest_1", "treasure", {"lm2"});
    TreasurePlayerTask chest;
    chest.LinkTaskData(definition, false);
    EXPECT_FALSE(chest.IsIconVisibleInMap());
    // The feature is given after linking, so the chest has to look up what the player holds at
    // each question; an answer stored at linking time would still be no.
    Give(std::string(FeatureID::Treasures));
    EXPECT_TRUE(chest.IsIconVisibleInMap());

    PlayerTask plain;
    plain.LinkTaskData(Def("lm1_1", "story", {"lm1"}), false);
    plain.Task->goal = Amount(5);
    EXPECT_TRUE(plain.IsIconVisibleInMap());
}

// What the task adds of itself; the services describe the task (tests/GameSetup/TaskEventDataTest.cpp).
TEST_F(PlayableTaskTest, UnlockingAndFinishingAreAnnouncedButNotForInstantTasks) {
    auto definition = Def("lm2_1", "story", {"lm2", "lm3"});
    definition->goal = Amount(40);
    auto progress = Progress({definition});
    auto task = Unlocked(*progress, definition);
    task->SendTaskUnlockedBIEvent();
    FinishLevelResult result;
    // The amount passed the goal by 45 - 40 = 5, which the finish event must report as
    // exceeded_amount.
    result.ProgressAfterFinishTask = 45;
    result.GoalAtLevelEnd = 40;
    task->SendTaskCompletedBIEvent(&result, "played_level");
    // The live task shares this definition, so changing the type here turns the same task into an
    // instant one. The two calls that follow must add no event, which leaves exactly the two names
    // sent before.
    definition->type = std::string(TaskData::InstantType);
    task->SendTaskUnlockedBIEvent();
    task->SendTaskCompletedBIEvent(nullptr, "instant_arrive");
    // The checks after this one read the event at index 1, so a wrong list has to stop the test
    // here.
    ASSERT_EQ(EventNames(), (std::vector<std::string>{"task_unlocked", "task_finished"}));
    EXPECT_EQ(Text(Announced().EventData(1), "exceeded_amount"), "5");
    EXPECT_EQ(Text(Announced().EventData(1), "method"), "played_level");
}

}  // namespace
