/*
 * Repairs player progress that has become stuck or inconsistent, and derives landmark lists from
 * completed, unlocked and travel tasks. Each test attaches progress to a line of landmarks, puts
 * the player, a travel or a chest on it, breaks or unlocks something, and then compares the state
 * left behind. The repair calls return whether they changed anything, so tests check that result
 * together with the fields. The later tests cover read-only queries, where the order of sources
 * and the handling of duplicates matter.
 */
#include <gtest/gtest.h>

#include "Data/Journey/RegionFixture.h"

namespace {

class RegionRepairTest : public RegionTest {};

// lm3 cuts the line, so lm2 is the last landmark the player can reach. The end moves there first;
// the start at lm4 is cut off too, but a travel needs two different ends, so it goes one further
// back to lm1.
TEST_F(RegionRepairTest, ATravelBehindABrokenLandmarkIsPulledBackToTwoDifferentEnds) {
    auto progress = Progress({});
    progress->travelTask = Travel("lm4", "lm5");
    progress->SetCurrentLandmark("lm4");
    Break("lm3");

    EXPECT_TRUE(progress->FixPeopleBeingStuckBug());
    EXPECT_EQ(progress->travelTask->endLandmark, "lm2");
    EXPECT_EQ(progress->travelTask->startLandmark, "lm1");  // lm2 is taken by the end
    EXPECT_EQ(progress->currentLandmark, "lm2");
    // The id and the landmark pointer have to move together, or code reading one would disagree
    // with code reading the other.
    EXPECT_EQ(progress->CurrentLandmarkData, progress->GetLandmark("lm2"));
}

// Pulling the end back from the broken lm2 gives lm1, which is already the start. The start is
// kept and the end becomes its neighbour lm2, although that landmark is the broken one.
TEST_F(RegionRepairTest, ATravelThatWouldEndWhereItStartsGetsAnotherEnd) {
    auto progress = Progress({});
    progress->travelTask = Travel("lm1", "lm5");
    Break("lm2");
    EXPECT_TRUE(progress->FixPeopleBeingStuckBug());
    EXPECT_EQ(progress->travelTask->startLandmark, "lm1");
    EXPECT_EQ(progress->travelTask->endLandmark, "lm2");
}

// No current landmark is set here, so the travel is repaired on its own account. The end falls
// back from lm6 to lm3, before the broken lm4, and the start has to settle for lm2.
TEST_F(RegionRepairTest, TheTravelStartAvoidsTheNewEnd) {
    auto progress = Progress({});
    progress->travelTask = Travel("lm5", "lm6");
    Break("lm4");
    EXPECT_TRUE(progress->FixPeopleBeingStuckBug());
    EXPECT_EQ(progress->travelTask->endLandmark, "lm3");
    EXPECT_EQ(progress->travelTask->startLandmark, "lm2");  // lm3 is the new end: one further back
}

TEST_F(RegionRepairTest, NothingMovesWhileTheWayIsClear) {
    auto progress = Progress({});
    progress->travelTask = Travel("lm2", "lm5");
    progress->SetCurrentLandmark("lm2");
    // lm6 lies beyond the end of the travel. Damage that is not on the way must not move anything,
    // and the result is false.
    Break("lm6");
    EXPECT_FALSE(progress->FixPeopleBeingStuckBug());
    EXPECT_EQ(progress->travelTask->startLandmark, "lm2");
    EXPECT_EQ(progress->travelTask->endLandmark, "lm5");
    EXPECT_EQ(progress->currentLandmark, "lm2");
}

// The definition itself is changed, so the task is put right for everyone who shares it. The
// report quotes the type "sticker" and the id "birds", so the message has to be put together
// before the fields are overwritten.
TEST_F(RegionRepairTest, ACollectionTypedTravelDefinitionIsMadeAPlainTravelAgain) {
    auto progress = Progress({});
    auto travel = Travel("lm1", "lm3");
    travel->task->type = "sticker";
    travel->task->collectionId = "birds";
    progress->ActiveTask = travel;

    EXPECT_TRUE(progress->FixVeryStrangeTravelBug());
    EXPECT_EQ(travel->task->type, "travel");
    EXPECT_EQ(travel->task->collectionId, "");
    ASSERT_EQ(Announced().AnalyticsNames().back(), "assert");
    EXPECT_EQ(std::get<std::string>(Announced().Analytics("assert").back().at("message")),
              "Task travel_lm3 is collection type: True (sticker) and has collection ID \"birds\"");
    // The first call has restored the definition, so a second one finds nothing to do.
    EXPECT_FALSE(progress->FixVeryStrangeTravelBug());

    // A task that is meant to be a sticker task has the same type but is not a travel, and must be
    // left alone.
    progress->ActiveTask = Unlocked(*progress, Def("plain", "sticker", {"lm1"}));
    EXPECT_FALSE(progress->FixVeryStrangeTravelBug());
}

// The travel task is held in its own field, so the lookup has to cover that as well as the
// unlocked list. The id of a travel is built from its destination: lm1 to lm2 gives travel_lm2.
TEST_F(RegionRepairTest, TheTravelTaskIsFoundBeforeTheUnlockedOnes) {
    auto progress = Progress({Def("a", "story", {"lm1"})});
    const auto unlocked = Unlocked(*progress, progress->Region->tasks[0]);
    progress->travelTask = Travel("lm1", "lm2");
    EXPECT_EQ(progress->GetPlayerTask("a"), unlocked);
    EXPECT_EQ(progress->GetPlayerTask("travel_lm2"), progress->travelTask);
    EXPECT_EQ(progress->GetPlayerTask("b"), nullptr);
}

TEST_F(RegionRepairTest, OnlyAConfiguredTaskWithoutLandmarksFailsTheIntegrityCheck) {
    auto progress = Progress({Def("here", "story", {"lm1"}), Def("nowhere", "story", {})});
    EXPECT_TRUE(progress->CheckTaskIntegrity(*Unlocked(*progress, progress->Region->tasks[0])));
    EXPECT_FALSE(progress->CheckTaskIntegrity(*Unlocked(*progress, progress->Region->tasks[1])));
    // An id the region does not define passes the check. Failing is kept for a definition that is
    // found and names no landmark.
    PlayerTask unconfigured;
    unconfigured.id = "elsewhere";
    EXPECT_TRUE(progress->CheckTaskIntegrity(unconfigured));
}

TEST_F(RegionRepairTest, TheMapLandmarkFallsBackToTheTravelStartThenTheFirstLandmark) {
    auto progress = Progress({});
    EXPECT_EQ(progress->GetLandmarkForMap(), "lm1");
    progress->travelTask = Travel("lm3", "lm4");
    EXPECT_EQ(progress->GetLandmarkForMap(), "lm3");
    // Written directly to the field, because SetCurrentLandmark ignores "train". The map cannot
    // show the train as a place, so the travel start is used, just as when no current landmark is
    // set.
    progress->currentLandmark = "train";
    EXPECT_EQ(progress->GetLandmarkForMap(), "lm3");
    progress->currentLandmark = "lm5";
    EXPECT_EQ(progress->GetLandmarkForMap(), "lm5");
}

// The list is cut to the number of unlocked chests, oldest entry first. Both chests are configured
// from the start, but one is unlocked, so lm3 pushes lm2 out.
TEST_F(RegionRepairTest, RecentChestLandmarksKeepOnePerChest) {
    auto progress = Progress({Def("chest1", "treasure", {}), Def("chest2", "treasure", {})});
    auto chest = std::make_shared<TreasurePlayerTask>();
    chest->id = "chest1";
    progress->unlockedTasks.push_back(chest);

    progress->RetireTreasureChestAtLandmark("lm2");
    progress->RetireTreasureChestAtLandmark("lm3");
    EXPECT_EQ(progress->lastTreasureLandmarks, (std::vector<std::string>{"lm3"}));

    // A second unlocked chest raises the limit to 2, so lm4 joins lm3 instead of replacing it.
    // Retiring lm3 again then moves it behind lm4 without a second entry.
    auto second = std::make_shared<TreasurePlayerTask>();
    second->id = "chest2";
    progress->unlockedTasks.push_back(second);
    progress->RetireTreasureChestAtLandmark("lm4");
    progress->RetireTreasureChestAtLandmark("lm3");  // seen again: moves to the newest place
    EXPECT_EQ(progress->lastTreasureLandmarks, (std::vector<std::string>{"lm4", "lm3"}));
}

TEST_F(RegionRepairTest, VisitedLandmarksOfAFreshPlayerAreTheStartAndTheCompletedTasks) {
    auto progress = Progress({Def("lm1_1", "story", {"lm1"}), Def("lm2_1", "story", {"lm2", "lm3"}),
                              Def("lm4_1", "story", {"lm4"})});
    progress->SetCurrentLandmark("lm1");
    progress->completedTasks = {"lm2_1"};
    Unlocked(*progress, progress->Region->tasks[2]);  // never played: its landmark is not visited
    EXPECT_EQ(ToList(progress->EnumAllVisitedLandmarkNames()), (std::vector<std::string>{"lm1", "lm2", "lm3"}));

    progress->lastTreasureLandmarks = {"lm5"};
    progress->travelTask = Travel("lm1", "lm6");
    // This is the lm4 task left out above. A level state with a word made in it is what turns it
    // into a visited place.
    auto played = progress->unlockedTasks[0];
    played->CreateLevelState("level");
    played->levelState->wordsMade.push_back(std::make_shared<WordMadeAt>());
    // The sources follow one another: current landmark, chests, travel start and end, played
    // tasks, completed tasks. Repeats are kept, so lm1 appears as the current landmark and again
    // as the travel start; callers wanting distinct names must filter.
    EXPECT_EQ(ToList(progress->EnumAllVisitedLandmarkNames()),
              (std::vector<std::string>{"lm1", "lm5", "lm1", "lm6", "lm4", "lm2", "lm3"}));
}

// A quest counts as started through a completed task or an unlocked one. In quest a the task a2 is
// neither, yet a1 being done is enough. The unlocked loose task must not put an empty id into the
// result.
TEST_F(RegionRepairTest, ActiveQuestsAreStartedAndUnfinished) {
    auto a1 = Def("a1", "story", {"lm1"});
    auto a2 = Def("a2", "story", {"lm1"});
    auto b1 = Def("b1", "story", {"lm2"});
    auto c1 = Def("c1", "story", {"lm3"});
    auto c2 = Def("c2", "story", {"lm3"});
    a1->questTaskId = a2->questTaskId = "a";
    b1->questTaskId = "b";
    c1->questTaskId = c2->questTaskId = "c";
    auto progress = Progress({a1, a2, b1, c1, c2, Def("loose", "story", {"lm4"})});
    progress->completedTasks = {"a1", "c1", "c2"};
    Unlocked(*progress, b1);
    Unlocked(*progress, progress->Region->tasks[5]);
    // a: one done, one open; b: unlocked; c: all done; the loose task has no quest.
    EXPECT_EQ(progress->GetAllActiveQuestIds(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(RegionRepairTest, UnlockedLandmarksComeFromTasksAndFeatures) {
    auto progress = Progress({Def("done", "story", {"lm1"}), Def("open", "story", {"lm2", "lm3"}),
                              Def("locked", "story", {"lm6"})});
    progress->completedTasks = {"done"};
    Unlocked(*progress, progress->Region->tasks[1]);
    // A feature named "landmark_" plus the id unlocks a landmark without any task, which is how
    // lm5 gets into the set. The locked task contributes nothing, so lm6 stays out.
    Give("landmark_lm5");
    EXPECT_EQ(progress->GetAllUnlockedLandmarks(), (std::set<std::string>{"lm1", "lm2", "lm3", "lm5"}));
    EXPECT_EQ(progress->GetUnlockedTasksForLandmark("lm3").size(), 1u);
    EXPECT_TRUE(progress->GetUnlockedTasksForLandmark("lm6").empty());

    // A region without tasks gives an empty set, even though the feature for lm5 was given earlier
    // in this test.
    auto empty = Progress({});
    EXPECT_TRUE(empty->GetAllUnlockedLandmarks().empty());
}

TEST_F(RegionRepairTest, ANewLandmarkIsANormalLockedOneThatHasHadTasks) {
    auto progress = Progress({Def("done", "story", {"lm2"}), Def("open", "story", {"lm3"})});
    progress->completedTasks = {"done"};
    // Assigning completedTasks leaves CompletedTasksData as it was, so the rebuild brings the two
    // into line before landmarks are asked about their tasks.
    progress->BuildCompletedTaskDataState(true);
    Unlocked(*progress, progress->Region->tasks[1]);
    EXPECT_TRUE(progress->LandmarkHasHadTasks("lm2"));
    EXPECT_TRUE(progress->LandmarkHasHadTasks("lm3"));
    EXPECT_FALSE(progress->LandmarkHasHadTasks("lm4"));
    EXPECT_TRUE(progress->IsNewLandmark("lm3"));
    EXPECT_FALSE(progress->IsNewLandmark("lm4"));
    // The feature unlocks lm3, and from then on it is no longer new although its tasks are
    // unchanged. lm9 does not exist and is answered with false.
    Give("landmark_lm3");
    EXPECT_FALSE(progress->IsNewLandmark("lm3"));
    EXPECT_FALSE(progress->IsNewLandmark("lm9"));
}

}  // namespace
