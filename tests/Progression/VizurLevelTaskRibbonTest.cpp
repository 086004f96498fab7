#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Data/Journey/Conditions.h"
#include "Data/Player/ProgressData.h"
#include "Platform/Engine/Transform.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Progression/TaskWidgetNodes.h"
#include "Progression/VizurLevelTaskRibbon.h"
#include "Progression/VizurXPTopBarWidget.h"
#include "TaskListFixture.h"
#include "UI/TopBar.h"

namespace {

// A row of the hub's list whose task needs XP level 5 (the player has 1), or waits for its condition too.
class VizurLevelTaskRibbonTest : public TaskListManagerTest {
protected:
    TaskWidget* LockedRow(bool byXPLevel) {
        auto definition = Def("lm1_9", "pickup", {"lm1"});
        if (byXPLevel) {
            auto level = std::make_shared<VizurLevelCondition>();
            level->level = 5;
            definition->unlockConditions.push_back(level);
        }
        SetCompletedAndHeldBack(*definition, false, !byXPLevel);
        User().Progress->vizurLevel = 1;
        task_ = Unlocked(*progress_, definition);
        auto* row = ScreenLoader::Make<TaskWidget>(kTaskWidget, hub_->transform());
        if (row != nullptr) {
            row->Init(task_, {});
        }
        return row;
    }

    // The lock is gone and the row takes its ribbon off, as the list does once it was shown.
    void Unlock(TaskWidget& row, bool byXPLevel) {
        User().Progress->vizurLevel = 5;
        task_->Task->activateConditions.clear();
        task_->IsPrimedToShowVizurLevelBannerRemove = byXPLevel;
        task_->IsPrimedToShowLockedBannerRemove = !byXPLevel;
        row.Initialize(false, true);
        row.AnimateRemoveRibbon(0.0F);
        host_.Frames(2);
    }

    std::shared_ptr<PlayerTask> task_;
};

// A copy of the top bar's XP icon leaves from where that icon is, grows as it curves onto the ribbon's icon,
// and is gone when it lands, as the ribbon's icon jumps.
TEST_F(VizurLevelTaskRibbonTest, TheTopBarsXPIconFliesOntoTheUnlockingRibbon) {
    TaskWidget* row = LockedRow(true);
    ASSERT_NE(row, nullptr);
    VizurLevelTaskRibbon* ribbon = row->LockedRibbon();
    ASSERT_NE(ribbon, nullptr);
    const VizurXPTopBarWidget* widget = hub_->TopBar->VizurXPWidget();
    ASSERT_TRUE(widget != nullptr && widget->m_Icon);
    const engine::Vector3 from = widget->m_Icon->transform()->position();
    const engine::Vector3 to = ribbon->XPIcon->transform()->position();
    ASSERT_NE(from, to);
    Unlock(*row, true);

    const engine::Ref<ui::RectTransform> flight(ribbon->IconFlight());
    ASSERT_TRUE(flight);
    EXPECT_EQ(flight->transform()->parent(), hub_->transform()) << "over every screen of the hub";
    const auto* look = flight->gameObject()->GetComponent<ui::Image>();
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->sprite(), widget->m_Icon->sprite());
    EXPECT_FALSE(look->raycastTarget());
    host_.Advance(VizurLevelTaskRibbon::UnlockFlightSeconds / 2);
    ASSERT_TRUE(flight);
    const engine::Vector3 halfway = flight->position();
    ASSERT_GT(std::abs(to.x - from.x), 1.0F);
    ASSERT_GT(std::abs(to.y - from.y), 1.0F);
    const float across = (halfway.x - from.x) / (to.x - from.x);
    const float down = (halfway.y - from.y) / (to.y - from.y);
    EXPECT_NEAR(across, 0.707F, 0.08F) << "across it eases out";
    EXPECT_NEAR(down, 0.293F, 0.08F) << "down it eases in: the copy comes in on a curve";
    EXPECT_GT(flight->localScale().x, 1.0F);
    host_.Advance(VizurLevelTaskRibbon::UnlockFlightSeconds / 2 + 0.05F);
    EXPECT_FALSE(flight) << "landed and gone";
}

TEST_F(VizurLevelTaskRibbonTest, TheConditionRibbonUnlocksWithoutAFlight) {
    TaskWidget* row = LockedRow(false);
    ASSERT_NE(row, nullptr);
    VizurLevelTaskRibbon* ribbon = row->LockedRibbon();
    ASSERT_EQ(ribbon->m_VizurLevel, nullptr);
    Unlock(*row, false);
    EXPECT_EQ(ribbon->IconFlight(), nullptr);
}

}  // namespace
