// The settings screen's account and service controls in the booted game, tapped through the pointer: a
// sign-out that asks first, the notification circles of new avatars and unread support messages, the support
// desk's FAQ and news, the friends panel, and a name changed while the profile is open.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "BootedGameFixture.h"
#include "TapFixture.h"
#include "Data/Economy/Resource.h"
#include "Data/Player/UserData.h"
#include "Platform/SignIn/PlatformSignIn.h"
#include "Platform/Support/SupportDesk.h"
#include "PlayFab/LoginManager.h"
#include "PlayFab/PlayFabManager.h"
#include "ScreenListing.h"
#include "UI/NotificationCircle.h"
#include "UI/SettingsController.h"
#include "UI/TopBar.h"
#include "UI/UIController.h"
#include "UI/UnbuiltScreens.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class SettingsAccountInTheGameTest : public apptest::BootedGameTest {
protected:
    void TapOn(const std::string& label) {
        ASSERT_TRUE(apptest::TapTheButtonLabelled(*this, pointer_, label)) << label << " is not pressable:\n" << Lines();
    }

    static std::string Lines() { return ScreenListing::OfCurrentScreens().Lines(); }

    // Half-second steps (at most 30 s) until the screens show `text`.
    bool RunUntilShown(const std::string& text) {
        for (int step = 0; step < 60 && !ScreenListing::OfCurrentScreens().Shows(text); ++step) {
            Advance(0.5F);
        }
        return ScreenListing::OfCurrentScreens().Shows(text);
    }

    static bool FacebookLinked() {
        const LoginManager* facebook = PlayFabManager::Instance().GetLoginManager(LoginService::Facebook);
        return facebook != nullptr && facebook->IsLoggedInAndConnected();
    }

    static int TopBarBadge() { return UIController::Instance()->TopBar->m_SettingsNotification->CurrentValue(); }
};

// Linked from the profile, Facebook is signed out of only once the player says yes to the question; Cancel
// leaves the link as it was.
TEST_F(SettingsAccountInTheGameTest, SigningOutOfFacebookAsksFirstAndOnlyYesSignsOut) {
    sdk::signin::PlatformSignInTesting::SetAccount(sdk::signin::Platform::Facebook, "fb-ada");
    ASSERT_TRUE(RunUntilTheMainMenu());
    TapOn("Settings");
    TapOn("Profile");
    TapOn("Sign in with Facebook");
    ASSERT_TRUE(RunUntilShown("Sign out of Facebook")) << Lines();
    ASSERT_TRUE(FacebookLinked());
    TapOn("Sign out of Facebook");
    EXPECT_THAT(Lines(), HasSubstr("Sign out of this account on this device?\n"));
    EXPECT_THAT(Lines(), HasSubstr("(facebook)")) << "the service's icon on the question";
    TapOn("Cancel");
    EXPECT_THAT(Lines(), Not(HasSubstr("Sign out of this account")));
    EXPECT_TRUE(FacebookLinked());
    TapOn("Sign out of Facebook");
    TapOn("Sign out");
    ASSERT_TRUE(RunUntilShown("Sign in with Facebook")) << Lines();
    EXPECT_FALSE(FacebookLinked());
    EXPECT_THAT(Lines(), Not(HasSubstr("Sign out of this account")));
}

// A granted avatar lights the profile button's and the avatar chooser's circles; opening the chooser puts
// them and the top bar's badge out.
TEST_F(SettingsAccountInTheGameTest, ANewAvatarIsCountedOnTheProfileUntilTheChooserOpens) {
    ASSERT_TRUE(RunUntilTheMainMenu());
    Resource::Make(ResType::CatalogItem, 1, "avatar_conductor")->Grant("test", "test", false);
    TapOn("Settings");
    EXPECT_GT(TopBarBadge(), 0);
    TapOn("Profile 1");
    TapOn("Change avatar 1");
    TapOn("Back");
    EXPECT_THAT(Lines(), HasSubstr("] Change avatar\n"));
    TapOn("Back");
    EXPECT_THAT(Lines(), HasSubstr("] Profile\n"));
    EXPECT_EQ(TopBarBadge(), 0);
}

// The support desk's unread messages, asked for as the screen opens, show on the support button; Support and
// News open the desk's FAQ list and its news section.
TEST_F(SettingsAccountInTheGameTest, UnreadSupportMessagesShowOnSupportAndTheDeskOpensFromTheList) {
    ASSERT_TRUE(RunUntilTheMainMenu());
    sdk::support::SupportDeskTesting::SetUnreadCount("2");
    TapOn("Settings");
    EXPECT_EQ(TopBarBadge(), 2);
    TapOn("Support 2");
    TapOn("News");
    const auto& opened = sdk::support::SupportDeskTesting::Record().opened;
    ASSERT_GE(opened.size(), 2U);
    EXPECT_EQ(opened[opened.size() - 2], "faqs");
    EXPECT_EQ(opened.back(), "section:5");
}

// The friends panel slides in over the list with its back button; its rows are asked for, and the back key
// takes the panel away before the screen.
TEST_F(SettingsAccountInTheGameTest, TheFriendsPanelOpensAsksForItsRowsAndTheBackKeyClosesIt) {
    ASSERT_TRUE(RunUntilTheMainMenu());
    TapOn("Settings");
    TapOn("Friends");
    const auto& asked = UnbuiltScreens::Asked();
    EXPECT_NE(std::find(asked.begin(), asked.end(), "friends list: Refresh()"), asked.end());
    EXPECT_EQ(ScreenListing::OfCurrentScreens().ButtonLabelled("Preferences"), nullptr) << "the panel covers the list";
    UIController::Instance()->SettingsTab()->OnEscapePressed();
    Advance(0.5F);
    TapOn("Preferences");
}

// A name set while the profile is open (as another screen of the game would set it) shows in its field at once.
TEST_F(SettingsAccountInTheGameTest, ANameChangedWhileTheProfileIsOpenShowsInItsField) {
    ASSERT_TRUE(RunUntilTheMainMenu());
    TapOn("Settings");
    TapOn("Profile");
    UserData::Instance().SetDisplayNameAndSubmit("Grace", {});
    Advance(0.5F);
    EXPECT_THAT(Lines(), HasSubstr("] Grace\n"));
}

}  // namespace
