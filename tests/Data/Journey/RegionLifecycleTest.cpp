/*
 * Checks what loading makes of saved progress and how the active task is then chosen. Section
 * tests call Load with a configuration of their own; region tests set up saved state by hand and
 * pass it through Reload, which clears the region and loads it again. Loading matches saved
 * entries to the configuration by id, and CorrectActiveTask replaces an active id that does not
 * stand. SetActiveTask may also move the train, while the repair leaves it where it is.
 */
#include <gtest/gtest.h>

#include "Data/Journey/RegionLifecycleFixture.h"

namespace {

// Loading the whole section.

TEST_F(RegionLifecycleTest, LoadingMakesProgressForEveryConfiguredRegionAndReturnsTheActiveOne) {
    auto config = std::make_shared<RegionsConfig>();
    config->regions = {journey_test::Region("r1", {journey_test::Landmark("lm1")}),
                       journey_test::Region("r2", {journey_test::Landmark("lm1")})};
    RegionsPlayerData section;
    // old is saved but not configured, r2 is both, and r1 is configured only. Saved regions keep
    // their places and new ones go to the end, which gives old, r2, r1.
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
    // The choice is also written to the section, which had no active region.
    EXPECT_EQ(section.activeRegion, "r1");
}

TEST_F(RegionLifecycleTest, AnActiveRegionNoLongerConfiguredGivesWayToTheFirstLoadedRegion) {
    auto config = std::make_shared<RegionsConfig>();
    config->regions = {journey_test::Region("r2")};
    RegionsPlayerData section;
    // gone stays in the list but is not loaded, so the choice falls on r2, which loading adds.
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
    // The JSON serves as a picture of the section: comparing it after both calls shows that
    // neither a region nor the active id was changed.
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
    // older is on the removed list already and also among the unlocked tasks below; it must leave
    // the unlocked ones without being listed as removed twice.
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
    // The task object itself is moved, so its amount of 7 is kept.
    EXPECT_EQ(progress->removedTasks[1], gone);
    EXPECT_EQ(progress->removedTasks[1]->status.currentAmount, 7);
    // The active id named a task that is gone, so loading leaves none active; the repair below
    // then picks a, the one still unlocked.
    EXPECT_EQ(progress->ActiveTask, nullptr);

    EXPECT_TRUE(progress->CorrectActiveTask());
    EXPECT_EQ(progress->currentActiveTask, "a");
}

TEST_F(RegionLifecycleTest, ATaskWhoseDefinitionCameBackKeepsItsProgress) {
    auto progress = Progress({Def("back", "story", {"lm1"})});
    auto removed = std::make_shared<PlayerTask>();
    removed->id = "back";
    // The id is on both lists here, and the unlocked task with its amount of 12 must win over the
    // removed entry.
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
    // The null entry is dropped by loading, whereas the unknown landmark nowhere keeps its place
    // as null, so positions still match the definition's list.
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
    // The chest stands at lm4 and the train at lm2, so the saved id is given up for the story task
    // here and the train does not move.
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
    // No task is configured, so nothing competes with the travel. Its 20 are still to go, hence
    // the train is at its start, lm2, while the shortcut already points to its end, lm4.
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
    // Used as part of the test's name, so it takes no spaces and must be unique in the list.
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
    // Completed definitions come first, so unlocked task i is found at completed.size() + i; with
    // two completed ones u0 would be tasks[2].
    auto progress = Progress(tasks);
    for (std::size_t i = 0; i < param.completed.size(); ++i) {
        progress->completedTasks.push_back("c" + std::to_string(i));
    }
    for (std::size_t i = 0; i < param.unlocked.size(); ++i) {
        Unlocked(*progress, region_->tasks[param.completed.size() + i]);
    }
    progress->SetCurrentLandmark("lm2");
    // Matches no task, which forces a choice.
    progress->currentActiveTask = "unknown";

    EXPECT_TRUE(progress->CorrectActiveTask());
    EXPECT_EQ(progress->currentActiveTask, param.expected);
    ASSERT_NE(progress->ActiveTask, nullptr);
    EXPECT_EQ(progress->ActiveTask->id, param.expected);
    EXPECT_EQ(progress->currentLandmark, "lm2");  // the repair moves no train
}

// Tasks at lm2 go before tasks elsewhere, and among them a story before the rest. In the first
// case u1 beats c0 for being a story and u0 for being here. Of two completed tasks here the later,
// c1, wins. With nothing here the first story anywhere is taken, u0 over c0, and without a story
// the first candidate, where completed tasks stand before unlocked ones, so c0. With no tasks at
// all the id lm1_1 is still made active.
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

    // b is unlocked, so the id stays and the result is false; ActiveTask, not set until now, is
    // filled all the same. The result tells of a changed id, not of a changed task.
    EXPECT_FALSE(progress->CorrectActiveTask());
    EXPECT_EQ(progress->ActiveTask, b);
}

TEST_F(RegionLifecycleTest, AChosenTaskNeitherUnlockedNorTravelIsMadeButNotListed) {
    auto progress = Progress({Def("done", "story", {"lm1"})});
    progress->completedTasks = {"done"};

    // The only candidate is completed and not listed as unlocked, so a task is made from its
    // definition just to be active. Code that looks for the active task in unlockedTasks may not
    // find it.
    EXPECT_TRUE(progress->CorrectActiveTask());
    ASSERT_NE(progress->ActiveTask, nullptr);
    EXPECT_EQ(progress->ActiveTask->id, "done");
    EXPECT_EQ(progress->ActiveTask->Task, region_->tasks[0]);
    EXPECT_TRUE(progress->unlockedTasks.empty());
}

struct LandmarkMoveCase {
    const char* name;
    // The landmarks of the task made active; the train starts at lm2 in every case.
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

// lm4 comes first in the list, so the train goes there and not to lm5. A match with lm2 later in
// the list is enough to stay, as is train, and an empty list means the task can be played
// anywhere.
INSTANTIATE_TEST_SUITE_P(Moves, ActiveTaskLandmarkTest,
                         ::testing::Values(LandmarkMoveCase{"Elsewhere", {"lm4", "lm5"}, "lm4"},
                                           LandmarkMoveCase{"AlsoHere", {"lm4", "lm2"}, "lm2"},
                                           LandmarkMoveCase{"OnTheTrain", {"lm4", "train"}, "lm2"},
                                           LandmarkMoveCase{"Anywhere", {}, "lm2"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
