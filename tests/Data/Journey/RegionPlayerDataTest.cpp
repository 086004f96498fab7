/*
 * Replays lists of completed task ids against small hand-built regions and checks what the
 * player's progress makes of them. Tests that write completedTasks directly call
 * BuildCompletedTaskDataState(true) before reading CompletedTasksData, broken counters or quest
 * counts, while AddCompletedTask brings ids and derived state up to date in one step. The broken
 * counters it sets on the landmarks then steer the route search, GetBlockingLandmark and
 * CheckReachability, which some tests drive by writing brokenCounter themselves. The last tests
 * pick a background animation from a task's references and the level progress.
 */
#include "Data/Journey/RegionPlayerData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Data/Journey/JourneyBuilders.h"
#include "Data/Journey/RegionsPlayerData.h"
#include "Data/ModelWorld.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/TestHost.h"

using namespace journey_test;

namespace {

// Task() takes just the id here, so tests whose outcome depends on the type set it through this
// helper.
std::shared_ptr<TaskData> Typed(const std::string& id, const std::string& type) {
    auto task = Task(id);
    task->type = type;
    return task;
}

class RegionProgressTest : public ::testing::Test {
protected:
    // Members are built in declaration order and destroyed in reverse, so the host exists before
    // the world and outlives it. Keep this order.
    engine::TestHost host_;
    ModelWorld world_;

    // gtest builds a new fixture, and with it a new world_, for each test, so a count covers what
    // was announced during the running test.
    std::size_t CountEvents(std::string_view name) { return world_.Announced().Analytics(name).size(); }

    // A line lm1 - lm2 - lm3 - lm4 and a few tasks.
    std::shared_ptr<RegionPlayerData> Progress(std::vector<std::shared_ptr<TaskData>> tasks) {
        auto region = Region("r1", {Landmark("lm1"), Landmark("lm2"), Landmark("lm3"), Landmark("lm4")},
                             {Connection("lm1", "lm2", 10), Connection("lm2", "lm3", 10), Connection("lm3", "lm4", 10)},
                             std::move(tasks));
        region->Link();
        // The region is attached by hand and no completed state has been built yet. A test that
        // fills completedTasks afterwards has to ask for the rebuild itself.
        auto progress = std::make_shared<RegionPlayerData>("r1");
        progress->Region = region;
        return progress;
    }
};

// The counter is the number of completed breakers minus the number of completed fixers: a and b
// break lm2, c fixes it, so 2 - 1 = 1. The breaking task is a, the first of the two breakers. The
// id "nowhere" matches no landmark and has to be tolerated.
TEST_F(RegionProgressTest, BrokenCountersFollowTheCompletedBreakersAndFixers) {
    auto breakerA = Task("a");
    breakerA->EditRare().breaksLandmarks = std::vector<std::string>{"lm2"};
    auto breakerB = Task("b");
    breakerB->EditRare().breaksLandmarks = std::vector<std::string>{"lm2", "nowhere"};
    auto fixer = Task("c");
    fixer->EditRare().fixesLandmarks = std::vector<std::string>{"lm2"};
    auto progress = Progress({breakerA, breakerB, fixer});
    const auto lm2 = progress->GetLandmark("lm2");

    progress->completedTasks = {"a", "b", "c"};
    progress->BuildCompletedTaskDataState(true);
    EXPECT_EQ(lm2->brokenCounter, 1);
    EXPECT_EQ(lm2->breakingTask, breakerA);

    // With b gone the sum is 1 - 1 = 0. The rebuild has to start afresh: added on top of the
    // earlier 1, the counter would stay at 1. A landmark that is whole again also loses its
    // breaking task.
    progress->completedTasks = {"a", "c"};
    progress->BuildCompletedTaskDataState(true);
    EXPECT_EQ(lm2->brokenCounter, 0);
    EXPECT_EQ(lm2->breakingTask, nullptr);
}

TEST_F(RegionProgressTest, BrokenStateStartsFromTheConfiguredCount) {
    auto fixer = Task("fix");
    fixer->EditRare().fixesLandmarks = std::vector<std::string>{"lm3"};
    auto progress = Progress({fixer});
    // brokenCount is the configured starting value and brokenCounter the running one. With no task
    // completed, the rebuild gives 1 + 0 = 1, so lm3 starts out broken.
    progress->GetLandmark("lm3")->brokenCount = 1;

    progress->BuildCompletedTaskDataState(true);
    EXPECT_TRUE(progress->GetLandmark("lm3")->IsBroken());
    // The fixer takes effect at once, 1 - 1 = 0, without another rebuild.
    EXPECT_TRUE(progress->AddCompletedTask("fix"));
    EXPECT_FALSE(progress->GetLandmark("lm3")->IsBroken());
}

// The definitions follow the order in which ids were claimed, not the order a, b, c of the
// configuration. "gone" has no definition and is passed over, and the second "c" adds nothing, so
// four ids give two definitions.
TEST_F(RegionProgressTest, CompletedDefinitionsKeepTheClaimOrderWithoutRepeatsOrUnknownIds) {
    auto progress = Progress({Task("a"), Task("b"), Task("c")});
    progress->completedTasks = {"c", "gone", "a", "c"};
    progress->BuildCompletedTaskDataState(true);
    EXPECT_EQ(Ids(progress->CompletedTasksData), (std::vector<std::string>{"c", "a"}));
}

// The return value tells whether the id was new. A repeated claim must leave both the id list and
// the definition list as they were, or counts built on them would drift apart.
TEST_F(RegionProgressTest, ACompletedIdIsAddedOnce) {
    auto progress = Progress({Task("a"), Task("b")});
    EXPECT_TRUE(progress->AddCompletedTask("a"));
    EXPECT_FALSE(progress->AddCompletedTask("a"));
    EXPECT_EQ(progress->completedTasks, (std::vector<std::string>{"a"}));
    EXPECT_EQ(Ids(progress->CompletedTasksData), (std::vector<std::string>{"a"}));
}

TEST_F(RegionProgressTest, TheEndOfTheMainTasksIsReportedOnEveryCompletionFromThenOn) {
    // Set before any task is completed, because the event carries the version as one of its
    // values.
    engine::Application::SetVersion("1.2.3");
    auto progress = Progress({Typed("s1", "story"), Typed("i1", "instant"), Typed("side", "pickup"),
                              Typed("side2", "pickup")});
    // The instant task i1 is still open and counts as a main task, so completing the story task
    // alone does not end the main tasks.
    progress->AddCompletedTask("s1");
    EXPECT_FALSE(progress->HasCompletedMainTasks());
    EXPECT_EQ(CountEvents("eoc_main_tasks"), 0u);

    progress->AddCompletedTask("i1");
    EXPECT_TRUE(progress->HasCompletedMainTasks());
    // Pickup tasks are not main tasks, yet completing one after the end sends the event again: one
    // for i1 and one for side makes 2. side2 is still open and does not hold the end back.
    progress->AddCompletedTask("side");
    progress->AddCompletedTask("side");  // already there: nothing
    EXPECT_EQ(CountEvents("eoc_main_tasks"), 2u);

    EXPECT_EQ(world_.Announced().AnalyticsNames().back(), "eoc_main_tasks");
    const AFData& last = world_.Announced().LastEventData();
    EXPECT_EQ(Text(last, "game_version"), "1.2.3");
    // The number travels as text. It counts s1, i1 and side; the repeated side was refused and is
    // not counted.
    EXPECT_EQ(Text(last, "num_completed_tasks"), "3");
}

// Setting "train" is ignored, so both the id and the landmark pointer stay on lm3. Code that reads
// currentLandmark after boarding the train still sees the last real stop.
TEST_F(RegionProgressTest, TheTrainLandmarkIsNeverTheCurrentLandmark) {
    auto progress = Progress({});
    progress->SetCurrentLandmark("lm3");
    progress->SetCurrentLandmark("train");
    EXPECT_EQ(progress->currentLandmark, "lm3");
    EXPECT_EQ(progress->CurrentLandmarkData, progress->GetLandmark("lm3"));

    // Unlike "train", an id without a landmark is stored. The pointer becomes null, so it cannot
    // be assumed to be set whenever the id is.
    progress->SetCurrentLandmark("unknown");
    EXPECT_EQ(progress->currentLandmark, "unknown");
    EXPECT_EQ(progress->CurrentLandmarkData, nullptr);
}

// The second connection is written from lm3 to lm2, against the direction of travel. From lm2 the
// walk has to take whichever end it is not standing on, which gives lm3 and not lm2 again. An
// empty route yields just the start, without checking that it exists.
TEST_F(RegionProgressTest, FlattenedRoutesListEachLandmarkOnce) {
    const RegionPlayerData::Route route = {Connection("lm1", "lm2", 1), Connection("lm3", "lm2", 1),
                                           Connection("lm3", "lm4", 1)};
    EXPECT_EQ(RegionPlayerData::FlattenPath("lm1", route), (std::vector<std::string>{"lm1", "lm2", "lm3", "lm4"}));
    EXPECT_EQ(RegionPlayerData::FlattenPath("lm9", {}), (std::vector<std::string>{"lm9"}));
}

TEST_F(RegionProgressTest, UnbrokenRoutesArePreferredWhenAsked) {
    // A short way through lm2 and a long way round through lm4.
    auto region = Region("r1", {Landmark("lm1"), Landmark("lm2"), Landmark("lm3"), Landmark("lm4")},
                         {Connection("lm1", "lm2", 1), Connection("lm2", "lm3", 1), Connection("lm1", "lm4", 5),
                          Connection("lm4", "lm3", 5)});
    region->Link();
    RegionPlayerData progress("r1");
    progress.Region = region;
    // Written straight into the landmark, with no completed task behind it. A later
    // BuildCompletedTaskDataState would compute the counter anew and overwrite it.
    region->GetLandmark("lm2")->brokenCounter = 1;

    int32_t distance = 0;
    // With the flag off broken landmarks are ignored, and the way through lm2 costs 1 + 1 = 2.
    // With it on, the search goes round through lm4 for 5 + 5 = 10.
    EXPECT_EQ(RegionPlayerData::FlattenPath("lm1", progress.SearchForShortestPath("lm1", "lm3", false, distance)),
              (std::vector<std::string>{"lm1", "lm2", "lm3"}));
    EXPECT_EQ(distance, 2);
    EXPECT_EQ(RegionPlayerData::FlattenPath("lm1", progress.SearchForShortestPath("lm1", "lm3", true, distance)),
              (std::vector<std::string>{"lm1", "lm4", "lm3"}));
    EXPECT_EQ(distance, 10);
    // The blocking landmark is looked for on the shortest way, so lm2 is reported even though a
    // detour through lm4 is open.
    EXPECT_EQ(progress.GetBlockingLandmark("lm1", "lm3"), region->GetLandmark("lm2"));

    // No unbroken way at all: the broken one is taken.
    region->GetLandmark("lm4")->brokenCounter = 1;
    // Both ways are now blocked. Asking for an unbroken route is a preference and not a condition:
    // the answer is the two connections through lm2 and its distance 2, not an empty route.
    EXPECT_EQ(progress.SearchForShortestPath("lm1", "lm3", true, distance).size(), 2u);
    EXPECT_EQ(distance, 2);

    // lm4 is still broken but does not lie on the shortest way, so nothing blocks.
    region->GetLandmark("lm2")->brokenCounter = 0;
    EXPECT_EQ(progress.GetBlockingLandmark("lm1", "lm3"), nullptr);
}

// Failure shows in two places, an empty route and the distance Unreachable. The same pair comes
// back for an unknown destination and for progress that has no Region attached, so callers need no
// separate null check on the region.
TEST_F(RegionProgressTest, ADestinationOutOfReachGivesNoRoute) {
    auto progress = Progress({});
    int32_t distance = 0;
    EXPECT_TRUE(progress->SearchForShortestPath("lm1", "elsewhere", true, distance).empty());
    EXPECT_EQ(distance, RegionConfig::Unreachable);
    RegionPlayerData unloaded("r9");
    EXPECT_TRUE(unloaded.SearchForShortestPath("lm1", "lm2", false, distance).empty());
    EXPECT_EQ(distance, RegionConfig::Unreachable);
}

TEST_F(RegionProgressTest, QuestCountsLeaveInstantTasksOut) {
    auto first = Typed("q_1", "instant");
    auto second = Typed("q_2", "story");
    auto third = Typed("q_3", "instant");
    for (const auto& task : {first, second, third}) {
        task->questTaskId = "quest";
    }
    auto progress = Progress({first, second, third, Task("other")});
    progress->completedTasks = {"q_1", "q_2", "other"};
    progress->BuildCompletedTaskDataState(true);

    // q_1 comes first in the list but is instant, so the first quest task is q_2. For the same
    // reason the quest counts 1 task of 3, and 1 completed although both q_1 and q_2 are claimed.
    EXPECT_EQ(progress->GetFirstQuestTask("quest"), second);
    EXPECT_EQ(progress->GetNumQuestTasks("quest"), 1);
    EXPECT_EQ(progress->GetNumCompletedQuestTasks("quest"), 1);

    // The quest id is read from the definition at lookup time, so this change shows without a
    // rebuild.
    second->questTaskId = "elsewhere";
    EXPECT_EQ(progress->GetFirstQuestTask("quest"), third);  // only instants left: the last of them
    EXPECT_EQ(progress->GetFirstQuestTask("none"), nullptr);
}

// States appear in claim order, b before a, and within a task in its own order. b gives lights and
// snow, then a adds bridge; its lights is already listed. c is not completed, so its state stays
// out.
TEST_F(RegionProgressTest, ActiveTileStatesComeFromTheCompletedTasksOnce) {
    auto a = Task("a");
    a->EditRare().tileStates = {"bridge", "lights"};
    auto b = Task("b");
    b->EditRare().tileStates = {"lights", "snow"};
    auto c = Task("c");
    c->EditRare().tileStates = {"never"};
    auto progress = Progress({a, b, c});
    progress->completedTasks = {"b", "a"};
    progress->BuildCompletedTaskDataState(true);
    EXPECT_EQ(progress->GetAllActiveTileStates(), (std::vector<std::string>{"lights", "snow", "bridge"}));
}

TEST_F(RegionProgressTest, DependingParentsStopAtTasksThatBlockProgress) {
    auto root = Task("root");
    auto blocker = Task("blocker", {Finished("root")});
    // This flag ends the walk upwards: the blocker is left out, and root, which can be reached
    // through it alone, is left out with it. The plain parent side is collected.
    blocker->EditRare().blockProgressComplete = true;
    auto side = Task("side");
    auto child = Task("child", {Finished("blocker"), Finished("side")});
    auto progress = Progress({root, blocker, side, child});

    std::set<std::string> parents;
    progress->GetDependingParents(parents, child);
    EXPECT_EQ(parents, (std::set<std::string>{"side"}));
    // A null task adds nothing and leaves the ids collected so far in place.
    progress->GetDependingParents(parents, nullptr);
    EXPECT_EQ(parents.size(), 1u);
}

// The result tells whether anything was removed. The check runs against the stored ids, so writing
// completedTasks is enough here and no rebuild is needed.
TEST_F(RegionProgressTest, PurgingDropsTheClaimedTasksFromTheUnlockedList) {
    auto progress = Progress({Task("a"), Task("b")});
    for (const auto* id : {"a", "b"}) {
        auto task = std::make_shared<PlayerTask>();
        task->id = id;
        progress->unlockedTasks.push_back(task);
    }
    EXPECT_FALSE(progress->PurgeUnlockedTasksInCompletedTasksList());
    progress->completedTasks = {"b"};
    EXPECT_TRUE(progress->PurgeUnlockedTasksInCompletedTasksList());
    ASSERT_EQ(progress->unlockedTasks.size(), 1u);
    EXPECT_EQ(progress->unlockedTasks[0]->id, "a");
    EXPECT_EQ(progress->GetPlayerTask("b"), nullptr);
}

TEST_F(RegionProgressTest, LookupsAcrossRegionsSkipRegionsThatAreNoLongerConfigured) {
    RegionsPlayerData section;
    // This progress has no Region attached, which is how one left over from a removed region
    // looks. It holds "a" both as completed and as unlocked, so a lookup that failed to skip it
    // would give a wrong answer below.
    auto stale = std::make_shared<RegionPlayerData>("old");
    stale->completedTasks = {"a"};
    auto live = Progress({Task("a")});
    live->Region->tasks[0]->questTaskId = "q";
    auto task = std::make_shared<PlayerTask>();
    task->id = "a";
    stale->unlockedTasks.push_back(task);
    section.regions = {nullptr, stale, live};

    EXPECT_EQ(section.GetForTask("a"), live);
    EXPECT_EQ(section.GetForQuest("q"), live);
    EXPECT_EQ(section.GetForQuest("none"), nullptr);
    // The unlocked "a" belongs to the stale progress and live has none, so nothing is found.
    // Completion likewise turns true when live itself lists the id.
    EXPECT_EQ(section.GetPlayerTask("a"), nullptr);
    EXPECT_FALSE(section.IsPlayerTaskCompleted("a"));
    live->completedTasks = {"a"};
    EXPECT_TRUE(section.IsPlayerTaskCompleted("a"));
}

}  // namespace

namespace {

TEST_F(RegionProgressTest, ReachabilityStopsBeforeTheFirstBrokenLandmark) {
    // lm1 - lm2 - lm3_junction - lm3 - lm4, reached from lm1.
    auto region = Region("r1", {Landmark("lm1"), Landmark("lm2"), Landmark("lm3_junction"), Landmark("lm3"),
                                Landmark("lm4")},
                         {Connection("lm1", "lm2", 1), Connection("lm2", "lm3_junction", 1),
                          Connection("lm3_junction", "lm3", 0), Connection("lm3", "lm4", 1)});
    region->Link();
    RegionPlayerData progress("r1");
    progress.Region = region;
    // An empty broken or forbidden id matches no landmark and stands for none.
    struct Case {
        const char* broken;
        const char* target;
        const char* forbidden;
        const char* reached;
    };
    // Fourth row, traced: the way is lm1, lm2, lm3_junction, lm3, lm4 and lm3 is broken. Going
    // back from lm3, the junction is passed over, lm2 is forbidden, and lm1 is left. In the fifth
    // row lm2 itself is broken, so the landmark before it, lm1, is the answer.
    const std::vector<Case> cases = {
        {"", "lm4", "", "lm4"},        // nothing broken: stays
        {"lm4", "lm4", "", "lm1"},     // the target itself is broken: back past the start
        {"lm3", "lm4", "", "lm2"},     // junctions are passed over on the way back
        {"lm3", "lm4", "lm2", "lm1"},  // so is the forbidden landmark
        {"lm2", "lm4", "", "lm1"},
        {"lm2", "lm1", "", "lm1"},     // the broken landmark is not on the way
    };
    for (const auto& c : cases) {
        for (const auto& landmark : region->landmarks) {
            // Writes every landmark, not just the broken one, so damage from the previous row is
            // cleared.
            landmark->brokenCounter = landmark->id == c.broken ? 1 : 0;
        }
        EXPECT_EQ(progress.CheckReachability(c.target, c.forbidden), c.reached) << c.broken << " " << c.target;
    }
}

}  // namespace

namespace {

TEST_F(RegionProgressTest, SequentialBackgroundsFollowTheProgress) {
    TaskData task;
    task.EditRare().sequentialBackground = true;
    // The list is optional and has to be created before references can be added to it.
    task.EditRare().backgroundAnimationReference.emplace();
    for (const auto* name : {"a", "b", "c", "d"}) {
        auto reference = std::make_shared<TaskAnimationReference>();
        reference->backgroundAnimation = name;
        task.EditRare().backgroundAnimationReference->push_back(reference);
    }
    struct Case {
        float progress;
        const char* expected;
    };
    // Four references split the progress into quarters: 0.24 * 4 = 0.96 gives index 0, while 0.25
    // * 4 = 1 gives index 1, "b". 1.0 would give 4, one past the end, and is held at the last
    // reference, as is 7.0. Negative values, NaN and infinity fall back to the first, so large
    // finite values and infinity end at opposite ends.
    const std::vector<Case> cases = {{0.0F, "a"},  {0.24F, "a"}, {0.25F, "b"},         {0.5F, "c"},
                                     {0.99F, "d"}, {1.0F, "d"},  {7.0F, "d"},          {-0.5F, "a"},
                                     {std::nanf(""), "a"},        {std::numeric_limits<float>::infinity(), "a"}};
    for (const auto& c : cases) {
        EXPECT_EQ(RegionPlayerData::GetAnimationReferenceForTask(task, nullptr, c.progress)->backgroundAnimation,
                  c.expected)
            << c.progress;
    }
}

// With no references the landmark supplies the tile and the animation name "default". Without a
// landmark either, the result is null, and callers have to expect that.
TEST_F(RegionProgressTest, WithoutReferencesTheLandmarkDefaultPlays) {
    TaskData task;
    const auto landmark = Landmark("lm2");
    const auto reference = RegionPlayerData::GetAnimationReferenceForTask(task, landmark.get(), 0.5F);
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(reference->tileId, "tile_lm2");
    EXPECT_EQ(reference->backgroundAnimation, "default");
    EXPECT_EQ(RegionPlayerData::GetAnimationReferenceForTask(task, nullptr, 0.5F), nullptr);

    task.EditRare().backgroundAnimationReference.emplace();
    task.EditRare().backgroundAnimationReference->push_back(std::make_shared<TaskAnimationReference>());
    task.EditRare().backgroundAnimationReference->push_back(std::make_shared<TaskAnimationReference>());
    const auto& references = *task.Rare().backgroundAnimationReference;
    // The choice between several non-sequential references is not fixed, so either one is accepted
    // over repeated calls. Both have equal content, so the pointers are compared: the result has
    // to be an entry of the list and not a copy.
    for (int i = 0; i < 8; ++i) {
        const auto picked = RegionPlayerData::GetAnimationReferenceForTask(task, landmark.get(), 0.0F);
        EXPECT_TRUE(picked == references[0] || picked == references[1]);
    }
}

}  // namespace
