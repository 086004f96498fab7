// A new player's first flow tutorial in the booted game: once the first task is done, the list opened with its
// tutorials (as the main screen opens it on arrival) points at the new task's row, whose press ends it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "BootedGameFixture.h"
#include "Gameplay/LevelManager.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Interaction.h"
#include "PointerDriver.h"
#include "Progression/RewardSequence.h"
#include "Progression/TaskListManager.h"
#include "Progression/TaskWidget.h"
#include "ScreenListing.h"
#include "Data/Economy/UnlockedFeatures.h"
#include "Data/Economy/UserInventory.h"
#include "Data/Player/UserData.h"
#include "UI/MainMenu.h"
#include "UI/MainMenuBottomMenu.h"
#include "World/ExploreMap.h"
#include "UI/OnboardingView.h"
#include "UI/UIController.h"

namespace {

using ::testing::HasSubstr;

class TaskListTutorialInTheGameTest : public apptest::BootedGameTest {
protected:
    static std::string Lines() { return ScreenListing::OfCurrentScreens().Lines(); }
};

TEST_F(TaskListTutorialInTheGameTest, ANewPlayerMeetsTheFirstCompletedTutorialOnTheNewTasksRow) {
    LevelManager* level = RunUntilALevelPlays();
    ASSERT_NE(level, nullptr);
    // The first task is done with its first level.
    UIController::SetInstantlyCompleteTask(true);
    apptest::WinByItsWords(*this, pointer_, *level);
    ASSERT_TRUE(apptest::RunUntilTheMenuShows(*this)) << Lines();

    UIController* hub = UIController::Instance();
    TaskListManager* list = hub->LoadTaskList();
    ASSERT_NE(list, nullptr);
    // Back on the main screen the arrival opens the list with its tutorials; a player who got there first
    // opens it the same way.
    if (!list->IsOpen()) {
        list->Open(true, true);
    }
    for (float run = 0.0F; run < 30.0F && !UIController::IsOnboardingActive(); run += kFrameStep) {
        Frames(1);
    }
    Advance(1.0F);
    ASSERT_EQ(UIController::ActiveOnboarding(), "flow_onboarding_FirstCompleted") << Lines();
    ASSERT_TRUE(list->m_OnboardingView);
    EXPECT_TRUE(list->m_OnboardingView->IsDialogVisible());
    EXPECT_THAT(Lines(), HasSubstr("A new task is waiting"));

    TaskWidget* row = list->FindItemForTutorial([](const TaskWidget& item) { return item.Task()->id == "lm1_2"; });
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->Button(), nullptr);
    ui::Click(*row->Button());
    Advance(1.0F);
    EXPECT_FALSE(UIController::IsOnboardingActive()) << "the row's press ends the tutorial";
    EXPECT_EQ(list->m_TutorialId, FlowTutorialId::None);
}

// The map is the player's now (as an XP level's reward would make it) while the train still stands at lm1: back
// on the main screen after the first task is done, the arrival opens the list for the map's first-visit tutorial, which
// closes the list and points at the Explore tab; a finger's tap on the tab ends it and opens the map, where the
// visit counts as seen, and the back key leaves the map for the main screen, where it does not come again.
TEST_F(TaskListTutorialInTheGameTest, TheMapsFirstVisitLeadsFromTheListToTheExploreTab) {
    LevelManager* first = RunUntilALevelPlays();
    ASSERT_NE(first, nullptr);
    apptest::WinByItsWords(*this, pointer_, *first);
    // The first task, which keeps the train at lm1 while it runs, is done with the second level.
    LevelManager* level = RunUntilALevelPlays(engine::Ref<LevelManager>(first));
    ASSERT_NE(level, nullptr);
    auto map = std::make_shared<sdk::playfab::ItemInstance>();
    map->ItemId = "default_explore";
    UserData::Instance().Inventory->AddItem(map);
    apptest::WinByItsWords(*this, pointer_, *level);
    UIController* hub = UIController::Instance();
    for (float run = 0.0F; run < 60.0F && !UIController::IsOnboardingActive("map_onboarding"); run += kFrameStep) {
        apptest::RunUntilTheMenuShows(*this, kFrameStep);
    }
    ASSERT_EQ(UIController::ActiveOnboarding(), "map_onboarding") << Lines();
    Advance(1.0F);
    ASSERT_NE(hub->TaskList.Get(), nullptr);
    EXPECT_FALSE(hub->TaskList->IsOpen()) << "the list made way";
    ASSERT_TRUE(hub->TaskList->m_OnboardingView);
    EXPECT_THAT(Lines(), HasSubstr("A whole map to explore"));

    MainMenuTabButton* explore = hub->MainMenu->BottomButtons->Get(MainMenuButtonID::Explore);
    ASSERT_NE(explore, nullptr);
    PointerDriver::EnsureEventSystem();
    pointer_.Tap(ui::ScreenCenterOf(*explore->Button->gameObject()));
    for (int frame = 0; frame < 3; ++frame) {
        pointer_.BeforeFrame();
        Frames(1);
    }
    EXPECT_FALSE(UIController::IsOnboardingActive()) << Lines();
    ASSERT_NE(ExploreMap::Instance(), nullptr);
    EXPECT_TRUE(ExploreMap::Instance()->IsOpen());
    EXPECT_FALSE(UnlockedFeatures::IsUnlockedAndNotSeen("default_explore"));

    pointer_.Back();
    Frames(1);
    pointer_.BeforeFrame();
    EXPECT_FALSE(ExploreMap::Instance()->IsOpen());
    ASSERT_TRUE(apptest::RunUntilTheMenuShows(*this)) << "the player arrives on the main screen";
    Advance(2.0F);
    EXPECT_FALSE(UIController::IsOnboardingActive("map_onboarding"));
}

}  // namespace
