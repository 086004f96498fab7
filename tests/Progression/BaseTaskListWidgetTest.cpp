/*
 * Builds list entries by hand and checks how they behave with a button, without one, and with data
 * that is no player task. Each test gets its entry from the fixture's Item helper, sets the
 * handler or data, and then calls Initialize. A tap is simulated with ui::Click and counted by the
 * handler.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Data/Journey/TaskListItem.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Interaction.h"
#include "Platform/UI/RectTransform.h"
#include "Progression/BaseTaskListWidget.h"
#include "Progression/TaskWidget.h"

namespace {

// An entry of the list that is no player task.
class OtherItem : public TaskListItem {
public:
    bool WidgetShouldBeActive(bool /*includeTravelState*/) override { return true; }
};

class BaseTaskListWidgetTest : public ::testing::Test {
protected:
    engine::TestHost host_;

    // The image and the button component sit on one child object, and m_Button is set before the
    // entry is returned. Button() can therefore be asked for before Initialize. Without a button,
    // m_Button is left as the widget made it.
    template <class Widget>
    Widget* Item(bool withButton) {
        engine::GameObject* object = engine::GameObject::Create("Item");
        object->AddComponent<ui::RectTransform>();
        auto* widget = object->AddComponent<Widget>();
        if (withButton) {
            engine::GameObject* button = engine::GameObject::Create("Button");
            button->AddComponent<ui::RectTransform>();
            widget->m_Button = button->AddComponent<ui::Image>();
            button->AddComponent<ui::Button>();
            button->transform()->SetParent(object->transform(), false);
        }
        return widget;
    }
};

TEST_F(BaseTaskListWidgetTest, AnItemWithoutAButtonHasNoClickBinding) {
    auto* item = Item<BaseTaskListWidget>(false);
    EXPECT_EQ(item->Button(), nullptr);
    item->Initialize(false, true);
    EXPECT_NE(item->RectTransform(), nullptr);
    // A duration of 1.0 is passed in, yet each animation of a plain entry must answer 0.
    EXPECT_FLOAT_EQ(item->AnimateIn(item, {}, 1.0F), 0.0F);
    EXPECT_FLOAT_EQ(item->AnimateOut(item, {}, 1.0F), 0.0F);
    EXPECT_FLOAT_EQ(item->AnimateRemoveRibbon(1.0F), 0.0F);
}

// Every build binds the button again; a tap still reaches the handler once.
TEST_F(BaseTaskListWidgetTest, TheButtonCallsTheHandlerOnceHoweverOftenTheItemIsBuilt) {
    auto* item = Item<BaseTaskListWidget>(true);
    ASSERT_NE(item->Button(), nullptr);
    int taps = 0;
    item->SetOnButtonClickHandler([&taps](BaseTaskListWidget&) { ++taps; });
    item->Initialize(false, true);
    // A second build that added a binding without dropping the first would make the one click
    // below count two taps.
    item->Initialize(false, true);
    ui::Click(*item->Button());
    EXPECT_EQ(taps, 1);
}

TEST_F(BaseTaskListWidgetTest, ARowShowingNoPlayerTaskKeepsTheBaseBehaviour) {
    auto* row = Item<TaskWidget>(true);
    // The data goes in before Initialize, so the build already meets an item that is no
    // PlayerTask.
    row->SetData(std::make_shared<OtherItem>());
    int taps = 0;
    row->SetOnButtonClickHandler([&taps](BaseTaskListWidget&) { ++taps; });
    row->Initialize(false, true);
    EXPECT_EQ(row->Task(), nullptr);
    EXPECT_FALSE(row->IsTimerActive());
    EXPECT_EQ(row->SepiaCopy(), nullptr);
    ui::Click(*row->Button());
    EXPECT_EQ(taps, 1);
}

}  // namespace
