// The UI hub as the game's own boot makes it ("prefabs/MainUIWidgets"), over the first level: the top bar's
// counters as the terminal lists them, the settings button, and a dialog that keeps taps off what lies under it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "BootedGameFixture.h"
#include "FingerTaps.h"
#include "Data/Economy/CurrencyManager.h"
#include "Data/Player/UserData.h"
#include "InputHolds.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Interaction.h"
#include "PointerDriver.h"
#include "RingWord.h"
#include "ScreenListing.h"
#include "UI/SettingsController.h"
#include "UI/TopBarCurrencyWidget.h"
#include "UI/UIController.h"
#include "UI/YesNoTab.h"
#include "Utilities/SpriteProvider.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class TopBarInTheGameTest : public apptest::BootedGameTest {
protected:
    void SetUp() override {
        level_ = RunUntilALevelPlays();
        ASSERT_NE(level_, nullptr);
        hub_ = UIController::Instance();
        ASSERT_NE(hub_, nullptr);
        PointerDriver::EnsureEventSystem();
    }

    // A tap at the button's centre through the pointer events, as a finger gives it.
    void TapOn(const std::string& label) { apptest::TapAsAFinger(*this, pointer_, label); }

    static std::string Lines() { return ScreenListing::OfCurrentScreens().Lines(); }

    LevelManager* level_ = nullptr;
    UIController* hub_ = nullptr;
    PointerDriver pointer_;
};

// The boot makes the sprite provider from its table too: the shared icons are there for every screen.
TEST_F(TopBarInTheGameTest, TheSpriteProviderComesWithItsIcons) {
    const SpriteProvider* sprites = SpriteProvider::Instance();
    ASSERT_NE(sprites, nullptr);
    ASSERT_NE(sprites->GetResourceIcon("CO"), nullptr);
    EXPECT_EQ(sprites->GetResourceIcon("CO")->name(), "coin");
    EXPECT_NE(sprites->GetMaterial("sepia", false), nullptr);
    EXPECT_NE(sprites->GetFrameAnimation("splash"), nullptr);
}

TEST_F(TopBarInTheGameTest, TheTopBarIsListedOnOneLineWithItsCountersAndCountsAWordsCoinsAsTheyLand) {
    EXPECT_THAT(Lines(), HasSubstr("[1] Settings · [2] XP level 1, 0 XP · coins 0 · diamonds 0\n"));
    ASSERT_TRUE(apptest::TraceAsAFinger(*this, pointer_, "east"));
    const std::int32_t balance = UserData::Instance().Currency->GetAmount("CO");
    ASSERT_GT(balance, 0);
    TopBarCurrencyWidget* coins = hub_->TopBar->CurrencyWidget("CO");
    for (int frame = 0; frame < 120 && coins->NumFlyingThings() == 0; ++frame) {
        Frames(1);
    }
    ASSERT_GT(coins->NumFlyingThings(), 0) << "the coins are on their way";
    EXPECT_EQ(coins->CurrentVisualValue(), 0.0F) << "the number holds while they fly";
    hub_->UpdateCurrencies();
    EXPECT_EQ(coins->CurrentVisualValue(), 0.0F) << "an update waits for the flights";
    Advance(3.0F);
    EXPECT_EQ(coins->NumFlyingThings(), 0);
    EXPECT_EQ(coins->CurrentVisualValue(), static_cast<float>(balance));
    EXPECT_THAT(Lines(), HasSubstr("coins " + std::to_string(balance)));
}

TEST_F(TopBarInTheGameTest, TheSettingsButtonOpensTheSettingsScreenWhichHoldsTheRingUntilClosed) {
    TapOn("Settings");
    Frames(2);
    ASSERT_TRUE(SettingsController::IsShowing());
    EXPECT_THAT(Lines(), HasSubstr("Settings\n"));
    EXPECT_THAT(Lines(), HasSubstr("] Close\n"));
    ASSERT_TRUE(apptest::TraceAsAFinger(*this, pointer_, "east"));
    EXPECT_EQ(UserData::Instance().Currency->GetAmount("CO"), 0) << "the ring took no word under the screen";
    EXPECT_EQ(InputHolds::WhyTheRingTakesNoWord(), "input held by: settings screen");
    TapOn("Close");
    Advance(0.5F);
    EXPECT_FALSE(SettingsController::IsShowing()) << "slid out";
    EXPECT_EQ(hub_->SettingsTab()->TimesShown(), 1);
}

// A message over the level: nothing under it is numbered, its one button is, and its answer closes it.
TEST_F(TopBarInTheGameTest, NothingUnderADialogIsNumberedAndItsAnswerClosesIt) {
    bool answered = false;
    hub_->ShowMessageTab("UI/purchase_failed", "UI/purchase_failed_store_not_initialized", [&answered] { answered = true; });
    Frames(1);
    const std::string lines = Lines();
    EXPECT_THAT(lines, HasSubstr("[-] Settings"));
    EXPECT_THAT(lines, HasSubstr("Purchase failed\nThe store is not ready yet. Please try again later.\n[1] OK\n"));
    EXPECT_THAT(lines, Not(HasSubstr("[2]")));
    TapOn("OK");
    EXPECT_TRUE(answered);
    EXPECT_EQ(hub_->gameObject()->GetComponentInChildren<YesNoTab>(true), nullptr);
    EXPECT_THAT(Lines(), HasSubstr("[1] Settings"));
}

}  // namespace
