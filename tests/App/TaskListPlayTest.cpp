// A new player's task list, played with the finger: the play button of a task whose time slot is spent.
#include <string>
#include <vector>

#include "BootedGameFixture.h"
#include "ScreenListing.h"
#include "Data/Economy/CurrencyManager.h"
#include "Data/Economy/Resource.h"
#include "Data/Journey/RegionConfig.h"
#include "Data/Journey/TaskData.h"
#include "Data/ServerClock.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Progression/ActiveTaskWidget.h"
#include "Shop/NewShop.h"
#include "UI/TopBar.h"
#include "UI/TopBarCurrencyWidget.h"
#include "UI/UIController.h"
#include "UI/YesNoTab.h"

namespace {

class TaskListPlayTest : public apptest::BootedGameTest {
protected:
    // The list the main menu opens, once it has revealed what it had to.
    TaskListManager* OpenedList() {
        PointerDriver::EnsureEventSystem();
        TaskListManager* list = apptest::OpenTheTaskListFromTheMenu(*this);
        if (list != nullptr) {
            Advance(3.0F);
        }
        return list;
    }

    // The task's two levels a slot are played: a day (and half an hour) is left of the slot.
    static void SpendTheSlot(PlayerTask& task) {
        task.Task->EditRare().refreshDuration = std::make_shared<TimeOffset>(TimeOffset{60 * 24});
        task.Task->levelAmount = 2;
        task.timerStatus = std::make_shared<TimerStatus>();
        task.timerStatus->levelsLeft = 0;
        task.timerStatus->unlockedTimestamp = ServerClock::Now() + 24LL * 3600000LL + 1800000LL;
    }

    static void SetDiamonds(int amount) {
        CurrencyManager& currency = *UserData::Instance().Currency;
        currency.PayCurrency(Resource(ResType::Currency, currency.GetAmount("DI"), "DI"));
        currency.GrantCurrency(Resource(ResType::Currency, amount, "DI"));
    }

    // A tap at the centre of the button of that label, through the pointer events, as a finger gives it.
    void TapWithTheFinger(const std::string& label, int nth = 1) {
        ui::Button* button = ScreenListing::OfCurrentScreens().ButtonLabelled(label, nth);
        ASSERT_NE(button, nullptr) << label << " is not pressable:\n" << ScreenListing::OfCurrentScreens().Lines();
        pointer_.Tap(ui::ScreenCenterOf(*button->gameObject()));
        for (int frame = 0; frame < 3; ++frame) {
            pointer_.BeforeFrame();
            Frames(1);
        }
    }

    // The active-task panels besides the hub's own.
    static std::vector<ActiveTaskWidget*> FlyingPanels() {
        UIController* hub = UIController::Instance();
        std::vector<ActiveTaskWidget*> panels;
        for (ActiveTaskWidget* panel : hub->gameObject()->GetComponentsInChildren<ActiveTaskWidget>()) {
            if (panel != hub->m_ActiveTaskWidget.Get()) {
                panels.push_back(panel);
            }
        }
        return panels;
    }

    static std::vector<YesNoTab*> Questions() {
        return UIController::Instance()->gameObject()->GetComponentsInChildren<YesNoTab>();
    }
};

TEST_F(TaskListPlayTest, ASpentSlotIsOfferedForDiamondsAndBoughtOffWhenThePlayerSaysYes) {
    TaskListManager* list = OpenedList();
    ASSERT_NE(list, nullptr);
    const std::shared_ptr<PlayerTask> task = ActiveTask();
    ASSERT_NE(task, nullptr);
    SpendTheSlot(*task);
    SetDiamonds(100);
    list->Open(false, false);
    ASSERT_EQ(list->AllTaskWidgets().size(), 1U);
    TapWithTheFinger("Play");

    const std::vector<YesNoTab*> questions = Questions();
    ASSERT_EQ(questions.size(), 1U) << "the price is asked first";
    EXPECT_EQ(questions[0]->m_Text->text(), "Skip the wait for “Welcome aboard” with diamonds?");
    EXPECT_EQ(UserData::Instance().Currency->GetAmount("DI"), 100);

    TapWithTheFinger("Yes");
    Advance(1.0F);
    EXPECT_EQ(UserData::Instance().Currency->GetAmount("DI"), 100 - 49) << "1 and 24 hours at 2";
    EXPECT_EQ(task->timerStatus->levelsLeft, 2) << "a fresh slot of levels";
    EXPECT_TRUE(list->IsOpen()) << "the task waits for its play";
}

// Bought off, the row is pressable again at once, drawn anew under its old look, which the swipe wipes off and
// takes away; the old look's button takes no press.
TEST_F(TaskListPlayTest, ABoughtOffRowIsDrawnAgainAtOnceUnderTheSwipeOfItsOldLook) {
    TaskListManager* list = OpenedList();
    ASSERT_NE(list, nullptr);
    SpendTheSlot(*ActiveTask());
    SetDiamonds(100);
    // The top bar shows the balance the game last drew, as after the level that earned it.
    UIController::Instance()->UpdateCurrencies();
    list->Open(false, false);
    // The rows of the build before go at the end of the frame.
    Frames(2);
    ASSERT_EQ(list->AllTaskWidgets().size(), 1U);
    TaskWidget& row = *list->AllTaskWidgets().front();
    TapWithTheFinger("Unlock");
    TapWithTheFinger("Yes");
    // The payment goes through the backend first.
    for (int frame = 0; frame < 120 && UserData::Instance().Currency->GetAmount("DI") == 100; ++frame) {
        Frames(1);
    }
    const TopBarCurrencyWidget* diamonds = UIController::Instance()->TopBar->CurrencyWidget("DI");
    ASSERT_NE(diamonds, nullptr);
    EXPECT_EQ(diamonds->CurrentVisualValue(), static_cast<float>(UserData::Instance().Currency->GetAmount("DI")))
        << "the top bar shows the price taken once";

    ASSERT_NE(row.SwipeCopy(), nullptr) << "the old look is wiped off the row";
    const ScreenListing during = ScreenListing::OfCurrentScreens();
    EXPECT_EQ(during.ButtonLabelled("Play", 1), row.m_PlayButton.Get()) << during.Lines();
    EXPECT_NE(during.Lines().find("Unlock"), std::string::npos) << "the old look still shows:\n" << during.Lines();
    EXPECT_EQ(during.ButtonLabelled("Unlock", 1), nullptr) << "and takes no press";
    Advance(TaskWidget::SwipeSeconds + 0.1F);
    EXPECT_EQ(row.SwipeCopy(), nullptr);
    const ScreenListing after = ScreenListing::OfCurrentScreens();
    EXPECT_EQ(after.Lines().find("Unlock"), std::string::npos) << after.Lines();
    EXPECT_EQ(after.ButtonLabelled("Play", 1), row.m_PlayButton.Get()) << after.Lines();
}

TEST_F(TaskListPlayTest, WithoutTheDiamondsThePlayLeadsToTheShopWithoutAQuestion) {
    TaskListManager* list = OpenedList();
    ASSERT_NE(list, nullptr);
    const std::shared_ptr<PlayerTask> task = ActiveTask();
    SpendTheSlot(*task);
    SetDiamonds(3);
    list->Open(false, false);
    const std::size_t shopBefore = NewShop::Requests().size();
    TapWithTheFinger("Play");
    EXPECT_TRUE(Questions().empty());
    ASSERT_EQ(NewShop::Requests().size(), shopBefore + 1) << "the shop, at an offer of diamonds";
    EXPECT_EQ(NewShop::Requests().back().scrollToOfferThatGives->ID(), "DI");
    EXPECT_EQ(UserData::Instance().Currency->GetAmount("DI"), 3);
    EXPECT_EQ(task->timerStatus->levelsLeft, 0);
}

// The harbour's second task, played from its row while the first is the active one: the task becomes the
// active one and a copy of the active-task panel flies down out of its row as the list slides away; it stays
// over the level the play opens, then rises off the screen and goes.
TEST_F(TaskListPlayTest, ANewlyChosenTaskFliesOutOfTheListAsAnActiveTaskPanel) {
    TaskListManager* list = OpenedList();
    ASSERT_NE(list, nullptr);
    RegionPlayerData& region = *UserData::Instance().CurrentRegion;
    const auto second = region.Region->GetTask("lm1_2");
    ASSERT_NE(second, nullptr);
    ASSERT_NE(region.AddUnlockedPlayerTask(std::make_shared<TaskData>(*second)), nullptr);
    list->Close(false);
    Frames(2);
    list->Open(false, false);
    Advance(3.0F);
    ASSERT_TRUE(FlyingPanels().empty());
    TapWithTheFinger("Play", 2);

    EXPECT_EQ(ActiveTask()->id, "lm1_2");
    const std::vector<ActiveTaskWidget*> panels = FlyingPanels();
    ASSERT_EQ(panels.size(), 1U) << "one copy flies out of the row";
    ActiveTaskWidget& copy = *panels[0];
    EXPECT_EQ(copy.Task()->id, "lm1_2");
    EXPECT_EQ(copy.m_Description->text(), UIController::Instance()->m_ActiveTaskWidget->m_Description->text());
    Advance(1.05F);
    EXPECT_NEAR(copy.RectTransform()->anchoredPosition().y, -350.0F, 1.0F) << "down to where the level's panel hangs";
    Advance(0.35F);
    ASSERT_EQ(FlyingPanels().size(), 1U) << "still over the screen the play opened";
    EXPECT_EQ(copy.transform()->parent(), UIController::Instance()->transform());
    Advance(0.6F);
    EXPECT_TRUE(FlyingPanels().empty()) << "risen away and gone";
    EXPECT_NE(RunUntilALevelPlays(), nullptr);
}

}  // namespace
