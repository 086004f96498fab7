/*
 * Exercises the hub's panel for the active task: where it slides to, how its bar and label follow
 * progress, and how it sells fast travel. Tasks come from the region fixture, and the panel is
 * loaded through the hub and then given its task. Animations run on the test host's clock, so a
 * test advances time before it reads an animated value. The payment tests follow one purchase
 * through the player's diamonds, the world manager and the recorded cloud calls, which have to
 * agree.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Data/Config/ConfigValues.h"
#include "Data/Economy/CurrencyManager.h"
#include "Data/Economy/Resource.h"
#include "Data/Journey/Conditions.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionFixture.h"
#include "Data/Journey/TravelPlayerTask.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Tween/Library.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "PlayFab/CloudCallRecorder.h"
#include "PlayFab/PlayFabManager.h"
#include "Progression/ActiveTaskWidget.h"
#include "Progression/ProgressionScreens.h"
#include "UI/SettingsController.h"
#include "UI/UIController.h"
#include "World/WorldManager.h"

namespace {

// The hub's panel, made through the hub from its table, for tasks of the fixture's region.
class ActiveTaskWidgetTest : public RegionTest {
protected:
    void SetUp() override {
        RegionTest::SetUp();
        // The screens are registered before the hub is created, because the hub makes the panel
        // from that registration.
        RegisterProgressionScreens();
        PlayFabManager::Instance();
        hub_ = UIController::CreateInstance();
    }

    // Loads the panel and gives it the task, or returns null if the hub could not load it. A
    // second call hands back the same widget with its task replaced, so pointers from earlier
    // calls show the new task too.
    ActiveTaskWidget* Panel(const std::shared_ptr<PlayerTask>& task) {
        ActiveTaskWidget* panel = hub_->LoadActiveTaskWidget();
        if (panel != nullptr) {
            panel->SetTask(task);
        }
        return panel;
    }

    // The amount is set after the task has been unlocked, and before the panel sees the task,
    // which therefore starts at "done/goal".
    std::shared_ptr<PlayerTask> TaskWithGoal(int goal, int done) {
        auto definition = Def("lm1_9", "pickup", {"lm1"});
        definition->goal = std::make_shared<TaskCurrentAmountCondition>(goal);
        auto progress = Progress({definition});
        auto task = Unlocked(*progress, definition);
        task->status.currentAmount = done;
        return task;
    }

    // A travel of 3000 of which `left` is still to go, priced per 1000 of distance (none: no price at all).
    std::shared_ptr<TravelPlayerTask> Travel(int left, std::shared_ptr<Resource> per1000, int start = 10) {
        // The configuration has to be in place before a panel asks for the price. With 2000 left,
        // the travel counts 1000 of its 3000 as done.
        auto values = std::make_shared<ConfigValues>();
        values->startTravelPriceAmount = start;
        values->travelPricePer1000Distance = std::move(per1000);
        Manager().TitleData().SetConfigValues(values);
        Progress({});
        auto travel = std::make_shared<TravelPlayerTask>("lm2", false);
        travel->SetAmountGoal(3000);
        travel->status.currentAmount = 3000 - left;
        return travel;
    }

    // The world map is there and fast travel unlocked: a travel's panel offers it.
    void FastTravelOffered() {
        engine::GameObject::Create("World")->AddComponent<WorldManager>();
        Give("default_fastTravel");
    }

    static float Y(const ActiveTaskWidget& panel) {
        return panel.gameObject()->GetComponent<ui::RectTransform>()->anchoredPosition().y;
    }

    // Returns copies of the calls recorded since index from. Callers note the number of calls
    // beforehand, because the record keeps growing through a test.
    static std::vector<PendingCloudCall> FastTravelCalls(std::size_t from) {
        const auto& calls = CloudCallRecorder::Calls();
        return {calls.begin() + static_cast<std::ptrdiff_t>(from), calls.end()};
    }

    static int Diamonds() { return UserData::Instance().Currency->GetAmount("DI"); }

    // A plain pointer to the hub that SetUp creates anew for each test.
    UIController* hub_ = nullptr;
};

TEST_F(ActiveTaskWidgetTest, ALandscapeTabletShowsThePanelHigherThanAPortraitPhone) {
    struct Case {
        int width;
        int height;
        float y;
    };
    const std::vector<Case> cases = {
        {2048, 1536, ActiveTaskWidget::WideScreenY},   // 4:3 in landscape, 1.333...
        {1920, 1080, ActiveTaskWidget::WideScreenY},
        {1080, 1920, ActiveTaskWidget::TallScreenY},
        {1536, 2048, ActiveTaskWidget::TallScreenY},
        {1330, 1000, ActiveTaskWidget::TallScreenY},  // 1.33 itself is not wider
    };
    // Pins the two positions as numbers. The cases compare against the constants alone and would
    // still pass if both took the same value.
    EXPECT_FLOAT_EQ(ActiveTaskWidget::WideScreenY, -20.0F);
    EXPECT_FLOAT_EQ(ActiveTaskWidget::TallScreenY, -170.0F);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        engine::Screen::SetResolution(c.width, c.height);
        ActiveTaskWidget* panel = Panel(TaskWithGoal(5, 2));
        ASSERT_NE(panel, nullptr);
        // Without animation the panel is in place as soon as the call returns, so no time has to
        // pass before the check.
        panel->Show(false);
        EXPECT_FLOAT_EQ(Y(*panel), c.y);
        EXPECT_TRUE(panel->gameObject()->activeSelf());
        panel->Hide(false);
        EXPECT_FLOAT_EQ(Y(*panel), ActiveTaskWidget::s_OffscreenY);
        EXPECT_FALSE(panel->gameObject()->activeSelf());
    }
}

TEST_F(ActiveTaskWidgetTest, TheAnimatedSlideEndsInPlaceAndAPanelWithoutTaskHidesInstead) {
    engine::Screen::SetResolution(1080, 1920);
    ActiveTaskWidget* panel = Panel(TaskWithGoal(5, 2));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->m_Progress->text(), "2/5");
    panel->Show(true);
    // A little more than the slide's length, so the position is read after the last step of the
    // animation.
    host_.Advance(ActiveTaskWidget::SlideSeconds + 0.1F);
    EXPECT_FLOAT_EQ(Y(*panel), ActiveTaskWidget::TallScreenY);
    // With its task gone, the panel answers a request to show by sliding off the screen and
    // switching itself off.
    panel->SetTask(nullptr);
    panel->Show(true);
    host_.Advance(ActiveTaskWidget::SlideSeconds + 0.1F);
    EXPECT_FLOAT_EQ(Y(*panel), ActiveTaskWidget::s_OffscreenY);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(ActiveTaskWidgetTest, ProgressStopsAtTheTargetAndThePinchEndsThere) {
    struct Case {
        const char* name;
        int added;
        std::string label;
        float fill;
    };
    // Below the target the fill is squeezed into 0.05 to 0.95, so 4 of 10 gives 0.05 + 0.9 * 0.4 =
    // 0.41. At the target it jumps to 1.0, not 0.95.
    const std::vector<Case> cases = {
        {"below the target: pinched", 4, "4/10", 0.05F + 0.9F * 0.4F},
        {"beyond the target: stops there, full", 25, "10/10", 1.0F},
        {"exactly the target", 10, "10/10", 1.0F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ActiveTaskWidget* panel = Panel(TaskWithGoal(10, 0));
        ASSERT_NE(panel, nullptr);
        panel->UpdateProgress(c.added);
        EXPECT_EQ(panel->m_Progress->text(), c.label);
        EXPECT_FLOAT_EQ(panel->m_Fill->fillAmount(), c.fill);
        // The gem sits at the end of the fill, so it has to use the squeezed value and not the
        // plain ratio.
        EXPECT_FLOAT_EQ(panel->GetBarGemX(), panel->m_ProgressBar->rect().width * c.fill);
    }
}

TEST_F(ActiveTaskWidgetTest, ProgressStopsAtTheTasksOwnAmountAndAPanelWithoutTargetIgnoresIt) {
    const auto task = TaskWithGoal(10, 0);
    ActiveTaskWidget* panel = Panel(task);
    ASSERT_NE(panel, nullptr);
    // The panel took over the task at 0. The task itself has since moved to 6, so adding 8 stops
    // at 6 although the target of 10 leaves room.
    task->status.currentAmount = 6;
    panel->UpdateProgress(8);
    EXPECT_EQ(panel->CurrentProgress(), 6);
    EXPECT_EQ(panel->m_Progress->text(), "6/10");

    auto noGoal = TaskWithGoal(1, 0);
    // Without a goal there is no target to measure against, and the added 3 must leave the
    // progress at 0.
    noGoal->Task->goal = nullptr;
    ActiveTaskWidget* empty = Panel(noGoal);
    ASSERT_NE(empty, nullptr);
    empty->UpdateProgress(3);
    EXPECT_EQ(empty->CurrentProgress(), 0);
}

TEST_F(ActiveTaskWidgetTest, ExtraDistanceReachingTheTargetFillsAndBouncesTheRewardUntilHidden) {
    struct Case {
        int done;
        int extra;
        float shown;
        bool bounces;
    };
    // The extra fill shows done plus extra: 4 + 3 of 10 gives 0.05 + 0.9 * 0.7 = 0.68. A sum of 10
    // or more fills the bar and sets the reward bouncing; 4 + 40 stops at full.
    const std::vector<Case> cases = {
        {4, 3, 0.05F + 0.9F * 0.7F, false},
        {4, 6, 1.0F, true},
        {4, 40, 1.0F, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.done << "+" << c.extra);
        ActiveTaskWidget* panel = Panel(TaskWithGoal(10, c.done));
        ASSERT_NE(panel, nullptr);
        panel->Show(false);
        panel->ShowExtraDistanceOnBar(c.extra);
        EXPECT_TRUE(panel->m_FillExtraDistance->gameObject()->activeSelf());
        // Gives the extra fill time to grow to its end value. The blink goes on after that, so it
        // can still be seen running.
        host_.Advance(0.6F);
        EXPECT_FLOAT_EQ(panel->m_FillExtraDistance->fillAmount(), c.shown);
        EXPECT_EQ(tween::Library::IsTweening("TaskWidget.rewardBounce"), c.bounces);
        EXPECT_TRUE(tween::Library::IsTweening("TaskWidget.blink")) << "the extra fill blinks";
        // Hiding has to stop both tweens by name. Left running, they would carry over into the
        // next case on the same panel.
        panel->HideExtraDistance(false);
        EXPECT_FALSE(tween::Library::IsTweening("TaskWidget.rewardBounce"));
        EXPECT_FALSE(tween::Library::IsTweening("TaskWidget.blink"));
        EXPECT_FALSE(panel->m_FillExtraDistance->gameObject()->activeSelf());
    }
}

TEST_F(ActiveTaskWidgetTest, FastTravelIsOfferedForAnUnfinishedTravelWithTheWorldMapAndTheFeature) {
    const auto travel = Travel(2000, Resource::Make(ResType::Currency, 40, "DI"));
    ActiveTaskWidget* panel = Panel(travel);
    ASSERT_NE(panel, nullptr);
    panel->Show(false);
    // An unfinished travel alone is not enough: the offer also needs the world map and the
    // unlocked feature, which are both added two lines below.
    panel->UpdateFastTravelOption();
    EXPECT_FALSE(panel->FastTravelActive()) << "no world map";
    FastTravelOffered();
    panel->UpdateFastTravelOption();
    EXPECT_TRUE(panel->FastTravelActive());
    EXPECT_FALSE(panel->m_FastTravel->IsInteractable()) << "until the hub enables it";
    // Showing and enabling are separate steps. The button is visible after the first one but takes
    // no clicks until this call.
    panel->UpdateFastTravelEnabled();
    EXPECT_TRUE(panel->m_FastTravel->IsInteractable());
    host_.Advance(0.3F);
    EXPECT_FLOAT_EQ(panel->m_FastTravel->gameObject()->GetComponent<ui::RectTransform>()->anchoredPosition().y,
                    ActiveTaskWidget::FastTravelShownY);

    // A second showing changes nothing: the button stays where it is, usable.
    panel->ShowFastTravel(true);
    EXPECT_TRUE(panel->m_FastTravel->IsInteractable());

    // Loads the same widget with a task that is not a travel, so the earlier pointer shows that
    // the offer is withdrawn.
    Panel(TaskWithGoal(5, 1))->UpdateFastTravelOption();
    EXPECT_FALSE(panel->FastTravelActive()) << "not a travel";
}

// What the button says is what the player pays and what the backend is told: the travel's skip cost, or
// one diamond for a travel the configuration gives no skip cost.
TEST_F(ActiveTaskWidgetTest, TheButtonsPriceIsWhatIsPaidAndSentAndTheTravelFollowsThePayment) {
    struct Case {
        const char* name;
        std::shared_ptr<Resource> per1000;
        int amount;
    };
    // Start price plus distance: 10 + 2000 / 1000 * 40 = 90 diamonds. Without a price per distance
    // the start price is dropped as well and a single diamond is charged.
    const std::vector<Case> cases = {
        {"the skip cost", Resource::Make(ResType::Currency, 40, "DI"), 10 + 80},
        {"no skip cost", nullptr, 1},
    };
    // With the confirmation switched off, StartFastTravel pays within the call, so the checks can
    // follow at once.
    SettingsController::SetConfirmDiamondSpend(false);
    // The world manager has to be created before its instance is fetched in the next line.
    FastTravelOffered();
    WorldManager* world = WorldManager::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (*UserData::Instance().Currency)["DI"] = 500;
        ActiveTaskWidget* panel = Panel(Travel(2000, c.per1000));
        ASSERT_NE(panel, nullptr);
        panel->Show(false);
        panel->UpdateFastTravelOption();
        panel->UpdateFastTravelEnabled();
        ASSERT_TRUE(panel->FastTravelActive());
        EXPECT_EQ(panel->m_FastTravelCost->text(), std::to_string(c.amount));
        // The world and the call recorder live on through both cases, so each case compares with
        // the counts taken just before its purchase.
        const int travels = world->FastTravelsAsked();
        const std::size_t calls = CloudCallRecorder::Calls().size();

        panel->StartFastTravel();

        // Starting from 500, the two cases leave 410 and 499 diamonds.
        EXPECT_EQ(Diamonds(), 500 - c.amount);
        EXPECT_EQ(world->FastTravelsAsked(), travels + 1);
        const auto sent = FastTravelCalls(calls);
        ASSERT_EQ(sent.size(), 1U);
        EXPECT_EQ(sent[0].functionName, "softCurrencyChanged");
        // A single price entry, equal to the label and to the amount deducted; a second entry
        // would charge the player twice on the backend.
        ASSERT_EQ(sent[0].prices.size(), 1U);
        EXPECT_EQ(sent[0].prices[0]->ID(), "DI");
        EXPECT_EQ(sent[0].prices[0]->Amount, c.amount);
        EXPECT_FALSE(panel->FastTravelActive()) << "the travel is done";
    }
}

TEST_F(ActiveTaskWidgetTest, AFailedPaymentNeitherTravelsNorTellsTheBackend) {
    SettingsController::SetConfirmDiamondSpend(false);
    FastTravelOffered();
    WorldManager* world = WorldManager::Instance();
    // No skip cost is configured, so the price is one diamond, the smallest amount an empty
    // balance can fail to pay. The balance is emptied only after the button has been offered.
    ActiveTaskWidget* panel = Panel(Travel(2000, nullptr));
    ASSERT_NE(panel, nullptr);
    panel->Show(false);
    panel->UpdateFastTravelOption();
    (*UserData::Instance().Currency)["DI"] = 0;
    const std::size_t calls = CloudCallRecorder::Calls().size();

    panel->StartFastTravel();  // the player cannot pay: nothing is asked
    // Goes straight to the paying step with the same price. The payment itself has to refuse,
    // since the check in StartFastTravel has been passed by.
    panel->DoFastTravel(ActiveTaskWidget::FastTravelPrice(panel->Task().get()));  // the balance went meanwhile

    EXPECT_EQ(world->FastTravelsAsked(), 0);
    EXPECT_TRUE(FastTravelCalls(calls).empty());
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_TRUE(panel->FastTravelActive()) << "still offered";
}

TEST_F(ActiveTaskWidgetTest, TheLabelAfterAnAnimationAndTheMaxBannerAndTheShineOnlyWhileOffered) {
    ActiveTaskWidget* panel = Panel(TaskWithGoal(10, 4));
    ASSERT_NE(panel, nullptr);
    panel->Show(false);
    // Once the animation is over the label shows the plain count, because 4 of 10 does not fill
    // the bar.
    panel->OnAnimDone();
    EXPECT_EQ(panel->m_Progress->text(), "4/10");
    panel->Task()->status.currentAmount = 10;  // the level moved the task on to its target
    // Starting from 4, adding 20 stops at the target of 10. The amount had to be raised first, as
    // the panel does not run ahead of its task.
    panel->UpdateProgress(20);
    panel->OnAnimDone();
    EXPECT_EQ(panel->m_Progress->text(), "Max") << "a full bar";

    panel->ShowMaxBanner(true);
    host_.Advance(0.6F);
    EXPECT_TRUE(panel->m_MaxBanner->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(panel->m_MaxBanner->alpha(), 1.0F);
    panel->ShowMaxBanner(false);
    // The banner is switched off only after its fade, so time has to pass before it counts as
    // inactive.
    host_.Advance(0.6F);
    EXPECT_FALSE(panel->m_MaxBanner->gameObject()->activeSelf());

    panel->ShowFastTravelShine(0.3F, 1.2F);
    EXPECT_FALSE(tween::Library::IsTweening("FastTravelShine")) << "no fast travel, no shine";
    FastTravelOffered();
    // The travel replaces the ordinary task on the panel, and now the offer and therefore the
    // shine become possible.
    ActiveTaskWidget* travelling = Panel(Travel(2000, nullptr));
    travelling->UpdateFastTravelOption();
    travelling->ShowFastTravelShine(0.3F, 1.2F);
    // With 0.3 and 1.2 passed in, the shine is on at 0.5 seconds and gone at 1.7, which is past
    // their sum of 1.5.
    host_.Advance(0.5F);
    EXPECT_TRUE(travelling->m_FastTravelShine->gameObject()->activeSelf());
    host_.Advance(1.2F);
    EXPECT_FALSE(travelling->m_FastTravelShine->gameObject()->activeSelf());
}

}  // namespace
