#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Data/Economy/EconomyFixture.h"
#include "Data/Economy/Resource.h"
#include "Data/Journey/Conditions.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionFixture.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Interaction.h"
#include "Platform/UI/Text.h"
#include "Progression/ProgressionScreens.h"
#include "Progression/TaskIndicators.h"
#include "Progression/TaskListNodes.h"
#include "Progression/TaskListSection.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/UI/RectTransform.h"
#include "Progression/TaskWidget.h"
#include "Progression/TaskWidgetNodes.h"
#include "Utilities/Screens/ScreenLoader.h"

namespace {

class RewardContainerTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        AddToCatalog(Item("wagon_blue", "TrainUnit"));
        AddToCatalog(Item("wagon_wheel", "TrainUnitPart"));
        AddToCatalog(Item("story_extra", "Story"));
    }
};

ResourceList Rewards(int currencies, bool sticker, std::vector<std::string> items = {}) {
    ResourceList list;
    for (int i = 0; i < currencies; ++i) {
        list.push_back(Resource::Make(ResType::Currency, 10, i % 2 == 0 ? "CO" : "DI"));
    }
    if (sticker) {
        list.push_back(Resource::Make(ResType::StickerAward, 1, "sticker"));
    }
    for (auto& item : items) {
        list.push_back(Resource::Make(ResType::CatalogItem, 1, std::move(item)));
    }
    return list;
}

TEST_F(RewardContainerTest, ThePictureFollowsWhatTheRewardsHold) {
    struct Case {
        const char* name;
        ResourceList rewards;
        bool storyEnd;
        bool forRewardScreen;
        RewardContainerType expected;
    };
    const std::vector<Case> cases = {
        {"four currencies", Rewards(4, false), false, false, RewardContainerType::BigChest},
        {"three currencies and a sticker", Rewards(3, true), false, false, RewardContainerType::BigChest},
        {"two currencies and a sticker", Rewards(2, true), false, false, RewardContainerType::SouvenirChest},
        {"three currencies", Rewards(3, false), false, false, RewardContainerType::None},
        {"three currencies and an end story", Rewards(3, false), true, false, RewardContainerType::Story},
        {"a unit and a part", Rewards(1, false, {"wagon_blue", "wagon_wheel"}), false, false, RewardContainerType::WagonBox},
        {"a unit and a part on the reward screen", Rewards(1, false, {"wagon_blue", "wagon_wheel"}), false, true,
         RewardContainerType::TrainPartBox},
        {"a unit on the reward screen", Rewards(4, false, {"wagon_blue"}), false, true, RewardContainerType::BigChest},
        {"a story item", Rewards(4, false, {"story_extra"}), false, false, RewardContainerType::Story},
        {"an item the catalogue lacks", Rewards(3, false, {"unknown"}), false, false, RewardContainerType::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TaskWidget::GetRewardContainerType(&c.rewards, c.storyEnd, c.forRewardScreen), c.expected) << c.name;
    }
    EXPECT_EQ(TaskWidget::GetRewardContainerType(nullptr, true, false), RewardContainerType::None);
}

// A row made from its table for a task at lm1 of the fixture's region.
class TaskWidgetTest : public RegionTest {
protected:
    void SetUp() override {
        RegionTest::SetUp();
        RegisterProgressionScreens();
    }

    TaskWidget* Row(const std::shared_ptr<PlayerTask>& task, TaskWidget::ClickHandler onPlay = {}) {
        TaskWidget* row = ScreenLoader::Make<TaskWidget>(kTaskWidget, nullptr);
        if (row != nullptr) {
            row->Init(task, std::move(onPlay));
        }
        return row;
    }

    std::shared_ptr<PlayerTask> TaskWithGoal(int goal, int done) {
        auto definition = Def("lm1_9", "pickup", {"lm1"});
        if (goal > 0) {
            definition->goal = std::make_shared<TaskCurrentAmountCondition>(goal);
        } else {
            definition->goal = nullptr;
        }
        auto progress = Progress({definition});
        auto task = Unlocked(*progress, definition);
        task->status.currentAmount = done;
        return task;
    }
};

TEST_F(TaskWidgetTest, TheRowShowsItsProgressAndItsPlayButtonHandsItOver) {
    const auto task = TaskWithGoal(5, 3);
    TaskWidget* pressed = nullptr;
    TaskWidget* row = Row(task, [&pressed](TaskWidget& widget) { pressed = &widget; });
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->m_Progress->text(), "3/5");
    EXPECT_TRUE(row->HasProgressBar());
    EXPECT_FLOAT_EQ(row->m_Fill->fillAmount(), 0.6F);
    ui::Click(*row->m_PlayButton);
    EXPECT_EQ(pressed, row);
}

TEST_F(TaskWidgetTest, AGoalOfNoAmountFillsTheBarAndHidesIt) {
    TaskWidget* row = Row(TaskWithGoal(0, 0));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->TargetAmount(), 0);
    EXPECT_FALSE(row->HasProgressBar());
    EXPECT_FLOAT_EQ(row->m_Fill->fillAmount(), 1.0F);
    EXPECT_FALSE(row->m_Progress->gameObject()->activeSelf());
    EXPECT_FALSE(row->m_RewardItem->gameObject()->activeSelf()) << "no bar, no reward icon";
    EXPECT_FALSE(row->m_PlayButton->gameObject()->activeSelf()) << "a task with nothing left to do";
}

TEST_F(TaskWidgetTest, ProgressBeyondTheGoalStopsAtIt) {
    TaskWidget* row = Row(TaskWithGoal(5, 9));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->m_Progress->text(), "5/5");
    EXPECT_FLOAT_EQ(row->m_Fill->fillAmount(), 1.0F);
}

}  // namespace

namespace {

// The step marks of a quest section made from its table.
class TaskIndicatorsTest : public ::testing::Test {
protected:
    engine::TestHost host_;

    TaskIndicators* Indicators() {
        RegisterProgressionScreens();
        auto* section = ScreenLoader::Make<QuestTaskListSection>(kQuestTaskListSection, nullptr);
        return section != nullptr ? section->m_TaskIndicators.Get() : nullptr;
    }

    static float XOf(const TaskIndicators& indicators, std::size_t index) {
        return indicators.Indicator(index)->gameObject()->GetComponent<ui::RectTransform>()->anchoredPosition().x;
    }
};

TEST_F(TaskIndicatorsTest, TheMarksSpreadAtMost75ApartOver940CentredOnTheMiddle) {
    struct Case {
        int steps;
        float spacing;
    };
    for (const Case c : {Case{7, 75.0F}, Case{15, 940.0F / 15.0F}, Case{1, 75.0F}}) {
        SCOPED_TRACE(c.steps);
        TaskIndicators* indicators = Indicators();
        ASSERT_NE(indicators, nullptr);
        indicators->Init(c.steps, 0, false, -120.0F);
        ASSERT_EQ(indicators->Count(), static_cast<std::size_t>(c.steps));
        EXPECT_FLOAT_EQ(indicators->Spacing(), c.spacing);
        EXPECT_FLOAT_EQ(XOf(*indicators, 0), -c.spacing * static_cast<float>(c.steps - 1) / 2.0F);
        EXPECT_FLOAT_EQ(XOf(*indicators, c.steps - 1), c.spacing * static_cast<float>(c.steps - 1) / 2.0F);
    }
}

TEST_F(TaskIndicatorsTest, ACompletionStillToBeShownIsNotTickedYetAndTheRowIsKept) {
    TaskIndicators* indicators = Indicators();
    ASSERT_NE(indicators, nullptr);
    indicators->Init(5, 2, true, -120.0F);
    EXPECT_TRUE(indicators->IsTicked(0));
    EXPECT_FALSE(indicators->IsTicked(1));
    EXPECT_EQ(indicators->ActiveIndex(), 0);
    indicators->Init(9, 2, false, -120.0F);
    EXPECT_EQ(indicators->Count(), 5U) << "a row made once is reused";
    EXPECT_TRUE(indicators->IsTicked(1));
    EXPECT_FALSE(indicators->IsTicked(2));
}

}  // namespace
