#include <gtest/gtest.h>

#include "Data/Economy/FeatureID.h"
#include "Data/Journey/RegionFixture.h"
#include "Data/Player/StateFlagManager.h"
#include "Data/Player/TitleData.h"
#include "Gameplay/LevelManager.h"
#include "PlayFab/PendingCloudCall.h"

namespace {

class RegionLifecycleTest : public RegionTest {
protected:
    // A definition finished once its amount reaches `goal`.
    static std::shared_ptr<TaskData> WithGoal(std::shared_ptr<TaskData> task, int32_t goal) {
        task->goal = std::make_shared<TaskCurrentAmountCondition>(goal);
        return task;
    }

    // A travel linked to its own definition, whose goal is the route's distance.
    static std::shared_ptr<TravelPlayerTask> TravelOf(const std::string& start, const std::string& end, int32_t goal) {
        auto travel = Travel(start, end);
        travel->LinkTaskData(travel->task, false);
        travel->SetAmountGoal(goal);
        return travel;
    }

    // Loads the progress from scratch, as sign-in does after reading it.
    void Reload(RegionPlayerData& progress) {
        progress.Region = nullptr;
        progress.Load(region_, User().Collections);
    }

    std::vector<PendingCloudCall> ActivateCalls() {
        std::vector<PendingCloudCall> calls;
        for (const auto& call : Manager().PendingCalls()) {
            if (call.functionName == "activateTask") {
                calls.push_back(call);
            }
        }
        return calls;
    }

    static const sdk::analytics::LoggedEvent* LastEvent(std::string_view name) {
        const auto& events = sdk::analytics::LoggedEvents();
        for (auto event = events.rbegin(); event != events.rend(); ++event) {
            if (event->name == name) {
                return &*event;
            }
        }
        return nullptr;
    }

    static std::string Text(const sdk::analytics::LoggedEvent& event, const std::string& key) {
        const auto found = event.parameters.find(key);
        return found != event.parameters.end() ? std::get<std::string>(found->second) : "<absent>";
    }
};

// Loading the whole section.

TEST_F(RegionLifecycleTest, LoadingMakesProgressForEveryConfiguredRegionAndReturnsTheActiveOne) {
    auto config = std::make_shared<RegionsConfig>();
    config->regions = {journey_test::Region("r1", {journey_test::Landmark("lm1")}),
                       journey_test::Region("r2", {journey_test::Landmark("lm1")})};
    RegionsPlayerData section;
    section.regions = {std::make_shared<RegionPlayerData>("old"), std::make_shared<RegionPlayerData>("r2")};
    section.activeRegion = "r2";

    const auto current = section.Load(config, User().Collections);

    ASSERT_EQ(section.regions.size(), 3u);
    EXPECT_EQ(current, section.regions[1]);
    EXPECT_EQ(section.regions[2]->id, "r1");
    EXPECT_EQ(section.regions[2]->Region, config->regions[0]);
    EXPECT_EQ(section.regions[0]->Region, nullptr);  // no longer configured: kept as it was
    EXPECT_EQ(section.activeRegion, "r2");
}

TEST_F(RegionLifecycleTest, WithoutAnActiveRegionTheFirstConfiguredOneIsTaken) {
    auto config = std::make_shared<RegionsConfig>();
    config->regions = {journey_test::Region("r1"), journey_test::Region("r2")};
    RegionsPlayerData section;
    const auto current = section.Load(config, User().Collections);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->id, "r1");
    EXPECT_EQ(section.activeRegion, "r1");
}

TEST_F(RegionLifecycleTest, AnActiveRegionNoLongerConfiguredGivesWayToTheFirstLoadedRegion) {
    auto config = std::make_shared<RegionsConfig>();
    config->regions = {journey_test::Region("r2")};
    RegionsPlayerData section;
    section.regions = {std::make_shared<RegionPlayerData>("gone")};
    section.activeRegion = "gone";

    const auto current = section.Load(config, User().Collections);

    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->id, "r2");
    EXPECT_EQ(section.activeRegion, "r2");
}

TEST_F(RegionLifecycleTest, WithoutAConfiguredRegionNothingIsLoadedAndTheSectionStaysAsItWas) {
    RegionsPlayerData section;
    section.regions = {std::make_shared<RegionPlayerData>("r1")};
    section.activeRegion = "r1";
    const auto before = section.GetJson(false);

    EXPECT_EQ(section.Load(std::make_shared<RegionsConfig>(), User().Collections), nullptr);
    EXPECT_EQ(section.Load(nullptr, User().Collections), nullptr);

    EXPECT_EQ(section.GetJson(false), before);
    EXPECT_EQ(section.regions[0]->Region, nullptr);
    EXPECT_EQ(EventNames(), std::vector<std::string>{"assert"}) << "the same failure twice is reported once";
}

// Loading one region.

TEST_F(RegionLifecycleTest, ATaskWhoseDefinitionWasRemovedMovesToTheRemovedListOnce) {
    auto progress = Progress({Def("a", "story", {"lm1"})});
    Unlocked(*progress, progress->Region->tasks[0]);
    auto gone = std::make_shared<PlayerTask>();
    gone->id = "gone";
    gone->status.currentAmount = 7;
    progress->unlockedTasks.push_back(gone);
    auto savedBefore = std::make_shared<PlayerTask>();
    savedBefore->id = "older";
    progress->removedTasks.push_back(savedBefore);
    auto olderAgain = std::make_shared<PlayerTask>();
    olderAgain->id = "older";
    progress->unlockedTasks.push_back(olderAgain);
    progress->currentActiveTask = "gone";

    Reload(*progress);

    EXPECT_EQ(journey_test::CollectIds(progress->unlockedTasks), (std::vector<std::string>{"a"}));
    EXPECT_EQ(journey_test::CollectIds(progress->removedTasks), (std::vector<std::string>{"older", "gone"}));
    EXPECT_EQ(progress->removedTasks[1], gone);
    EXPECT_EQ(progress->removedTasks[1]->status.currentAmount, 7);
    EXPECT_EQ(progress->ActiveTask, nullptr);

    EXPECT_TRUE(progress->CorrectActiveTask());
    EXPECT_EQ(progress->currentActiveTask, "a");
}

TEST_F(RegionLifecycleTest, ATaskWhoseDefinitionCameBackKeepsItsProgress) {
    auto progress = Progress({Def("back", "story", {"lm1"})});
    auto removed = std::make_shared<PlayerTask>();
    removed->id = "back";
    progress->removedTasks.push_back(removed);
    auto again = Unlocked(*progress, progress->Region->tasks[0]);
    again->status.currentAmount = 12;

    Reload(*progress);

    ASSERT_EQ(progress->unlockedTasks.size(), 1u);
    EXPECT_EQ(progress->unlockedTasks[0], again);
    EXPECT_EQ(progress->unlockedTasks[0]->status.currentAmount, 12);
}

TEST_F(RegionLifecycleTest, LoadingLinksTheUnlockedTasksToTheirDefinitionsAndLandmarks) {
    auto progress = Progress({Def("a", "story", {"lm2", "nowhere"})});
    auto task = std::make_shared<PlayerTask>();
    task->id = "a";
    progress->unlockedTasks = {nullptr, task};
    progress->currentLandmark = "lm2";
    progress->currentActiveTask = "a";

    Reload(*progress);

    ASSERT_EQ(progress->unlockedTasks.size(), 1u);
    EXPECT_EQ(task->Task, region_->tasks[0]);
    EXPECT_EQ(task->Landmarks, (std::vector<std::shared_ptr<LandmarkConfig>>{region_->GetLandmark("lm2"), nullptr}));
    EXPECT_EQ(progress->ActiveTask, task);
    EXPECT_EQ(progress->CurrentLandmarkData, region_->GetLandmark("lm2"));
}

TEST_F(RegionLifecycleTest, ASavedActiveChestStandingElsewhereIsNotTakenUp) {
    auto progress = Progress({Def("chest", "treasure", {"lm4"}), Def("here", "story", {"lm2"})});
    auto chest = std::make_shared<TreasurePlayerTask>();
    chest->id = "chest";
    chest->landmark = "lm4";
    progress->unlockedTasks.push_back(chest);
    Unlocked(*progress, progress->Region->tasks[1]);
    progress->currentLandmark = "lm2";
    progress->currentActiveTask = "chest";

    Reload(*progress);

    EXPECT_EQ(progress->currentActiveTask, "here");
    ASSERT_NE(progress->ActiveTask, nullptr);
    EXPECT_EQ(progress->ActiveTask->id, "here");
    EXPECT_EQ(progress->currentLandmark, "lm2");
}

TEST_F(RegionLifecycleTest, ASavedTravelBecomesTheActiveTaskWhenNoOtherIsTakenUp) {
    auto progress = Progress({});
    progress->travelTask = TravelOf("lm2", "lm4", 20);
    progress->currentActiveTask = progress->travelTask->id;

    Reload(*progress);

    EXPECT_EQ(progress->ActiveTask, progress->travelTask);
    EXPECT_EQ(progress->currentLandmark, "lm2");
    EXPECT_TRUE(progress->HasTravelTask());
    EXPECT_EQ(progress->TaskListShortcutLandmarkID(), "lm4");
}

// The active task.

struct ActiveChoiceCase {
    const char* name;
    std::vector<std::pair<std::string, std::vector<std::string>>> completed;  // type, landmarks
    std::vector<std::pair<std::string, std::vector<std::string>>> unlocked;
    std::string expected;
};

class ActiveTaskChoiceTest : public RegionLifecycleTest, public ::testing::WithParamInterface<ActiveChoiceCase> {};

// The train stands at lm2; completed definitions are named c0, c1, ... and unlocked ones u0, u1, ...
TEST_P(ActiveTaskChoiceTest, ChoosesByThePriorities) {
    const auto& param = GetParam();
    std::vector<std::shared_ptr<TaskData>> tasks;
    for (std::size_t i = 0; i < param.completed.size(); ++i) {
        tasks.push_back(Def("c" + std::to_string(i), param.completed[i].first, param.completed[i].second));
    }
    for (std::size_t i = 0; i < param.unlocked.size(); ++i) {
        tasks.push_back(Def("u" + std::to_string(i), param.unlocked[i].first, param.unlocked[i].second));
    }
    auto progress = Progress(tasks);
    for (std::size_t i = 0; i < param.completed.size(); ++i) {
        progress->completedTasks.push_back("c" + std::to_string(i));
    }
    for (std::size_t i = 0; i < param.unlocked.size(); ++i) {
        Unlocked(*progress, region_->tasks[param.completed.size() + i]);
    }
    progress->SetCurrentLandmark("lm2");
    progress->currentActiveTask = "unknown";

    EXPECT_TRUE(progress->CorrectActiveTask());
    EXPECT_EQ(progress->currentActiveTask, param.expected);
    ASSERT_NE(progress->ActiveTask, nullptr);
    EXPECT_EQ(progress->ActiveTask->id, param.expected);
    EXPECT_EQ(progress->currentLandmark, "lm2");  // the repair moves no train
}

INSTANTIATE_TEST_SUITE_P(
    Priorities, ActiveTaskChoiceTest,
    ::testing::Values(
        ActiveChoiceCase{"StoryHereFirst", {{"pickup", {"lm2"}}}, {{"story", {"lm1"}}, {"story", {"lm2"}}}, "u1"},
        ActiveChoiceCase{"AnyTaskHereBeforeAStoryElsewhere", {}, {{"story", {"lm1"}}, {"pickup", {"lm2"}}}, "u1"},
        ActiveChoiceCase{"LatestCompletedFirst", {{"pickup", {"lm2"}}, {"pickup", {"lm2"}}}, {}, "c1"},
        ActiveChoiceCase{"FirstStoryAnywhere", {{"pickup", {"lm5"}}}, {{"story", {"lm4"}}}, "u0"},
        ActiveChoiceCase{"FirstCandidate", {{"pickup", {"lm5"}}}, {{"pickup", {"lm4"}}}, "c0"},
        ActiveChoiceCase{"TheFirstTaskWithoutCandidates", {}, {}, "lm1_1"}),
    [](const ::testing::TestParamInfo<ActiveChoiceCase>& info) { return std::string(info.param.name); });

TEST_F(RegionLifecycleTest, AnActiveIdThatStandsIsKeptAndItsTaskTakenUp) {
    auto progress = Progress({Def("a", "story", {"lm1"}), Def("b", "story", {"lm1"})});
    Unlocked(*progress, region_->tasks[0]);
    const auto b = Unlocked(*progress, region_->tasks[1]);
    progress->currentActiveTask = "b";

    EXPECT_FALSE(progress->CorrectActiveTask());
    EXPECT_EQ(progress->ActiveTask, b);
}

TEST_F(RegionLifecycleTest, AChosenTaskNeitherUnlockedNorTravelIsMadeButNotListed) {
    auto progress = Progress({Def("done", "story", {"lm1"})});
    progress->completedTasks = {"done"};

    EXPECT_TRUE(progress->CorrectActiveTask());
    ASSERT_NE(progress->ActiveTask, nullptr);
    EXPECT_EQ(progress->ActiveTask->id, "done");
    EXPECT_EQ(progress->ActiveTask->Task, region_->tasks[0]);
    EXPECT_TRUE(progress->unlockedTasks.empty());
}

struct LandmarkMoveCase {
    const char* name;
    std::vector<std::string> taskLandmarks;
    std::string expected;
};

class ActiveTaskLandmarkTest : public RegionLifecycleTest, public ::testing::WithParamInterface<LandmarkMoveCase> {};

TEST_P(ActiveTaskLandmarkTest, TheTrainGoesToTheTaskUnlessItIsPlayedHere) {
    auto progress = Progress({Def("a", "story", GetParam().taskLandmarks)});
    const auto task = Unlocked(*progress, region_->tasks[0]);
    progress->SetCurrentLandmark("lm2");
    progress->SetActiveTask(task, true);
    EXPECT_EQ(progress->currentActiveTask, "a");
    EXPECT_EQ(progress->currentLandmark, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Moves, ActiveTaskLandmarkTest,
                         ::testing::Values(LandmarkMoveCase{"Elsewhere", {"lm4", "lm5"}, "lm4"},
                                           LandmarkMoveCase{"AlsoHere", {"lm4", "lm2"}, "lm2"},
                                           LandmarkMoveCase{"OnTheTrain", {"lm4", "train"}, "lm2"},
                                           LandmarkMoveCase{"Anywhere", {}, "lm2"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RegionLifecycleTest, ATravelPutsTheTrainAtItsStartUntilItIsDone) {
    auto progress = Progress({});
    auto travel = TravelOf("lm2", "lm4", 20);
    progress->SetActiveTask(travel, true);
    EXPECT_EQ(progress->travelTask, travel);
    EXPECT_EQ(progress->currentLandmark, "lm2");

    travel->status.currentAmount = 20;
    progress->SetActiveTask(travel, true);
    EXPECT_EQ(progress->currentLandmark, "lm4");
}

TEST_F(RegionLifecycleTest, ActivatingAFinishedTravelDropsItAndForgetsTheLevelsTask) {
    auto progress = Progress({Def("a", "story", {"lm4"})});
    const auto task = Unlocked(*progress, region_->tasks[0]);
    auto travel = TravelOf("lm2", "lm4", 20);
    travel->status.currentAmount = 20;
    progress->travelTask = travel;
    LevelManager::SetCurrentTask(travel);

    progress->SetTaskActive(task);

    EXPECT_EQ(progress->travelTask, nullptr);
    EXPECT_EQ(progress->ActiveTask, task);
    EXPECT_EQ(LevelManager::CurrentTask(), nullptr);
}

TEST_F(RegionLifecycleTest, CancellingATravelPutsTheTrainBackAndTellsTheBackend) {
    auto progress = Progress({Def("a", "story", {"lm2"})});
    Unlocked(*progress, region_->tasks[0]);
    auto travel = TravelOf("lm2", "lm5", 30);
    travel->status.currentAmount = 10;
    progress->SetActiveTask(travel, true);

    progress->CancelTravelTask();

    EXPECT_EQ(progress->travelTask, nullptr);
    EXPECT_EQ(progress->currentLandmark, "lm2");
    EXPECT_EQ(progress->currentActiveTask, "a");
    const auto calls = ActivateCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].parameters["taskId"], "<dummy>");
    EXPECT_NE(calls[0].saveMask & static_cast<int>(TitleData::Regions), 0);

    progress->CancelTravelTask();
    EXPECT_EQ(ActivateCalls().size(), 1u);
}

// Unlocking.

TEST_F(RegionLifecycleTest, UnlockingAddsTheTasksWhoseConditionsHoldWithTheirFlags) {
    auto first = Def("first", "story", {"lm1"});
    auto next = Def("next", "story", {"lm2"});
    next->unlockConditions = {journey_test::Finished("first")};
    auto later = Def("later", "story", {"lm3"});
    later->unlockConditions = {journey_test::Finished("next")};
    auto instant = Def("instant", "instant", {"lm2"});
    instant->unlockConditions = {journey_test::Finished("first")};
    auto progress = Progress({first, next, later, instant});
    progress->completedTasks = {"first"};
    progress->BuildCompletedTaskDataState(false);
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
    region_->tasks[0]->collectionId = "birds";
    EXPECT_TRUE(progress->CheckForUnlockedTasks(false));
    EXPECT_TRUE(User().StateFlags->m_StateFlags.empty());
}

TEST_F(RegionLifecycleTest, ACollectionTaskAtALandmarkThatHadTasksFlagsTheCollectionAndTheLandmark) {
    auto progress = Progress({Def("older", "story", {"lm2"}), Def("album", "sticker", {"lm2"})});
    region_->tasks[1]->collectionId = "birds";
    region_->tasks[1]->unlockConditions = {journey_test::Finished("older")};
    progress->completedTasks = {"older"};
    progress->BuildCompletedTaskDataState(false);

    EXPECT_TRUE(progress->CheckForUnlockedTasks(true));

    const auto& flags = *User().StateFlags;
    EXPECT_TRUE(flags.HasFlag(StateFlagManager::NewCollection, "birds", false));
    EXPECT_TRUE(flags.HasFlag(StateFlagManager::NewLandmarkByTask, "lm2", false));
}

TEST_F(RegionLifecycleTest, AConfiguredTravelIsReportedAndSkippedAndTheOthersStillUnlock) {
    auto progress = Progress({Def("travel_lm3", "travel", {"lm3"}), Def("a", "story", {"lm1"})});

    EXPECT_TRUE(progress->CheckForUnlockedTasks(false));

    EXPECT_EQ(journey_test::CollectIds(progress->unlockedTasks), (std::vector<std::string>{"a"}));
    const auto* report = LastEvent("assert");
    ASSERT_NE(report, nullptr);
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
    EXPECT_TRUE(chest->landmarks.empty());  // a new chest waits for its placement
    EXPECT_FALSE(plain->IsTreasureTask());
    ASSERT_NE(plain->timerStatus, nullptr);
    EXPECT_EQ(plain->timerStatus->levelsLeft, -1);
    EXPECT_EQ(plain->Landmarks, (std::vector<std::shared_ptr<LandmarkConfig>>{region_->GetLandmark("lm2")}));
    EXPECT_TRUE(plain->PreviousStatus.has_value());
    EXPECT_TRUE(progress->unlockedTasks.empty());
}

// Activation.

TEST_F(RegionLifecycleTest, ActivatingAnotherTaskReportsItAndTellsTheBackend) {
    auto progress = Progress({WithGoal(Def("a", "story", {"lm1"}), 10), WithGoal(Def("b", "story", {"lm1"}), 10)});
    const auto a = Unlocked(*progress, region_->tasks[0]);
    const auto b = Unlocked(*progress, region_->tasks[1]);
    progress->SetActiveTask(a, true);

    EXPECT_TRUE(progress->ActivateTaskAndPurgeCompleted(b));

    EXPECT_EQ(progress->ActiveTask, b);
    const auto* event = LastEvent("task_activated");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(Text(*event, "old_task"), "a");
    EXPECT_EQ(Text(*event, "canceled_travel_to"), "<absent>");
    const auto calls = ActivateCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].parameters["taskId"], "b");
    EXPECT_NE(calls[0].parameters["regionsData"].get<std::string>().find("\"currentActiveTask\":\"b\""),
              std::string::npos);
}

TEST_F(RegionLifecycleTest, ActivatingTheActiveUnfinishedTaskAgainChangesAndSendsNothing) {
    auto progress = Progress({WithGoal(Def("a", "story", {"lm1"}), 10)});
    const auto a = Unlocked(*progress, region_->tasks[0]);
    progress->SetActiveTask(a, true);

    EXPECT_FALSE(progress->ActivateTaskAndPurgeCompleted(a));
    EXPECT_TRUE(ActivateCalls().empty());
    EXPECT_EQ(LastEvent("task_activated"), nullptr);
}

TEST_F(RegionLifecycleTest, ATaskThatCannotBePlayedNowIsNotActivated) {
    auto progress = Progress({WithGoal(Def("a", "story", {"lm1"}), 10), WithGoal(Def("far", "story", {"lm5"}), 10)});
    const auto a = Unlocked(*progress, region_->tasks[0]);
    const auto far = Unlocked(*progress, region_->tasks[1]);
    progress->SetActiveTask(a, true);
    auto travel = TravelOf("lm1", "lm3", 20);
    progress->travelTask = travel;  // under way: only tasks on the train can be played

    EXPECT_FALSE(progress->ActivateTaskAndPurgeCompleted(far));
    EXPECT_EQ(progress->ActiveTask, a);
    EXPECT_TRUE(ActivateCalls().empty());
}

TEST_F(RegionLifecycleTest, GivingUpATravelForATaskReportsWhereItWent) {
    auto progress = Progress({WithGoal(Def("onboard", "story", {"train"}), 10)});
    const auto task = Unlocked(*progress, region_->tasks[0]);
    auto travel = TravelOf("lm1", "lm3", 20);
    progress->SetActiveTask(travel, true);

    EXPECT_TRUE(progress->ActivateTaskAndPurgeCompleted(task));

    const auto* event = LastEvent("task_activated");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(Text(*event, "old_task"), "travel_lm3");
    EXPECT_EQ(Text(*event, "canceled_travel_to"), "lm3");
    EXPECT_EQ(std::get<std::int64_t>(event->parameters.at("canceled_travel_length")), 20);
}

TEST_F(RegionLifecycleTest, ActivationPurgesTheClaimedTasks) {
    auto progress = Progress({Def("done", "story", {"lm1"}), WithGoal(Def("b", "story", {"lm1"}), 10)});
    Unlocked(*progress, region_->tasks[0]);
    const auto b = Unlocked(*progress, region_->tasks[1]);
    progress->completedTasks = {"done"};
    progress->SetCurrentLandmark("lm1");

    EXPECT_TRUE(progress->ActivateTaskAndPurgeCompleted(b));
    EXPECT_EQ(journey_test::CollectIds(progress->unlockedTasks), (std::vector<std::string>{"b"}));
}

}  // namespace
