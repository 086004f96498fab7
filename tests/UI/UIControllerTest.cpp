// The UI hub made from its table: its start, the one running tutorial, the blockers, the top bar's slide and
// corner buttons, the rewards it presents and the dialogs it keeps.
#include "UI/UIController.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Data/Economy/Resource.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Transform.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "PlayFab/PlayFabManager.h"
#include "Progression/RewardSequence.h"
#include "Progression/RewardSequenceNodes.h"
#include "Progression/VizurXPTopBarWidget.h"
#include "UI/HubFixture.h"
#include "UI/PiggyBankScreen.h"
#include "UI/PiggyBankScreenNodes.h"
#include "UI/SafeArea.h"
#include "UI/SettingsController.h"
#include "UI/TopBar.h"
#include "Platform/UI/CanvasScaler.h"
#include "Utilities/Lockable.h"

namespace {

using uitest::HubTest;

class UIControllerTest : public HubTest {
protected:
    float BarY() const { return hub_->TopBar->rectTransform->anchoredPosition().y; }
};

// Until the game starts the hub waits inactive, its bar parked far above the screen; then it comes up with
// the bar still hidden and the help button in.
TEST(UIControllerStartTest, TheHubWaitsInactiveUntilTheGameStarts) {
    engine::TestHost host;
    RegisterUIScreens();
    RegisterProgressionScreens();
    ScreenLoader::Make(kMainUIWidgets, nullptr);
    UIController* hub = UIController::Instance();
    ASSERT_NE(hub, nullptr);
    host.Frames(1);
    EXPECT_FALSE(hub->gameObject()->activeSelf());
    EXPECT_FALSE(hub->TopBar->gameObject()->activeSelf());
    EXPECT_EQ(hub->TopBar->rectTransform->anchoredPosition().y, 9999.0F);
    ASSERT_TRUE(hub->SparksParent);
    EXPECT_EQ(hub->SparksParent->GetSiblingIndex() + 1, hub->CoinsParent->GetSiblingIndex())
        << "sparks fly behind the coins";
    EXPECT_EQ(hub->m_SkipButtonLabel->text(), "Skip");
    hub->StartOfTheGame();
    host.Frames(15);
    EXPECT_TRUE(hub->gameObject()->activeSelf());
    EXPECT_TRUE(hub->InfoButton->gameObject()->activeSelf());
    EXPECT_EQ(hub->InfoButton->transform()->localScale().x, 1.0F);
    EXPECT_FALSE(hub->TopBar->IsShowing);
}

TEST_F(UIControllerTest, TheTopBarSlidesInAndOutOverHalfASecondAndTheXPWidgetGoesBackToItsPlace) {
    hub_->SetUIVisible(std::nullopt, std::nullopt, std::nullopt, true, true);
    EXPECT_TRUE(hub_->TopBar->gameObject()->activeSelf());
    EXPECT_TRUE(hub_->IsTopWidgetVisible);
    Advance(0.25F);
    EXPECT_GT(BarY(), 0.0F) << "halfway down";
    Advance(0.3F);
    EXPECT_EQ(BarY(), 0.0F);

    ui::RectTransform* xp = hub_->TopBar->VizurXPWidget()->rectTransform.Get();
    xp->SetAnchoredPosition({xp->anchoredPosition().x, 300});
    hub_->ShowTopWidget(false, true);
    EXPECT_EQ(xp->anchoredPosition().y, 300.0F) << "only once the slide is over";
    Advance(0.6F);
    EXPECT_EQ(xp->anchoredPosition().y, 45.0F);
    EXPECT_FALSE(hub_->TopBar->gameObject()->activeSelf());
    EXPECT_EQ(BarY(), hub_->OutsideScreenY());

    hub_->ShowTopWidget(true, false);
    xp->SetAnchoredPosition({xp->anchoredPosition().x, 300});
    hub_->ShowTopWidget(false, false);
    EXPECT_EQ(xp->anchoredPosition().y, 45.0F) << "at once without the slide";
}

TEST_F(UIControllerTest, SetUIVisibleTouchesOnlyWhatItIsGiven) {
    hub_->ShowTopWidget(true, false);
    hub_->SetUIVisible(std::nullopt, std::nullopt, std::nullopt, std::nullopt, false);
    EXPECT_TRUE(hub_->TopBar->gameObject()->activeSelf());
    EXPECT_TRUE(hub_->TopBar->m_SettingsButton->interactable());
    hub_->SetUIVisible(true, std::nullopt, std::nullopt, false, false);
    EXPECT_FALSE(hub_->TopBar->gameObject()->activeSelf());
    EXPECT_FALSE(hub_->TopBar->m_SettingsButton->interactable()) << "its buttons go with it";
}

TEST_F(UIControllerTest, ACornerButtonScalesOutAndEndsInactive) {
    ui::Button& help = *hub_->InfoButton;
    hub_->SwitchInfoButton(false, true);
    Advance(0.1F);
    EXPECT_TRUE(help.gameObject()->activeSelf());
    EXPECT_LT(help.transform()->localScale().x, 1.0F);
    Advance(0.2F);
    EXPECT_FALSE(help.gameObject()->activeSelf());
    hub_->SwitchDictionaryButton(true, false);
    Frames(2);
    EXPECT_FALSE(hub_->TopBar->m_DictionaryButton->gameObject()->activeSelf()) << "the dictionary is locked";
}

// start a → started{a}; start b → completion{a}, started{b}; end x ends b; cancel x keeps b; the active id
// again, or an end with none running, sends nothing.
TEST_F(UIControllerTest, OneTutorialRunsAtATimeAndEachStartAndEndIsReported) {
    UIController::SetOnboardingActive(true, "a");
    UIController::SetOnboardingActive(true, "a");
    UIController::SetOnboardingActive(true, "b");
    EXPECT_EQ(UIController::ActiveOnboarding(), "b");
    EXPECT_FALSE(UIController::IsOnboardingSafe("a"));
    EXPECT_TRUE(UIController::IsOnboardingSafe("b"));
    UIController::CancelActiveOnboarding("x");
    EXPECT_EQ(UIController::ActiveOnboarding(), "b") << "a cancel names the one it ends";
    UIController::SetOnboardingActive(false, "x");
    EXPECT_FALSE(UIController::IsOnboardingActive());
    EXPECT_TRUE(UIController::IsOnboardingSafe("anything"));
    UIController::SetOnboardingActive(false, "b");

    const auto started = Events("af_tutorial_started");
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(std::get<std::string>(started[0].parameters.at("tutorial")), "a");
    EXPECT_EQ(std::get<std::string>(started[1].parameters.at("tutorial")), "b");
    const auto ended = Events("af_tutorial_completion");
    ASSERT_EQ(ended.size(), 2u);
    EXPECT_EQ(std::get<std::string>(ended[0].parameters.at("af_content")), "a");
    EXPECT_EQ(std::get<std::string>(ended[1].parameters.at("af_content")), "b") << "the active one, whatever was named";
    EXPECT_EQ(std::get<std::string>(ended[1].parameters.at("af_success")), "true") << "as the SDK gets it: text";
    EXPECT_EQ(std::get<std::string>(ended[1].parameters.at("af_tutorial_id")), "0");
}

TEST_F(UIControllerTest, TheBlockerHoldsUntilEveryHolderLetsGo) {
    ui::Button& blocker = *hub_->m_AnimationBlocker;
    EXPECT_FALSE(blocker.gameObject()->activeSelf());
    std::unique_ptr<LockHolder> first = UIController::AnimationBlocker(true);
    std::unique_ptr<LockHolder> second = UIController::AnimationBlocker(true);
    EXPECT_TRUE(blocker.gameObject()->activeSelf());
    first->Unlock();
    EXPECT_TRUE(blocker.gameObject()->activeSelf());
    EXPECT_TRUE(UIController::IsInputBlocked());
    second.reset();
    EXPECT_FALSE(blocker.gameObject()->activeSelf());
    EXPECT_FALSE(UIController::IsInputBlocked());
}

TEST(UIControllerBlockerTest, WithoutAHubNothingHoldsTheBlocker) {
    engine::TestHost host;
    std::unique_ptr<LockHolder> holder = UIController::AnimationBlocker(true);
    EXPECT_FALSE(holder->Locked());
    EXPECT_FALSE(UIController::IsInputBlocked());
}

TEST_F(UIControllerTest, TheOperationBlockerShowsItsTerm) {
    hub_->ShowLoadingInputBlocker(true);
    ASSERT_TRUE(hub_->m_OperationRunningInputBlocker->gameObject()->activeSelf());
    const auto* label = hub_->m_OperationRunningInputBlocker->GetComponentInChildren<ui::Text>();
    EXPECT_EQ(label->text(), "One moment…");
    hub_->ShowLoadingInputBlocker(false);
    EXPECT_FALSE(hub_->m_OperationRunningInputBlocker->gameObject()->activeSelf());
}

// Rewards that make no card (none at all, or only what the reward screen leaves out) end at once, the
// callbacks in order, and no screen is made.
TEST_F(UIControllerTest, RewardsWithNothingToShowRunTheCallbacksAtOnceAndMakeNoScreen) {
    std::vector<std::string> order;
    const auto record = [&order](const char* what) { return [&order, what] { order.emplace_back(what); }; };
    hub_->TryReceiveRewards({}, false, true, true, nullptr, record("shown"), record("done"), record("hidden"));
    hub_->TryReceiveRewards({std::make_shared<Resource>(ResType::Chest, 1, "purple_chest")}, false, true, true, nullptr,
                            {}, record("done"), {});
    EXPECT_EQ(order, (std::vector<std::string>{"shown", "done", "hidden", "done"}));
    EXPECT_EQ(hub_->Kept<RewardSequence>(kRewardSequence), nullptr);

    hub_->TryReceiveRewards({std::make_shared<Resource>(ResType::Currency, 20, "CO"),
                             std::make_shared<Resource>(ResType::Currency, 5, "CO")},
                            true, false, false, nullptr, record("never yet"), {}, {});
    RewardSequence* screen = hub_->Kept<RewardSequence>(kRewardSequence);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->IsOpeningOrOpen());
    EXPECT_EQ(order.size(), 4u) << "the screen presents before it calls back";
    Frames(40);
    ASSERT_EQ(screen->CurrentRewards().size(), 1u);
    EXPECT_EQ(screen->CurrentRewards()[0]->Amount, 25) << "merged by kind and id";
    EXPECT_EQ(order.back(), "never yet") << "shown once the backdrop is in";
    hub_->OnNextSceneLoaded();
    EXPECT_TRUE(screen->Closed());
}

TEST_F(UIControllerTest, TheSettingsScreenComesTheFrameAfterItIsMadeAndAtOnceAfterwards) {
    int handed = 0;
    hub_->LoadSettingsTab([&handed](SettingsController&) { ++handed; });
    EXPECT_EQ(handed, 0);
    Frames(1);
    EXPECT_EQ(handed, 1);
    hub_->LoadSettingsTab([&handed](SettingsController&) { ++handed; });
    EXPECT_EQ(handed, 2);
    hub_->UI__ShowSettingsTab();
    // Its root slides in a frame after its opening starts, which waits a frame itself.
    Frames(4);
    EXPECT_TRUE(SettingsController::IsShowing());
    EXPECT_EQ(hub_->SettingsTab()->transform()->GetSiblingIndex() + 1, hub_->TopBar->transform()->GetSiblingIndex())
        << "behind the top bar";
}

TEST_F(UIControllerTest, ThePiggyBankKeepsOutOfTheEventsTutorialsWay) {
    UIController::SetOnboardingActive(true, "events");
    hub_->ShowPiggyBankScreen();
    EXPECT_EQ(hub_->Kept<PiggyBankScreen>(kPiggyBankScreen), nullptr);
    UIController::SetOnboardingActive(false, "events");
    hub_->ShowPiggyBankScreen();
    PiggyBankScreen* bank = hub_->Kept<PiggyBankScreen>(kPiggyBankScreen);
    ASSERT_NE(bank, nullptr);
    EXPECT_TRUE(bank->IsOpeningOrOpen());
    UIController::SetOnboardingActive(true, "events");
    bank->Hide(true);
    Advance(0.5F);
    hub_->ShowPiggyBankScreen();
    EXPECT_FALSE(bank->IsOpeningOrOpen()) << "not even once it exists";
}

// The tester switches live in the signed-in server settings: off without a backend manager, whatever is set,
// and each switch sets only its own member.
TEST_F(UIControllerTest, TheDeveloperSwitchesAreTheServerSettingsOfTheSignIn) {
    UIController::SetAutoSolve(true);
    UIController::SetInstantlyCompleteTask(true);
    EXPECT_FALSE(UIController::AutoSolve());
    EXPECT_FALSE(UIController::InstantlyCompleteTask());
    PlayFabManager::CreateInstance();
    struct Case {
        void (*set)(bool);
        bool (*read)();
        bool (*other)();
    };
    for (const Case& c : {Case{UIController::SetAutoSolve, UIController::AutoSolve, UIController::InstantlyCompleteTask},
                          Case{UIController::SetInstantlyCompleteTask, UIController::InstantlyCompleteTask,
                               UIController::AutoSolve}}) {
        c.set(true);
        EXPECT_TRUE(c.read());
        EXPECT_FALSE(c.other());
        c.set(false);
        EXPECT_FALSE(c.read());
    }
}

TEST_F(UIControllerTest, TheSafeAreaTheHubKeepsFollowsTheScreen) {
    engine::Screen::SetResolution(1080, 2400);
    Frames(1);
    EXPECT_EQ(SafeArea::CachedSafeArea(), engine::Rect(0, 0, 1080, 2400));
    EXPECT_EQ(hub_->SafeArea()->m_Canvas->matchWidthOrHeight(), 0.0F);
}

}  // namespace
