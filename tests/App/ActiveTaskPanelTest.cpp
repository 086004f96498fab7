// The active-task panel in the booted game: over the task list after the boot, away while the level plays, and
// back with the task moved on once the level is won; the terminal lists it on one line. And the popup that
// announces a quest the list unlocks, before the list shows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BootedGameFixture.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Progression/ActiveTaskWidget.h"
#include "Progression/NewActivityPopup.h"
#include "Progression/TaskListSection.h"
#include "ScreenListing.h"
#include "UI/SafeArea.h"

namespace {

class ActiveTaskPanelTest : public apptest::BootedGameTest {
protected:
    // Runs frames until the main menu is up with nothing holding the input (the rewards of a finished task
    // collected on the way); false when it does not come.
    bool RunUntilTheMenuShows(float seconds = 60.0F) { return apptest::RunUntilTheMenuShows(*this, seconds); }

    // Back on the main menu after a level: true when the task list opened (by itself once the active task is
    // done, else through the menu's Play) and has revealed what changed, with a quest's announcement over it then.
    bool PlayFromTheMenuOpensTheList() {
        const auto listOpen = [] {
            const UIController* hub = UIController::Instance();
            return hub != nullptr && hub->TaskList && hub->TaskList->IsOpen();
        };
        if (!RunUntilTheMenuShows() || (!listOpen() && !apptest::PressTheMainMenusPlay())) {
            return false;
        }
        for (float run = 0.0F; run < 5.0F; run += kFrameStep) {
            Frames(1);
            const UIController* hub = UIController::Instance();
            if (hub != nullptr && hub->TaskList && hub->TaskList->IsOpen()) {
                for (float reveal = 0.0F; UIController::IsInputBlocked() && reveal < 60.0F; reveal += kFrameStep) {
                    Frames(1);
                }
                Advance(1.0F);
                return true;
            }
        }
        return false;
    }

    // Traces each of the level's words, pressing Shuffle where the level's tutorial waits for it.
    void WinByItsWords(LevelManager& level) { apptest::WinByItsWords(*this, pointer_, level); }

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
        return lines.find("\n" + panel.m_Description->text() + " · " + Progress() + "\n") != std::string::npos;
    }
};

TEST_F(ActiveTaskPanelTest, ThePanelShowsTheActiveTaskOverTheListAndMovesOnAfterAWonLevel) {
    ASSERT_TRUE(RunUntilTheMenuShows());
    ActiveTaskWidget* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsShown());
    EXPECT_TRUE(panel->gameObject()->activeInHierarchy());
    ASSERT_NE(ActiveTask(), nullptr);
    EXPECT_EQ(panel->Task(), ActiveTask());
    EXPECT_FALSE(panel->m_Description->text().empty());
    const std::string before = Progress();
    EXPECT_EQ(panel->m_Progress->text(), before);
    EXPECT_TRUE(Listed(*panel)) << ScreenListing::OfCurrentScreens().Lines();
    ASSERT_NE(apptest::OpenTheTaskListFromTheMenu(*this), nullptr);
    EXPECT_GT(panel->transform()->GetSiblingIndex(), UIController::Instance()->TaskList->transform()->GetSiblingIndex())
        << "drawn over the list";

    PointerDriver::EnsureEventSystem();
    LevelManager* level = RunUntilALevelPlays();
    ASSERT_NE(level, nullptr);
    EXPECT_FALSE(panel->gameObject()->activeInHierarchy()) << "away while the level plays";
    for (const std::string& word : level->CurrentMission()->GetAllWordsInPuzzle()) {
        Trace(word);
    }
    ASSERT_TRUE(RunUntilTheMenuShows());
    EXPECT_EQ(Panel(), panel) << "the one panel of the hub";
    EXPECT_TRUE(panel->gameObject()->activeInHierarchy());
    EXPECT_NE(Progress(), before) << "the won level moved the task on";
    EXPECT_EQ(panel->m_Progress->text(), Progress());
    EXPECT_TRUE(Listed(*panel)) << ScreenListing::OfCurrentScreens().Lines();
}

// Playing the journey's first quest to its end unlocks the next quest's first task: the list that the main menu's
// Play opens then announces it with its popup first, and lists it once the popup is closed.
TEST_F(ActiveTaskPanelTest, ANewlyUnlockedQuestIsAnnouncedBeforeTheListShowsIt) {
    PointerDriver::EnsureEventSystem();
    engine::Ref<NewActivityPopup> popup;
    engine::Ref<LevelManager> played;
    for (int levels = 0; levels < 12 && !popup; ++levels) {
        SCOPED_TRACE(levels);
        LevelManager* level = RunUntilALevelPlays(played);
        ASSERT_NE(level, nullptr);
        played = level;
        WinByItsWords(*level);
        if (PlayFromTheMenuOpensTheList()) {
            popup = engine::Object::FindObjectOfType<NewActivityPopup>();
        }
    }
    ASSERT_TRUE(popup) << "no quest was announced";
    const std::string quest = popup->QuestId();
    EXPECT_FALSE(quest.empty());
    const TaskListManager* list = UIController::Instance()->TaskList.Get();
    const auto listed = [list, &quest] {
        const auto& sections = list->Sections();
        return std::any_of(sections.begin(), sections.end(),
                           [&quest](const auto& section) { return section && section->SectionId() == quest; });
    };
    EXPECT_FALSE(listed()) << "the quest waits for its announcement";
    EXPECT_TRUE(ScreenListing::OfCurrentScreens().Shows("New activity!"));

    ui::Button* close = ScreenListing::OfCurrentScreens().ButtonLabelled("Close");
    ASSERT_NE(close, nullptr) << ScreenListing::OfCurrentScreens().Lines();
    const engine::Ref<ui::Image> icon = popup->m_ActivityIcon;
    ui::Click(*close);
    Frames(2);
    EXPECT_TRUE(listed()) << "the list opened again under the popup, with the quest";
    // The quest's icon flies out of the popup into its section, over which the shine sweeps as it comes.
    QuestTaskListSection* section = list->GetQuestSection(quest);
    ASSERT_NE(section, nullptr);
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->transform()->parent(), UIController::Instance()->SafeArea()->rectTransform.Get());
    Advance(1.0F);
    EXPECT_TRUE(section->m_ShineHolder->gameObject()->activeSelf());
    Advance(NewActivityPopup::FlightSeconds - 1.0F + 0.1F);
    EXPECT_FALSE(icon) << "landed in the section";
    EXPECT_TRUE(popup) << "the popup goes a moment after the landing";
    Advance(NewActivityPopup::CloseSeconds + 0.4F);
    EXPECT_FALSE(popup);
    EXPECT_NE(RunUntilALevelPlays(played), nullptr) << "the journey goes on";
}

}  // namespace
