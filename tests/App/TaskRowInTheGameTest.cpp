#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BootedGameFixture.h"
#include "Data/Journey/Conditions.h"
#include "Data/Journey/RegionConfig.h"
#include "Data/Journey/TaskData.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/StateFlagManager.h"
#include "Platform/Tween/Library.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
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

// The first task done while the list was away: at its next opening the row is stamped, the list shakes as the
// stamp lands, and the row fades and folds away; the harbour's next task, new to the player, unfolds after it.
TEST_F(TaskRowInTheGameTest, AFinishedRowIsStampedOutAndTheNextUnfoldsAfterIt) {
    TaskListManager* list = WaitForTheList();
    ASSERT_NE(list, nullptr);
    RegionPlayerData& region = *UserData::Instance().CurrentRegion;
    const std::shared_ptr<PlayerTask> done = ActiveTask();
    ASSERT_NE(done, nullptr);
    const auto next = region.Region->GetTask("lm1_2");
    ASSERT_NE(next, nullptr);
    list->Close(false);
    Frames(2);
    ASSERT_TRUE(region.AddCompletedTask(done->id));
    StateFlagManager& flags = *UserData::Instance().StateFlags;
    flags.AddFlag(StateFlagManager::CompletedTask, done->id);
    ASSERT_NE(region.AddUnlockedPlayerTask(std::make_shared<TaskData>(*next)), nullptr);
    flags.AddFlag(StateFlagManager::NewTask, "lm1_2");
    list->Open(false, false);
    Frames(1);

    TaskWidget* stamped = RowOf(*list, done->id);
    TaskWidget* unfolding = RowOf(*list, "lm1_2");
    ASSERT_NE(stamped, nullptr);
    ASSERT_NE(unfolding, nullptr);
    EXPECT_FLOAT_EQ(unfolding->m_CanvasGroup->alpha(), 0.0F) << "the new row waits unseen";
    Advance(TaskWidget::StampDelaySeconds + TaskWidget::StampLandSeconds + 0.05F);
    EXPECT_TRUE(stamped->m_Stamp->gameObject()->activeInHierarchy());
    EXPECT_FLOAT_EQ(stamped->m_Stamp->transform()->localScale().x, 1.0F) << "the stamp has landed";
    EXPECT_TRUE(tween::Library::IsTweening("TaskListManager.ShakeList")) << "and the list shakes under it";
    EXPECT_FLOAT_EQ(unfolding->m_CanvasGroup->alpha(), 0.0F) << "one row at a time";

    Advance(TaskWidget::OutWaitSeconds + 2 * TaskWidget::FadeSeconds + 0.3F);
    EXPECT_EQ(RowOf(*list, done->id), nullptr) << "stamped out of the list";
    Advance(1.0F);
    EXPECT_FLOAT_EQ(unfolding->transform()->localScale().y, 1.0F);
    EXPECT_FLOAT_EQ(unfolding->m_CanvasGroup->alpha(), 1.0F);
    EXPECT_FALSE(UIController::IsInputBlocked());
}

}  // namespace

namespace {

// The harbour's second task, shown before behind the ribbon of the XP level 2 it needs: once the player has
// reached that level, the next opening takes the ribbon off, the top bar's XP icon flying onto the ribbon's own.
TEST_F(TaskRowInTheGameTest, TheXPIconFliesOntoTheRibbonOfARowWhoseLevelWasReached) {
    TaskListManager* list = WaitForTheList();
    ASSERT_NE(list, nullptr);
    RegionPlayerData& region = *UserData::Instance().CurrentRegion;
    auto needsLevel2 = std::make_shared<TaskData>(*region.Region->GetTask("lm1_2"));
    auto level = std::make_shared<VizurLevelCondition>();
    level->level = 2;
    needsLevel2->unlockConditions.push_back(level);
    const std::shared_ptr<PlayerTask> task = region.AddUnlockedPlayerTask(needsLevel2);
    ASSERT_NE(task, nullptr);
    task->IsPrimedToShowVizurLevelBannerRemove = true;
    UserData::Instance().Progress->vizurLevel = 2;
    list->Close(false);
    Frames(2);
    list->Open(false, false);
    Frames(2);

    ASSERT_NE(RowOf(*list, "lm1_2"), nullptr);
    VizurLevelTaskRibbon* ribbon = RowOf(*list, "lm1_2")->LockedRibbon();
    ASSERT_NE(ribbon, nullptr) << "kept for the reveal";
    const engine::Ref<ui::RectTransform> flight(ribbon->IconFlight());
    ASSERT_TRUE(flight) << "the XP icon leaves the top bar";
    EXPECT_EQ(flight->transform()->parent(), UIController::Instance()->transform());
    Advance(VizurLevelTaskRibbon::UnlockFlightSeconds + 0.1F);
    EXPECT_FALSE(flight) << "landed on the ribbon";
    Advance(2.0F);
    EXPECT_EQ(RowOf(*list, "lm1_2")->LockedRibbon(), nullptr) << "the ribbon went with it";
}

}  // namespace
