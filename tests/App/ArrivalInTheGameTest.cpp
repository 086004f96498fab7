// Back on the main screen after each won level, in the booted game: the wallet pays the level's XP into the
// top bar's XP level, the pending result is shown and cleared, and a reached XP level opens the level-up
// screen over the road.
#include <gtest/gtest.h>

#include <string>

#include "BootedGameFixture.h"
#include "Data/Economy/SoftCurrencyManager.h"
#include "Data/Economy/UserInventory.h"
#include "Data/Journey/FinishLevelResult.h"
#include "Data/Player/UserData.h"
#include "Platform/UI/Text.h"
#include "Progression/LevelWonScreen.h"
#include "Progression/VizurXPTopBarWidget.h"
#include "Progression/VizurXPWalletSideButton.h"
#include "Progression/XPLevelUpScreen.h"
#include "Progression/XPRewardRoad.h"
#include "Progression/XPRewardRoadNodes.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Interaction.h"
#include "UI/MainMenu.h"
#include "UI/OnboardingView.h"
#include "UI/TopBar.h"
#include "UI/UIController.h"

namespace {

class ArrivalInTheGameTest : public apptest::BootedGameTest {
protected:
    // Plays the level to its end with every word of its puzzle.
    void Win(LevelManager& level) {
        for (const std::string& word : level.CurrentMission()->GetAllWordsInPuzzle()) {
            Trace(word);
        }
        ASSERT_NE(level.LastResult(), nullptr);
    }

    static VizurXPWalletSideButton* Wallet() {
        UIController* hub = UIController::Instance();
        return hub != nullptr && hub->MainMenu ? hub->MainMenu->GetSideButton<VizurXPWalletSideButton>() : nullptr;
    }

    // Runs frames (at most `seconds` of them) until `done` says so.
    template <class Done>
    bool RunUntil(Done done, float seconds = 30.0F) {
        for (float run = 0.0F; run < seconds; run += engine::TestHost::kFrameStep) {
            // The first level's end teaches the task's bar: the player reads it and presses its OK.
            if (ui::Button* ok = apptest::LevelWonTutorialWaitingForATap()) {
                ui::Click(*ok);
            }
            Frames(1);
            if (done()) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(ArrivalInTheGameTest, TheWonLevelsXPFliesFromTheWalletIntoTheXPLevel) {
    LevelManager* level = RunUntilALevelPlays();
    ASSERT_NE(level, nullptr);
    VizurXPTopBarWidget* xp = UIController::Instance()->TopBar->VizurXPWidget();
    ASSERT_NE(xp, nullptr);
    ASSERT_NE(Wallet(), nullptr) << "the wallet stands in the main menu's left column";
    const float xpBefore = xp->CurrentVisualValue();
    Win(*level);
    const auto result = level->LastResult();
    ASSERT_GT(result->VizurXPEarnedForLevel(), 0);

    ASSERT_TRUE(RunUntil([this] { return Wallet() != nullptr && Wallet()->IsAnimatingRewardFromWallet(); }))
        << "the arrival moves the level's XP";
    EXPECT_TRUE(UIController::IsInputBlocked()) << "the input waits for the XP to land";
    EXPECT_EQ(xp->CurrentVisualValue(), xpBefore) << "the XP level waits for the XP to land";
    ASSERT_TRUE(RunUntil([xp] { return LevelWonScreen::GetData() == nullptr && xp->NumFlyingThings() == 0; }))
        << "the result is shown, then cleared";
    EXPECT_FLOAT_EQ(xp->CurrentVisualValue(), xpBefore + static_cast<float>(result->VizurXPEarnedForLevel()));
    EXPECT_FALSE(UIController::IsInputBlocked());
    Advance(VizurXPWalletSideButton::RefreshSeconds + 0.1F);
    const int ration = UserData::Instance().SoftCurrency->GetAmount("xp_ration");
    EXPECT_EQ(Wallet()->VisualBalance(), ration);
    EXPECT_TRUE(Wallet()->BalanceLabel()->text().starts_with("<color=#FFFFFF>" + std::to_string(ration) + "</color>"))
        << Wallet()->BalanceLabel()->text();
}

TEST_F(ArrivalInTheGameTest, AReachedXPLevelOpensTheLevelUpScreenOverTheRoad) {
    LevelManager* level = RunUntilALevelPlays();
    ASSERT_NE(level, nullptr);
    // A step short of the second level.
    UserData::Instance().SoftCurrency->Get("xp")->Balance = 99;
    UIController::Instance()->UpdateCurrencies();
    Win(*level);
    ASSERT_TRUE(RunUntil([] {
        const XPRewardRoad* road = UIController::Instance()->Kept<XPRewardRoad>(kVizurXPRewardRoad);
        return road != nullptr && road->LevelUpScreen() != nullptr;
    })) << "the level-up plays over the road";
}

// The sample's new player holds lm2 from the start, which keeps the play button's tutorial away; a new player
// without it meets the tutorial on arriving on the main menu after the boot, and the press of Play that ends
// it goes on into the level.
TEST_F(ArrivalInTheGameTest, ANewPlayerWithoutLm2MeetsThePlayButtonsTutorialAfterTheBoot) {
    bool taken = false;
    for (int frame = 0; frame < 1800 && !UIController::IsOnboardingActive(); ++frame) {
        const UserData* user = UserData::GetInstance();
        if (!taken && user != nullptr && user->Inventory != nullptr) {
            if (const auto lm2 = user->Inventory->GetItem("landmark_lm2")) {
                user->Inventory->RemoveItem(lm2);
                taken = true;
            }
        }
        Frames(1);
    }
    ASSERT_TRUE(taken);
    ASSERT_EQ(UIController::ActiveOnboarding(), UIController::ClickPlayTutorialName);
    UIController* hub = UIController::Instance();
    const auto views = engine::Object::FindObjectsOfType<OnboardingView>();
    ASSERT_EQ(views.size(), 1U);
    Advance(1.0F);
    EXPECT_TRUE(views.front()->IsDialogVisible());

    ASSERT_TRUE(ui::Click(*hub->MainMenu->PlayButton));
    EXPECT_FALSE(UIController::IsOnboardingActive()) << "the press of Play ends it";
    EXPECT_NE(RunUntilALevelPlays(), nullptr) << "and goes on into the level";
}

}  // namespace
