// The top bar's XP level opens the XP reward road in the booted game, over the first level: its items with their levels and rewards,
// the bar's label, a swipe that scrolls it, and Close or the back key that close it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "BootedGameFixture.h"
#include "Data/Economy/SoftCurrencyManager.h"
#include "Data/Player/UserData.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Interaction.h"
#include "PointerDriver.h"
#include "Progression/VizurXPTopBarWidget.h"
#include "Progression/XPLevelUpScreen.h"
#include "Progression/XPRewardRoad.h"
#include "Progression/XPRewardRoadNodes.h"
#include "ScreenListing.h"
#include "UI/TopBar.h"
#include "UI/UIController.h"
#include "Utilities/Strings.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class XPRewardRoadInTheGameTest : public apptest::BootedGameTest {
protected:
    void SetUp() override {
        // The top bar, and with it the XP level, comes with the level.
        ASSERT_NE(RunUntilALevelPlays(), nullptr);
        PointerDriver::EnsureEventSystem();
        ASSERT_NE(XPWidgetButton(), nullptr) << "the XP level is not pressable:\n" << Lines();
        hub_ = UIController::Instance();
    }

    static ui::Button* XPWidgetButton() {
        const ScreenListing listing = ScreenListing::OfCurrentScreens();
        for (int number = 1; ui::Button* button = listing.ButtonNumbered(number); ++number) {
            if (button->gameObject()->GetComponentInParent<VizurXPTopBarWidget>() != nullptr) {
                return button;
            }
        }
        return nullptr;
    }

    void Press(ui::Button* button) {
        ASSERT_NE(button, nullptr) << Lines();
        pointer_.Tap(ui::ScreenCenterOf(*button->gameObject()));
        Settle(3);
    }

    void Settle(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            pointer_.BeforeFrame();
            Frames(1);
        }
    }

    void Swipe(const char* direction) {
        ASSERT_TRUE(pointer_.Swipe(direction));
        Settle(PointerDriver::kSwipeFrames + 30);
    }

    static std::string Lines() { return ScreenListing::OfCurrentScreens().Lines(); }

    UIController* hub_ = nullptr;
};

TEST_F(XPRewardRoadInTheGameTest, TheXPLevelOpensTheRoadWithItsLevelsAndBarAndASwipeScrollsIt) {
    Press(XPWidgetButton());
    Settle(2);
    const std::string road = Lines();
    EXPECT_THAT(road, HasSubstr("XP Rewards"));
    EXPECT_THAT(road, HasSubstr("Earn XP by playing levels")) << "the instructions first";
    const std::string thin(Strings::ThinSpace);
    EXPECT_THAT(road, HasSubstr("0" + thin + "/" + thin)) << "the bar's label";
    EXPECT_THAT(road, HasSubstr("] 2\n")) << "the item of level 2, pressable:\n" << road;
    EXPECT_THAT(road, Not(HasSubstr("[-] Close"))) << "a tap on Close reaches it";

    Swipe("left");
    const std::string scrolled = Lines();
    EXPECT_NE(scrolled, road) << "the swipe moved the road";
    EXPECT_THAT(scrolled, Not(HasSubstr("Earn XP by playing levels"))) << scrolled;
    EXPECT_THAT(scrolled, HasSubstr(" x")) << "the reward of the level in the middle";

    Press(ScreenListing::OfCurrentScreens().ButtonLabelled("Close"));
    EXPECT_THAT(Lines(), Not(HasSubstr("XP Rewards")));
}

TEST_F(XPRewardRoadInTheGameTest, TheBackKeyClosesTheRoad) {
    Press(XPWidgetButton());
    ASSERT_THAT(Lines(), HasSubstr("XP Rewards"));
    pointer_.Back();
    Settle(3);
    EXPECT_THAT(Lines(), Not(HasSubstr("XP Rewards")));
}

// A balance past the next level: the tap on the glowing bar plays the level-up over the road, then the road
// comes back, and its close shows the rewards.
TEST_F(XPRewardRoadInTheGameTest, AReachedLevelPlaysTheLevelUpScreenOverTheRoad) {
    UserData::Instance().SoftCurrency->Get("xp")->Balance = 100000;
    hub_->UpdateCurrencies();
    Settle(120);
    Press(XPWidgetButton());
    XPRewardRoad* road = hub_->Kept<XPRewardRoad>(kVizurXPRewardRoad);
    ASSERT_NE(road, nullptr);
    ASSERT_NE(road->LevelUpScreen(), nullptr) << Lines();
    EXPECT_THAT(Lines(), HasSubstr("Level up!"));
    Settle(120);
    EXPECT_EQ(road->LevelUpScreen(), nullptr);
    EXPECT_THAT(Lines(), HasSubstr("XP Rewards")) << "the road again";
}

}  // namespace
