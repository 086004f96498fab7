/*
 * Runs a region's progress through unlocking tasks, making one active and giving up travels, and
 * checks both the state left behind and what is announced. Each test builds its region with
 * Progress, which also makes it the player's own, so region_->tasks follows the order of the
 * definitions passed in. Unlocked lists a task without looking at its conditions, which lets the
 * activation tests skip CheckForUnlockedTasks. Flags are read back through User(), while
 * Activations and LastEvent show what the backend and analytics are told.
 */
#include <gtest/gtest.h>

#include "Data/Journey/RegionLifecycleFixture.h"
#include "Data/ModelEvents.h"
#include "Data/Player/StateFlagManager.h"
#include "Data/Player/UserData.h"

namespace {

TEST_F(RegionLifecycleTest, ATravelPutsTheTrainAtItsStartUntilItIsDone) {
    auto progress = Progress({});
    auto travel = TravelOf("lm2", "lm4", 20);
    progress->SetActiveTask(travel, true);
    EXPECT_EQ(progress->travelTask, travel);
    EXPECT_EQ(progress->currentLandmark, "lm2");

    // At 20 of 20 the travel is done, and making the same travel active again is what moves the
    // train on to lm4.
    travel->status.currentAmount = 20;
    progress->SetActiveTask(travel, true);
    EXPECT_EQ(progress->currentLandmark, "lm4");
}

TEST_F(RegionLifecycleTest, ActivatingAFinishedTravelDropsItAndForgetsTheLevelsTask) {
    auto progress = Progress({Def("a", "story", {"lm4"})});
    const auto task = Unlocked(*progress, region_->tasks[0]);
    auto travel = TravelOf("lm2", "lm4", 20);
    travel->status.currentAmount = 20;
    // Planted directly instead of through SetActiveTask, so the travel is already finished when
    // the next task is activated.
    progress->travelTask = travel;

    progress->SetTaskActive(task);

    EXPECT_EQ(progress->travelTask, nullptr);
    EXPECT_EQ(progress->ActiveTask, task);
    EXPECT_FALSE(Announced().Of("ActiveTaskChanged").empty()) << "the level's task is forgotten";
}

TEST_F(RegionLifecycleTest, CancellingATravelPutsTheTrainBackAndTellsTheBackend) {
    auto progress = Progress({Def("a", "story", {"lm2"})});
    Unlocked(*progress, region_->tasks[0]);
    auto travel = TravelOf("lm2", "lm5", 30);
    // 10 of 30 leaves the travel unfinished, so cancelling takes the train back to lm2 and not on
    // to lm5.
    travel->status.currentAmount = 10;
    progress->SetActiveTask(travel, true);

    progress->CancelTravelTask();

    EXPECT_EQ(progress->travelTask, nullptr);
    EXPECT_EQ(progress->currentLandmark, "lm2");
    EXPECT_EQ(progress->currentActiveTask, "a");
    EXPECT_EQ(Announced().Of("TravelCancelled").size(), 1u);
    // Task a takes over as the active one, yet no TaskActivated goes out for it.
    EXPECT_TRUE(Activations().empty());

    // No travel is left by now, so a second call announces nothing and the count stays at 1.
    progress->CancelTravelTask();
    EXPECT_EQ(Announced().Of("TravelCancelled").size(), 1u);
}

// Unlocking.

TEST_F(RegionLifecycleTest, UnlockingAddsTheTasksWhoseConditionsHoldWithTheirFlags) {
    // first is completed below, which opens next and instant; later waits for next, which this
    // check unlocks but does not complete, so it stays out.
    auto first = Def("first", "story", {"lm1"});
    auto next = Def("next", "story", {"lm2"});
    next->unlockConditions = {journey_test::Finished("first")};
    auto later = Def("later", "story", {"lm3"});
    later->unlockConditions = {journey_test::Finished("next")};
    auto instant = Def("instant", "instant", {"lm2"});
    instant->unlockConditions = {journey_test::Finished("first")};
    auto progress = Progress({first, next, later, instant});
    progress->completedTasks = {"first"};
    // completedTasks was filled by hand, so the state built from it is brought up to date before
    // conditions are checked.
    progress->BuildCompletedTaskDataState(false);
    // Moves the clock off kStart, so that unlockMs can show the time of the check.
    AdvanceMs(5);

    EXPECT_TRUE(progress->CheckForUnlockedTasks(true));

    EXPECT_EQ(journey_test::CollectIds(progress->unlockedTasks), (std::vector<std::string>{"next", "instant"}));
    EXPECT_EQ(progress->unlockedTasks[0]->Task, next);
    EXPECT_EQ(progress->unlockedTasks[0]->unlockMs, kStart + 5);
    const auto& flags = *User().StateFlags;
    EXPECT_TRUE(flags.HasFlag(StateFlagManager::NewTask, "next", false));
    EXPECT_FALSE(flags.HasFlag(StateFlagManager::NewTask, "instant", false));
    EXPECT_FALSE(flags.HasFlag(StateFlagManager::NewLandmarkByTask, "lm2", false));  // lm2 had no tasks before

    EXPECT_FALSE(progress->CheckForUnlockedTasks(true));  // nothing new
    EXPECT_EQ(progress->unlockedTasks.size(), 2u);
}

TEST_F(RegionLifecycleTest, UnlockingWithoutFlagsAddsNoFlag) {
    auto progress = Progress({Def("a", "sticker", {"lm1"})});
    // Set after Progress on the shared definition, which the region sees too. With flags on, a
    // collection like this one is flagged, as the next test shows.
    region_->tasks[0]->collectionId = "birds";
    EXPECT_TRUE(progress->CheckForUnlockedTasks(false));
    EXPECT_TRUE(User().StateFlags->m_StateFlags.empty());
}

TEST_F(RegionLifecycleTest, ACollectionTaskAtALandmarkThatHadTasksFlagsTheCollectionAndTheLandmark) {
    auto progress = Progress({Def("older", "story", {"lm2"}), Def("album", "sticker", {"lm2"})});
    region_->tasks[1]->collectionId = "birds";
    // older, completed below, opens album and also means lm2 had a task before; in the first
    // unlocking test lm2 had none and was not flagged.
    region_->tasks[1]->unlockConditions = {journey_test::Finished("older")};
    progress->completedTasks = {"older"};
    progress->BuildCompletedTaskDataState(false);

    EXPECT_TRUE(progress->CheckForUnlockedTasks(true));

    const auto& flags = *User().StateFlags;
    EXPECT_TRUE(flags.HasFlag(StateFlagManager::NewCollection, "birds", false));
    EXPECT_TRUE(flags.HasFlag(StateFlagManager::NewLandmarkByTask, "lm2", false));
}

TEST_F(RegionLifecycleTest, AConfiguredTravelIsReportedAndSkippedAndTheOthersStillUnlock) {
    // The travel is listed first, so task a unlocks only if the check goes on after the failed
    // one.
    auto progress = Progress({Def("travel_lm3", "travel", {"lm3"}), Def("a", "story", {"lm1"})});

    EXPECT_TRUE(progress->CheckForUnlockedTasks(false));

    EXPECT_EQ(journey_test::CollectIds(progress->unlockedTasks), (std::vector<std::string>{"a"}));
    const auto report = LastEvent("assert");
    ASSERT_TRUE(report);
    EXPECT_NE(Text(*report, "message").find("Cannot make a TravelPlayerTask this way!"), std::string::npos);
    EXPECT_EQ(progress->CreatePlayerTaskFor(region_->tasks[0]), nullptr);
}

TEST_F(RegionLifecycleTest, ANewTaskGetsItsKindTimerAndLinks) {
    auto chest = Def("chest", "treasure", {"lm3"});
    auto timed = Def("timed", "story", {"lm2"});
    timed->EditRare().refreshDuration = std::make_shared<TimeOffset>(TimeOffset{60});
    auto progress = Progress({chest, timed});

    const auto treasure = progress->CreatePlayerTaskFor(chest);
    const auto plain = progress->CreatePlayerTaskFor(timed);

    EXPECT_TRUE(treasure->IsTreasureTask());
    EXPECT_EQ(treasure->timerStatus, nullptr);
    // lm3 was given above, so the shared definition itself has changed by now, not just the new
    // task.
    EXPECT_TRUE(chest->landmarks.empty());  // a new chest waits for its placement
    EXPECT_FALSE(plain->IsTreasureTask());
    ASSERT_NE(plain->timerStatus, nullptr);
    EXPECT_EQ(plain->timerStatus->levelsLeft, -1);
    EXPECT_EQ(plain->Landmarks, (std::vector<std::shared_ptr<LandmarkConfig>>{region_->GetLandmark("lm2")}));
    EXPECT_TRUE(plain->PreviousStatus.has_value());
    // Making a task does not list it; adding it to unlockedTasks is left to the caller.
    EXPECT_TRUE(progress->unlockedTasks.empty());
}

// Activation.

TEST_F(RegionLifecycleTest, ActivatingAnotherTaskReportsItAndTellsTheBackend) {
    // The goal of 10 keeps both tasks unfinished; a definition without a goal counts as completed
    // from the start.
    auto progress = Progress({WithGoal(Def("a", "story", {"lm1"}), 10), WithGoal(Def("b", "story", {"lm1"}), 10)});
    const auto a = Unlocked(*progress, region_->tasks[0]);
    const auto b = Unlocked(*progress, region_->tasks[1]);
    progress->SetActiveTask(a, true);
    std::string activeWhenAnnounced;
    // Notes the active id at the moment of the announcement, to show that the switch comes first.
    // The handler refers to locals of this test, so it must be unsubscribed before they go out of
    // scope.
    const auto heard = ModelEvents::TaskActivated().Subscribe(
        [&](const std::string&) { activeWhenAnnounced = progress->currentActiveTask; });

    EXPECT_TRUE(progress->ActivateTaskAndPurgeCompleted(b));
    ModelEvents::TaskActivated().Unsubscribe(heard);

    EXPECT_EQ(progress->ActiveTask, b);
    const auto event = LastEvent("task_activated");
    ASSERT_TRUE(event);
    EXPECT_EQ(Text(*event, "old_task"), "a");
    EXPECT_EQ(Text(*event, "canceled_travel_to"), "<absent>");
    // a became active through SetActiveTask and is missing here, so that call alone does not tell
    // the backend.
    EXPECT_EQ(Activations(), (std::vector<std::string>{"b"}));
    EXPECT_EQ(activeWhenAnnounced, "b") << "the regions go with the call as they are when it is announced";
}

TEST_F(RegionLifecycleTest, ActivatingTheActiveUnfinishedTaskAgainChangesAndSendsNothing) {
    auto progress = Progress({WithGoal(Def("a", "story", {"lm1"}), 10)});
    const auto a = Unlocked(*progress, region_->tasks[0]);
    progress->SetActiveTask(a, true);

    EXPECT_FALSE(progress->ActivateTaskAndPurgeCompleted(a));
    EXPECT_TRUE(Activations().empty());
    EXPECT_FALSE(LastEvent("task_activated"));
}

TEST_F(RegionLifecycleTest, ATaskThatCannotBePlayedNowIsNotActivated) {
    auto progress = Progress({WithGoal(Def("a", "story", {"lm1"}), 10), WithGoal(Def("far", "story", {"lm5"}), 10)});
    const auto a = Unlocked(*progress, region_->tasks[0]);
    const auto far = Unlocked(*progress, region_->tasks[1]);
    progress->SetActiveTask(a, true);
    auto travel = TravelOf("lm1", "lm3", 20);
    // Setting travelTask alone leaves a as the active task; SetActiveTask would put the travel in
    // its place.
    progress->travelTask = travel;  // under way: only tasks on the train can be played

    EXPECT_FALSE(progress->ActivateTaskAndPurgeCompleted(far));
    EXPECT_EQ(progress->ActiveTask, a);
    EXPECT_TRUE(Activations().empty());
}

TEST_F(RegionLifecycleTest, GivingUpATravelForATaskReportsWhereItWent) {
    // A task on the train can be played during a travel, unlike the one at lm5 in the test above,
    // so the activation goes through and the travel is given up.
    auto progress = Progress({WithGoal(Def("onboard", "story", {"train"}), 10)});
    const auto task = Unlocked(*progress, region_->tasks[0]);
    auto travel = TravelOf("lm1", "lm3", 20);
    progress->SetActiveTask(travel, true);

    EXPECT_TRUE(progress->ActivateTaskAndPurgeCompleted(task));

    const auto event = LastEvent("task_activated");
    ASSERT_TRUE(event);
    // The travel was the active task, so its id, travel_ plus the end landmark, is reported as the
    // old one; the length is its goal of 20.
    EXPECT_EQ(Text(*event, "old_task"), "travel_lm3");
    EXPECT_EQ(Text(*event, "canceled_travel_to"), "lm3");
    EXPECT_EQ(Text(*event, "canceled_travel_length"), "20");
}

TEST_F(RegionLifecycleTest, ActivationPurgesTheClaimedTasks) {
    auto progress = Progress({Def("done", "story", {"lm1"}), WithGoal(Def("b", "story", {"lm1"}), 10)});
    Unlocked(*progress, region_->tasks[0]);
    const auto b = Unlocked(*progress, region_->tasks[1]);
    // done is now both listed as unlocked and completed, the state that activation clears up; b,
    // with its goal still open, stays.
    progress->completedTasks = {"done"};
    progress->SetCurrentLandmark("lm1");

    EXPECT_TRUE(progress->ActivateTaskAndPurgeCompleted(b));
    EXPECT_EQ(journey_test::CollectIds(progress->unlockedTasks), (std::vector<std::string>{"b"}));
}

}  // namespace
