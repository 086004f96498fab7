/*
 * Plays out the conflict over a Facebook identity that another account already holds. SetUp
 * provokes it, so each fixture test starts with the compare screen open, presses a button or reads
 * the views, and lets the backend calls finish with Settle. The outcome is read in three places:
 * whether the hub still keeps the screen, whether the restart screen is shown, and which player
 * holds the identity or is signed in. The last test stands apart and feeds JSON straight to the
 * function that reads the other account's summary.
 */
#include "UI/CompareDevicesController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "Meta/MiniPlayerStats.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/Localization.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "PlayFab/FacebookAccountsFixture.h"
#include "PlayFab/FacebookLoginManager.h"
#include "UI/CompareDevicesScreenNodes.h"
#include "UI/ErrorScreensTab.h"
#include "UI/ErrorScreensTabNodes.h"
#include "UI/InputLogger.h"
#include "UI/UIController.h"
#include "UI/UIScreens.h"

namespace {

// The device links a Facebook identity that another account holds: the backend's answer opens the compare
// screen on the UI hub, whose buttons settle which account stays.
class CompareDevicesControllerTest : public FacebookAccountsTest {
protected:
    void SetUp() override {
        FacebookAccountsTest::SetUp();
        RegisterUIScreens();
        UIController::CreateInstance();
        Manager().SetLoginManagers({linked_});
        // The other account has to hold the identity before the connect call. Otherwise the link
        // would simply succeed and no comparison would open.
        OtherAccountHoldsTheIdentity();
        linked_->ConnectDeviceToPlatform(nullptr);
        Settle();
    }

    // Asks the hub anew on each call and gives null once the screen is closed, so a pointer taken
    // before a close must not be used after it.
    static CompareDevicesController* Screen() {
        return UIController::Instance()->Kept<CompareDevicesController>(kCompareDevicesScreen);
    }
    static bool RestartToContinueShown() {
        // The hub may not have made the tab yet, and that counts as not shown.
        const ErrorScreensTab* tab = UIController::Instance()->Kept<ErrorScreensTab>(kErrorScreensTab);
        return tab != nullptr && tab->RestartToContinueShown();
    }
    static bool AreaOpen() {
        const auto& areas = InputLogger::OpenAreas();
        return std::find(areas.begin(), areas.end(), "compare_accounts") != areas.end();
    }

    // The same object is handed to SetLoginManagers, so the cancel test can read the error code
    // the attempt left on it.
    std::shared_ptr<FacebookLoginManager> linked_ = std::make_shared<FacebookLoginManager>();
};

TEST_F(CompareDevicesControllerTest, BothAccountsShowSideBySideWithoutThePlayedLine) {
    CompareDevicesController* screen = Screen();
    ASSERT_NE(screen, nullptr) << "the comparison opens the screen";
    EXPECT_TRUE(screen->gameObject()->activeInHierarchy());
    EXPECT_EQ(screen->Service(), LoginService::Facebook);
    EXPECT_TRUE(AreaOpen());
    ASSERT_EQ(screen->m_Devices.size(), 2u);
    // Index 0 is this device and index 1 the other account. The tests below choose an account by
    // pressing the button at that index.
    const struct {
        std::string side;
        std::string title;
        std::string level;
    } sides[] = {{"this", "comparedevice_this_device", "1"}, {"other", "comparedevice_other_device", "0"}};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(sides[i].side);
        const CompareDeviceView& view = *screen->m_Devices[i];
        EXPECT_EQ(view.m_Side, sides[i].side);
        EXPECT_EQ(view.m_Title->text(), loc::Localization::GetTranslation(sides[i].title).value_or(""));
        EXPECT_FALSE(view.m_Played->gameObject()->activeSelf());
        // With the played line hidden, the date moves to a position of its own.
        EXPECT_EQ(dynamic_cast<ui::RectTransform*>(view.m_Date->transform())->anchoredPosition().y,
                  CompareDeviceView::kDateYWithoutPlayed);
        EXPECT_EQ(view.m_VizurLevel->text(), sides[i].level) << "this device's, and the backend's statistic";
        EXPECT_TRUE(view.Button->interactable());
    }
}

TEST_F(CompareDevicesControllerTest, KeepingThisDeviceDisablesEveryButtonAndEndsInTheRestartScreen) {
    CompareDevicesController* screen = Screen();
    ASSERT_NE(screen, nullptr);
    host_.Frames(1);
    ASSERT_TRUE(screen->m_Devices[0]->Button->Press());
    // These two checks come before Settle, while the move is still under way. Afterwards the
    // screen is closed and the pointer no longer usable.
    EXPECT_FALSE(screen->m_Devices[1]->Button->interactable());
    EXPECT_FALSE(screen->m_CancelButton->interactable()) << "no second choice while the move runs";
    Settle();
    EXPECT_EQ(Screen(), nullptr) << "closed once the move is done";
    EXPECT_FALSE(AreaOpen());
    EXPECT_TRUE(RestartToContinueShown());
    EXPECT_EQ(HolderOfTheIdentity(), devicePlayer_);
}

// The identity goes the other way than in the test above, yet the screen closes and the restart
// follows just the same.
TEST_F(CompareDevicesControllerTest, TakingTheOtherAccountAlsoEndsInTheRestartScreen) {
    ASSERT_NE(Screen(), nullptr);
    host_.Frames(1);
    ASSERT_TRUE(Screen()->m_Devices[1]->Button->Press());
    Settle();
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_TRUE(RestartToContinueShown());
}

TEST_F(CompareDevicesControllerTest, CancelPutsThisDevicesAccountBackAndCloses) {
    ASSERT_NE(Screen(), nullptr);
    host_.Frames(1);
    ASSERT_TRUE(Screen()->m_CancelButton->Press());
    // One frame is enough for the screen to go. Putting the account back takes backend calls, so
    // the checks on the restart and the player wait for Settle.
    host_.Frames(1);
    EXPECT_EQ(Screen(), nullptr);
    Settle();
    EXPECT_FALSE(RestartToContinueShown());
    EXPECT_EQ(PlayerId(), devicePlayer_) << "this device keeps its account";
    EXPECT_EQ(linked_->LastErrorCode(), "1007") << "the player is told to try again";
}

// Text such as "120" and a fraction such as 4.5 are not whole numbers, so coins stay at 0 and the
// level at 1. Numbers too large or too small stop at the nearest bound: 99999999999 coins become
// INT32_MAX, and 18446744073709551615, the largest unsigned 64-bit value, becomes INT64_MAX. An
// array in place of the object leaves every field at its default.
TEST(OtherAccountSummaryTest, ReadsWholeNumbersHeldToTheirRangeAndLeavesTheRestAtTheirDefaults) {
    const struct {
        const char* data;
        std::int32_t coins;
        std::int32_t vizurLevel;
        std::int64_t createdDate;
        // Stands for whether lastPlayed holds a value at all; a missing or unreadable one leaves
        // it empty rather than zero.
        bool lastPlayed;
    } cases[] = {
        {R"({"coins":120,"vizurLevel":4,"createdDate":1700000000000,"lastPlayed":5})", 120, 4, 1700000000000, true},
        {R"({"coins":"120","vizurLevel":4.5,"createdDate":null,"lastPlayed":"x"})", 0, 1, 0, false},
        {R"({"coins":99999999999,"vizurLevel":-99999999999,"createdDate":18446744073709551615})", INT32_MAX, INT32_MIN,
         INT64_MAX, false},
        {R"([1,2])", 0, 1, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        const MiniPlayerStats summary = LoginManager::OtherAccountSummary(nlohmann::json::parse(c.data));
        EXPECT_EQ(summary.coins, c.coins);
        EXPECT_EQ(summary.vizurLevel, c.vizurLevel);
        EXPECT_EQ(summary.createdDate, c.createdDate);
        EXPECT_EQ(summary.lastPlayed.has_value(), c.lastPlayed);
    }
}

}  // namespace
