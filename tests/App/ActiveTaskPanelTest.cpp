// The active-task panel in the booted game: over the task list after the boot, away while the level plays, and
// back with the task moved on once the level is won; the terminal lists it on one line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BootedGameFixture.h"
#include "Platform/UI/Text.h"
#include "Progression/ActiveTaskWidget.h"
#include "ScreenListing.h"

namespace {

class ActiveTaskPanelTest : public apptest::BootedGameTest {
protected:
    // Runs frames until the task list is open; false when it does not come.
    bool RunUntilTheListShows(float seconds = 60.0F) {
        for (float run = 0.0F; run < seconds; run += kFrameStep) {
            Frames(1);
            const UIController* hub = UIController::Instance();
            if (hub != nullptr && hub->TaskList && hub->TaskList->IsOpen()) {
                Advance(1.0F);
                return true;
            }
        }
        return false;
    }

    static ActiveTaskWidget* Panel() {
        UIController* hub = UIController::Instance();
        return hub != nullptr ? hub->m_ActiveTaskWidget.Get() : nullptr;
    }

    static std::string Progress() {
        const auto task = ActiveTask();
        return std::to_string(task->status.currentAmount) + "/" + std::to_string(task->GetGoalFromCondition(false));
    }

    // The panel's line in the terminal: its title and progress.
    static bool Listed(const ActiveTaskWidget& panel) {
        const std::string lines = ScreenListing::OfCurrentScreens().Lines();
        return lines.find("\n" + panel.m_Title->text() + " · " + Progress() + "\n") != std::string::npos;
    }
};

TEST_F(ActiveTaskPanelTest, ThePanelShowsTheActiveTaskOverTheListAndMovesOnAfterAWonLevel) {
    ASSERT_TRUE(RunUntilTheListShows());
    ActiveTaskWidget* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsShown());
    EXPECT_TRUE(panel->gameObject()->activeInHierarchy());
    ASSERT_NE(ActiveTask(), nullptr);
    EXPECT_EQ(panel->Task(), ActiveTask());
    EXPECT_FALSE(panel->m_Title->text().empty());
    const std::string before = Progress();
    EXPECT_EQ(panel->m_Progress->text(), before);
    EXPECT_TRUE(Listed(*panel)) << ScreenListing::OfCurrentScreens().Lines();
    EXPECT_GT(panel->transform()->GetSiblingIndex(), UIController::Instance()->TaskList->transform()->GetSiblingIndex())
        << "drawn over the list";

    PointerDriver::EnsureEventSystem();
    LevelManager* level = RunUntilALevelPlays();
    ASSERT_NE(level, nullptr);
    EXPECT_FALSE(panel->gameObject()->activeInHierarchy()) << "away while the level plays";
    for (const std::string& word : level->CurrentMission()->GetAllWordsInPuzzle()) {
        Trace(word);
    }
    ASSERT_TRUE(RunUntilTheListShows());
    EXPECT_EQ(Panel(), panel) << "the one panel of the hub";
    EXPECT_TRUE(panel->gameObject()->activeInHierarchy());
    EXPECT_NE(Progress(), before) << "the won level moved the task on";
    EXPECT_EQ(panel->m_Progress->text(), Progress());
    EXPECT_TRUE(Listed(*panel)) << ScreenListing::OfCurrentScreens().Lines();
}

}  // namespace
