#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BootedGameFixture.h"
#include "Data/Journey/Conditions.h"
#include "Data/Journey/RegionConfig.h"
#include "Data/Journey/TaskData.h"
#include "Platform/UI/Text.h"
#include "Progression/VizurLevelTaskRibbon.h"
#include "ScreenListing.h"

namespace {

class TaskRowInTheGameTest : public apptest::BootedGameTest {
protected:
    // The list as the main menu opens it.
    TaskListManager* WaitForTheList() { return apptest::OpenTheTaskListFromTheMenu(*this); }

    static TaskWidget* RowOf(const TaskListManager& list, const std::string& taskId) {
        for (TaskWidget* row : list.AllTaskWidgets()) {
            if (row->Task() != nullptr && row->Task()->id == taskId) {
                return row;
            }
        }
        return nullptr;
    }
};

// The harbour's second task unlocked early but held back until a date far ahead: the list shows it under a
// ribbon counting down to that date, its play button covered, while the first task can still be played.
TEST_F(TaskRowInTheGameTest, ARowHeldBackByADateShowsItsCountdownRibbonOverItsPlayButton) {
    PointerDriver::EnsureEventSystem();
    TaskListManager* list = WaitForTheList();
    ASSERT_NE(list, nullptr);
    RegionPlayerData& region = *UserData::Instance().CurrentRegion;
    const auto configured = region.Region->GetTask("lm1_2");
    ASSERT_NE(configured, nullptr);
    auto heldBack = std::make_shared<TaskData>(*configured);
    auto later = std::make_shared<DateCondition>();
    later->date = 4'102'444'800'000;
    heldBack->activateConditions = {later};
    ASSERT_NE(region.AddUnlockedPlayerTask(heldBack), nullptr);
    list->Close(false);
    Frames(2);
    list->Open(false, false);
    Frames(2);

    TaskWidget* row = RowOf(*list, "lm1_2");
    ASSERT_NE(row, nullptr);
    VizurLevelTaskRibbon* ribbon = row->LockedRibbon();
    ASSERT_NE(ribbon, nullptr);
    EXPECT_EQ(ribbon->m_VizurLevel, nullptr) << "the condition ribbon, not the XP level's";
    const std::string countdown = ribbon->m_TimerLabel->text();
    ASSERT_FALSE(countdown.empty());
    const ScreenListing listing = ScreenListing::OfCurrentScreens();
    EXPECT_TRUE(listing.Shows(countdown)) << listing.Lines();
    EXPECT_TRUE(listing.Shows(row->m_Description->text())) << listing.Lines();
    ui::Button* firstPlay = listing.ButtonLabelled("Play", 1);
    ASSERT_NE(firstPlay, nullptr) << listing.Lines();
    EXPECT_EQ(firstPlay, RowOf(*list, "lm1_1")->m_PlayButton.Get());
    EXPECT_EQ(listing.ButtonLabelled("Play", 2), nullptr) << listing.Lines();
    EXPECT_EQ(listing.ButtonLabelled("Unlock", 1), nullptr) << "the ribbon lies over the held-back row's button";
    EXPECT_EQ(row->m_Play->text(), "Unlock");
}

}  // namespace
