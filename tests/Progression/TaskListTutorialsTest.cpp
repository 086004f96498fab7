// Which flow tutorial a task list build makes due, from the rows it lists and the player's markers, and how a
// pending one starts and ends.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Data/Economy/UnlockedFeatures.h"
#include "Data/Journey/Conditions.h"
#include "Data/Player/StateFlagManager.h"
#include "Meta/CollectionConfig.h"
#include "Meta/CollectionsPlayerData.h"
#include "Data/Player/UserData.h"
#include "PlayFab/ServerSettings.h"
#include "Progression/TaskListFixture.h"
#include "UI/HolePunch.h"
#include "UI/MainMenu.h"
#include "UI/MainMenuBottomMenu.h"
#include "UI/OnboardingView.h"
#include "UI/UIController.h"
#include "World/ExploreMap.h"

namespace {

using Id = FlowTutorialId;

// One state flag by the two keys AddFlag and HasFlag take. The category is a view and owns no
// text, so it must refer to a constant or literal that outlives the case.
struct Marker {
    std::string_view category;
    std::string id;
};

struct TutorialCase {
    // Shown through SCOPED_TRACE, so a failure tells which row of the table it came from.
    const char* name;
    // Tasks listed at lm1, by id and type, in order.
    std::vector<std::pair<std::string, std::string>> tasks;
    // The whole set of flags the player starts with, since Arrange clears the others first.
    std::vector<Marker> markers;
    // Whether the player holds the default_treasures feature while this case runs.
    bool treasuresUnlocked;
    // Builds before the one looked at (each takes the rows' "newtask" markers as a player's opening does).
    int buildsBefore;
    // The id left pending by the last build. Id::None means that the build chose no tutorial.
    Id due;
    // Flags that must be set, and below them flags that must be gone, once the last build is done.
    std::vector<Marker> markersAfter;
    std::vector<Marker> markersGone;
};

// Arrange sets up the player's progress and flags, and the test then opens the list, whose build
// picks the tutorial from them. Arrange has to come first, because a later change to the tasks or
// flags shows only at the next build.
class TaskListTutorialsTest : public TaskListManagerTest {
protected:
    // A collection task collects its one sticker of an amount goal.
    static void GiveItsCollection(TaskData& definition) {
        // Links the chain from the inside out: sticker, page, config, player record, task. Config,
        // record and task share one id, so the task's collectionId matches the record it points
        // to.
        auto sticker = std::make_shared<StickerConfig>();
        sticker->goal = std::make_shared<TaskCurrentAmountCondition>(5);
        auto page = std::make_shared<CollectionPageConfig>();
        page->stickers = {sticker};
        auto config = std::make_shared<CollectionConfig>();
        config->id = definition.id;
        config->pages = {page};
        auto record = std::make_shared<CollectionPlayerData>();
        record->id = definition.id;
        record->CollectionConfig = config;
        definition.collectionId = definition.id;
        definition.CollectionPlayerData = record;
    }

    // The flags belong to the one UserData instance, so they outlast a single case and have to be
    // cleared between cases.
    StateFlagManager& Flags() { return *UserData::Instance().StateFlags; }

    // Needs at least one task, since the first becomes the active one. It reads just the tasks and
    // markers of the case; the feature, the extra builds and the expected results are left to the
    // test.
    void Arrange(const TutorialCase& c) {
        std::vector<std::shared_ptr<TaskData>> definitions;
        for (const auto& [id, type] : c.tasks) {
            auto definition = Def(id, type, {"lm1"});
            SetCompletedAndHeldBack(*definition, false, false);
            // The type decides: in this table the "treasure" tasks are meant to count as
            // collections and get a record, while the "pickup" ones stay without.
            if (definition->IsCollectionType()) {
                GiveItsCollection(*definition);
            }
            definitions.push_back(definition);
        }
        progress_ = Progress(definitions);
        progress_->currentLandmark = "lm1";
        for (const auto& definition : definitions) {
            Unlocked(*progress_, definition);
        }
        // With two tasks listed, the first is active and the second is merely free to play, as
        // with lm1_2 and t1.
        progress_->currentActiveTask = c.tasks.front().first;
        // Clearing comes before adding. Otherwise the "tutorial+newtask" reminder that the first
        // lm3_1 case leaves behind would already be there when the next lm3_1 case starts.
        Flags().m_StateFlags.clear();
        for (const Marker& marker : c.markers) {
            Flags().AddFlag(marker.category, marker.id);
        }
    }
};

TEST_F(TaskListTutorialsTest, EachBuildMakesTheTutorialOfWhatItListsDue) {
    const std::vector<TutorialCase> cases = {
        {"the second task new after the first: its tutorial", {{"lm1_2", "pickup"}},
         {{StateFlagManager::NewTask, "lm1_2"}}, false, 0, Id::FirstCompleted, {}, {}},
        {"two free tasks, one a collection", {{"lm1_2", "pickup"}, {"t1", "treasure"}},
         {{StateFlagManager::NewTask, "lm1_2"}}, true, 0, Id::FirstMultipleTasks, {}, {}},
        {"two free tasks without a collection: none, and the new task's is not considered",
         {{"lm1_2", "pickup"}, {"p2", "pickup"}}, {{StateFlagManager::NewTask, "lm1_2"}}, false, 0, Id::None, {}, {}},
        {"two free tasks once their tutorial was seen: the new task's again", {{"lm1_2", "pickup"}, {"t1", "treasure"}},
         {{StateFlagManager::NewTask, "lm1_2"}, {StateFlagManager::Tutorial, "FirstMultipleTasks"}}, true, 0,
         Id::FirstCompleted, {}, {}},
        {"lm3_1 first seen new: only the reminder", {{"lm3_1", "pickup"}}, {{StateFlagManager::NewTask, "lm3_1"}},
         false, 0, Id::None, {{"tutorial+newtask", "lm3_1"}}, {}},
        {"lm3_1 no longer new at a later build: the magnifier, the reminder used up", {{"lm3_1", "pickup"}},
         {{StateFlagManager::NewTask, "lm3_1"}}, false, 1, Id::ClickMagnifierOnTask, {},
         {{"tutorial+newtask", "lm3_1"}}},
        {"the first treasure task with treasures unlocked", {{"t1", "treasure"}}, {}, true, 0, Id::TreasureTasks, {},
         {}},
        {"a treasure task once treasures were taught", {{"t1", "treasure"}},
         {{StateFlagManager::NewTaskType, "treasure"}}, true, 0, Id::None, {}, {}},
    };
    AddToCatalog(Item("default_treasures", "Feature"));
    for (const TutorialCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The instance is kept so that exactly this one can be taken back at the end of the case;
        // null stands for a case with treasures locked.
        const ItemInstancePtr treasures = c.treasuresUnlocked ? Give("default_treasures") : nullptr;
        Arrange(c);
        // This opening is itself a build. With buildsBefore 0 its result is the one checked; with
        // 1 it must leave nothing pending, and the Open in the loop makes the second build, which
        // is then checked.
        TaskListManager& list = OpenList();
        for (int build = 0; build < c.buildsBefore; ++build) {
            ASSERT_EQ(list.m_TutorialId, Id::None);
            list.Open(false, false);
        }
        EXPECT_EQ(list.m_TutorialId, c.due);
        for (const Marker& marker : c.markersAfter) {
            EXPECT_TRUE(Flags().HasFlag(marker.category, marker.id, false)) << marker.id;
        }
        for (const Marker& marker : c.markersGone) {
            EXPECT_FALSE(Flags().HasFlag(marker.category, marker.id, false)) << marker.id;
        }
        // Leaves nothing pending when the next case opens the list.
        list.m_TutorialId = Id::None;
        // The feature must not leak into the next case: the second case gives it, and the third
        // expects its two pickup tasks to be judged without it.
        if (treasures != nullptr) {
            User().Inventory->RemoveItem(treasures);
        }
    }
}

TEST_F(TaskListTutorialsTest, SkippedTutorialsAreNeverChosen) {
    // Set before the list opens, because the tutorial is chosen during the build. The same task
    // and marker make FirstCompleted due in the table above, so None here comes from the setting.
    ServerSettings::Set(true, "skipTutorials");
    Arrange({"", {{"lm1_2", "pickup"}}, {{StateFlagManager::NewTask, "lm1_2"}}, false, 0, Id::None, {}, {}});
    EXPECT_EQ(OpenList().m_TutorialId, Id::None);
}

// Another tutorial still running: the start is reported and the tutorial stays pending for a later opening.
TEST_F(TaskListTutorialsTest, AStartWhileAnotherTutorialRunsWaitsAndTheTreasuresEndKeepsItsMarker) {
    Arrange({"", {{"lm1_2", "pickup"}}, {{StateFlagManager::NewTask, "lm1_2"}}, false, 0, Id::None, {}, {}});
    TaskListManager& list = OpenList();
    ASSERT_EQ(list.m_TutorialId, Id::FirstCompleted);
    // Takes the single onboarding slot under a foreign name, which the list must neither replace
    // nor clear.
    UIController::SetOnboardingActive(true, "other");
    list.ShowTutorialsOnListOpened();
    EXPECT_EQ(UIController::ActiveOnboarding(), "other");
    EXPECT_EQ(list.m_TutorialId, Id::FirstCompleted);
    EXPECT_FALSE(list.m_OnboardingView);

    // With the slot free, the same call now starts the tutorial that was kept pending; the list is
    // not built again in between.
    UIController::SetOnboardingActive(false, "other");
    list.ShowTutorialsOnListOpened();
    EXPECT_EQ(UIController::ActiveOnboarding(), "flow_onboarding_FirstCompleted");
    ASSERT_TRUE(list.m_OnboardingView);

    // The pending id is swapped by hand while the first dialog is still up. Finishing must then
    // free the slot and drop the view, although both date from FirstCompleted.
    list.m_TutorialId = Id::TreasureTasks;
    list.FinishTutorial(Id::TreasureTasks);
    // This is the flag that, in the last case of the table above, stops a treasure task from
    // making the tutorial due again.
    EXPECT_TRUE(Flags().HasFlag(StateFlagManager::NewTaskType, "treasure", false));
    EXPECT_FALSE(UIController::IsOnboardingActive());
    EXPECT_EQ(list.m_TutorialId, Id::None);
    EXPECT_FALSE(list.m_OnboardingView);
}

// The player stands at lm1 holding the map and lm2, the map not yet seen: the list makes way for the Explore
// tab, whose press ends the tutorial and opens the map, where it counts as seen.
TEST_F(TaskListTutorialsTest, TheMapsFirstVisitClosesTheListAndPointsAtTheExploreTab) {
    AddToCatalog(Item("default_explore", "Feature"));
    AddToCatalog(Item("landmark_lm2", "Feature"));
    Give("default_explore");
    Give("landmark_lm2");
    ASSERT_TRUE(hub_->MainMenu && hub_->MainMenu->BottomButtons);
    hub_->MainMenu->BottomButtons->CreateButtons({"Explore"});
    hub_->SetUIVisible(true, true, true, true, false);
    TaskListManager& list = OpenList();
    ASSERT_EQ(list.m_TutorialId, Id::InitialExploreMapOnBoarding);

    // The slot is taken at once, but the view appears only after the list has closed, so for a
    // moment an onboarding is active without a dialog.
    list.ShowTutorialsOnListOpened();
    EXPECT_EQ(UIController::ActiveOnboarding(), "map_onboarding");
    EXPECT_FALSE(list.IsOpen()) << "the list closes first";
    EXPECT_FALSE(list.m_OnboardingView);
    host_.Advance(0.3F);
    ASSERT_TRUE(list.m_OnboardingView);
    MainMenuTabButton* explore = hub_->MainMenu->BottomButtons->Get(MainMenuButtonID::Explore);
    ASSERT_NE(explore, nullptr);
    ASSERT_TRUE(list.m_OnboardingView->GetHolePunch());
    // The hole must frame exactly one target, the transform of the very button pressed below.
    const auto& framed = list.m_OnboardingView->GetHolePunch()->FirstHole().View.Targets;
    ASSERT_EQ(framed.size(), 1U);
    EXPECT_EQ(framed.front().Get(), explore->Button->transform());

    explore->UpdateState();
    ASSERT_TRUE(ui::Click(*explore->Button));
    EXPECT_FALSE(UIController::IsOnboardingActive());
    EXPECT_EQ(list.m_TutorialId, Id::None);
    ASSERT_NE(ExploreMap::Instance(), nullptr);
    EXPECT_TRUE(ExploreMap::Instance()->IsOpen());
    EXPECT_TRUE(User().Features->IsSeen("default_explore"));
    list.Open(false, false);
    // Rules out the map tutorial alone; whether this build makes some other one due is left open.
    EXPECT_NE(list.m_TutorialId, Id::InitialExploreMapOnBoarding) << "once seen, never again";
}

// The main screen's tutorial check finds the list open: a list at rest starts its pending tutorial at once; one
// still sliding in starts it at the end of its reveal, once, however often it is asked meanwhile.
TEST_F(TaskListTutorialsTest, TheMainScreensCheckStartsTheOpenListsTutorialOnceAtRest) {
    TaskListManager& list = OpenList();
    // Set by hand after opening, since the build in OpenList makes its own choice.
    list.m_TutorialId = Id::GoExploreForOtherTasks;
    hub_->CheckMainScreenTutorials();
    EXPECT_EQ(UIController::ActiveOnboarding(), "flow_onboarding_GoExploreForOtherTasks") << "at rest: at once";
    list.FinishTutorial(Id::GoExploreForOtherTasks);
    list.Close(false);
    host_.Advance(1.0F);

    list.Open(true, false);
    list.m_TutorialId = Id::GoExploreForOtherTasks;
    ASSERT_TRUE(UIController::IsInputBlocked()) << "the list slides in";
    // Asked twice during the slide: neither call may start the dialog early, and together they
    // must lead to one start.
    hub_->CheckMainScreenTutorials();
    hub_->CheckMainScreenTutorials();
    EXPECT_FALSE(UIController::IsOnboardingActive()) << "not over rows still moving";
    // Steps frame by frame until input is released, which marks the end of the reveal. The limit
    // of 600 frames turns a reveal that never ends into a failed check instead of a hang.
    for (int frame = 0; frame < 600 && UIController::IsInputBlocked(); ++frame) {
        host_.Frames(1);
    }
    EXPECT_EQ(UIController::ActiveOnboarding(), "flow_onboarding_GoExploreForOtherTasks");
    hub_->CheckMainScreenTutorials();
    EXPECT_EQ(engine::Object::FindObjectsOfType<OnboardingView>().size(), 1U) << "one dialog";
}

}  // namespace
