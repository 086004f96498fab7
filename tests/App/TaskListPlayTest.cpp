// A new player's task list, played with the finger: the play button of a task whose time slot is spent.
#include <string>
#include <vector>

#include "BootedGameFixture.h"
#include "ScreenListing.h"
#include "Data/Economy/CurrencyManager.h"
#include "Data/Economy/Resource.h"
#include "Data/Journey/TaskData.h"
#include "Data/ServerClock.h"
#include "Platform/UI/Text.h"
#include "Shop/NewShop.h"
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
    void TapWithTheFinger(const std::string& label) {
        ui::Button* button = ScreenListing::OfCurrentScreens().ButtonLabelled(label, 1);
        ASSERT_NE(button, nullptr) << label << " is not pressable:\n" << ScreenListing::OfCurrentScreens().Lines();
        pointer_.Tap(ui::ScreenCenterOf(*button->gameObject()));
        for (int frame = 0; frame < 3; ++frame) {
            pointer_.BeforeFrame();
            Frames(1);
        }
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

}  // namespace
