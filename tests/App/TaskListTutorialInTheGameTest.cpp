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
#include "UI/MainMenu.h"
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

}  // namespace
