// The account screens in the booted game: a Facebook identity that another account holds, linked as the
// settings screen's sign-in button links it, opens the compare screen over the game; the player's choice,
// tapped through the pointer, moves the identity and leaves the game on the restart-to-continue screen. A
// cancelled comparison ends in the sign-in error, whose close offers the sign-in choice again; a restore that
// cannot sign in again leaves the account-lost screen, with what to quote to support.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <variant>

#include "BootedGameFixture.h"
#include "PointerDriver.h"
#include "ScreenListing.h"
#include "Platform/Backend/LocalBackend.h"
#include "Platform/Backend/PlayFabClient.h"
#include "Platform/Backend/PlayFabClientTesting.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Support/SupportDesk.h"
#include "Platform/UI/RectTransform.h"
#include "Data/Player/UserData.h"
#include "PlayFab/PlayFabProvider.h"
#include "Platform/SignIn/PlatformSignIn.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Interaction.h"
#include "PlayFab/LoginManager.h"
#include "PlayFab/PlayFabManager.h"
#include "UI/CompareDevicesController.h"
#include "UI/CompareDevicesScreenNodes.h"
#include "UI/ErrorScreensTab.h"
#include "UI/ErrorScreensTabNodes.h"
#include "UI/SomethingWentWrongTab.h"
#include "UI/AuthenticationScreenController.h"
#include "UI/AuthenticationScreenNodes.h"
#include "UI/UIController.h"

namespace {

class AccountScreensInTheGameTest : public apptest::BootedGameTest {
protected:
    static CompareDevicesController* CompareScreen() {
        UIController* hub = UIController::Instance();
        return hub != nullptr ? hub->Kept<CompareDevicesController>(kCompareDevicesScreen) : nullptr;
    }
    static bool RestartToContinueShown() {
        const ErrorScreensTab* tab = UIController::Instance()->Kept<ErrorScreensTab>(kErrorScreensTab);
        return tab != nullptr && tab->RestartToContinueShown();
    }
    static ErrorScreensTab* Errors() { return UIController::Instance()->Kept<ErrorScreensTab>(kErrorScreensTab); }
    static AuthenticationScreenController* SignInChoice() {
        return UIController::Instance()->Kept<AuthenticationScreenController>(kAuthenticationScreen);
    }
    // Until `done` holds, at most 30 s of the game's time.
    template <class Done>
    bool AdvanceUntil(Done done) {
        for (int frame = 0; frame < 600 && !done(); ++frame) {
            Advance(0.05f);
        }
        return done();
    }
    // The compare screen of this device's Facebook identity, which the other account holds.
    CompareDevicesController* CompareTheAccounts() {
        if (!apptest::RunUntilTheMenuShows(*this)) {
            return nullptr;
        }
        sdk::signin::PlatformSignInTesting::SetAccount(sdk::signin::Platform::Facebook, "fb-1");
        auto& backend = sdk::playfab::PlayFabClient::Backend();
        const auto other = backend.LoginWithDevice("other-device");
        EXPECT_FALSE(backend.LinkIdentity(other.SessionTicket, "facebook", "fb-1", false).has_value());
        LoginManager* facebook = PlayFabManager::Instance().GetLoginManager(LoginService::Facebook);
        if (facebook == nullptr) {
            return nullptr;
        }
        facebook->LinkFromScreen(nullptr);
        AdvanceUntil([] { return CompareScreen() != nullptr; });
        Frames(2);
        return CompareScreen();
    }
    // Taps the listed button of that label through the pointer.
    bool TapLabelled(std::string_view label) {
        Frames(2);
        ui::Button* button = ScreenListing::OfCurrentScreens().ButtonLabelled(label);
        if (button == nullptr) {
            return false;
        }
        Tap(*button);
        return true;
    }
    void Tap(const ui::Button& button) {
        PointerDriver::EnsureEventSystem();
        pointer_.Tap(ui::ScreenCenterOf(*button.gameObject()));
        do {
            Frames(1);
            pointer_.BeforeFrame();
        } while (!pointer_.ready());
    }
};

TEST_F(AccountScreensInTheGameTest, AnIdentityOfAnotherAccountIsComparedAndKeepingThisDeviceAsksForARestart) {
    CompareDevicesController* screen = CompareTheAccounts();
    ASSERT_NE(screen, nullptr) << "the accounts are compared";
    const std::string player = UserData::Instance().PlayFabId;
    const std::string listed = ScreenListing::OfCurrentScreens().Lines();
    EXPECT_TRUE(ScreenListing::OfCurrentScreens().Shows("This device")) << listed;
    EXPECT_TRUE(ScreenListing::OfCurrentScreens().Shows("Other account")) << listed;
    Tap(*screen->m_Devices[0]->Button);
    EXPECT_TRUE(AdvanceUntil(RestartToContinueShown));
    EXPECT_EQ(CompareScreen(), nullptr) << "the comparison is over";
    Frames(2);
    EXPECT_TRUE(ScreenListing::OfCurrentScreens().Shows("Restart the game to go on"))
        << ScreenListing::OfCurrentScreens().Lines();
    const auto holder = sdk::playfab::PlayFabClient::Backend().LoginWithIdentity("facebook", "fb-1");
    const auto* login = std::get_if<sdk::playfab::LoginResult>(&holder);
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->PlayFabId, player) << "the tapped panel's account, this device's, keeps the identity";
}

// The player cancels the comparison: the device's account is put back and the sign-in error says so with its
// code, drawn to fit the screen; its close offers the sign-in choice, where going on as a guest ends it.
TEST_F(AccountScreensInTheGameTest, ACancelledComparisonOffersTheSignInChoiceAgainOnceItsErrorCloses) {
    CompareDevicesController* screen = CompareTheAccounts();
    ASSERT_NE(screen, nullptr);
    Tap(*screen->m_CancelButton);
    ASSERT_TRUE(AdvanceUntil([] { return Errors() != nullptr && Errors()->GenericErrorShown(); }));
    Frames(2);
    const std::string listed = ScreenListing::OfCurrentScreens().Lines();
    EXPECT_TRUE(ScreenListing::OfCurrentScreens().Shows("1007")) << listed;
    EXPECT_TRUE(ScreenListing::OfCurrentScreens().Shows("Sign-in problem")) << listed;
    const ui::RectTransform& panel = *Errors()->m_SomethingWentWrongTab->rectTransform;
    const std::array<engine::Vector3, 4> corners = panel.GetWorldCorners();
    EXPECT_GE(corners[0].x, 0.0f);
    EXPECT_GE(corners[0].y, 0.0f);
    EXPECT_LE(corners[2].x, static_cast<float>(engine::Screen::width()));
    EXPECT_LE(corners[2].y, static_cast<float>(engine::Screen::height()));
    EXPECT_EQ(SignInChoice(), nullptr) << "not before the error closes";

    ASSERT_TRUE(TapLabelled("Close")) << listed;
    ASSERT_TRUE(AdvanceUntil([] { return SignInChoice() != nullptr && SignInChoice()->IsShown(); }));
    EXPECT_FALSE(Errors()->GenericErrorShown());
    EXPECT_TRUE(TapLabelled("Continue as guest")) << ScreenListing::OfCurrentScreens().Lines();
    Frames(2);
    EXPECT_FALSE(SignInChoice()->IsShown());
    EXPECT_FALSE(ScreenListing::OfCurrentScreens().Shows("Continue as guest"));
}

// The restore after a cancelled comparison cannot sign the device in again: the account-lost screen shows the
// code, the device's id and the player's id for support, takes no tap beside it, and opens the conversation.
TEST_F(AccountScreensInTheGameTest, ARestoreThatCannotSignInAgainShowsTheAccountLostScreen) {
    CompareDevicesController* screen = CompareTheAccounts();
    ASSERT_NE(screen, nullptr);
    const std::string player = UserData::Instance().PlayFabId;
    sdk::playfab::PlayFabClientTesting::Logins().FailNext(1, {"ServiceUnavailable", "down", 1123, 503});
    Tap(*screen->m_CancelButton);
    ASSERT_TRUE(AdvanceUntil([] { return Errors() != nullptr && Errors()->AccountLostShown(); }));
    Frames(2);
    const ScreenListing listing = ScreenListing::OfCurrentScreens();
    EXPECT_TRUE(listing.Shows("1009.c")) << listing.Lines();
    EXPECT_TRUE(listing.Shows(PlayFabProvider::DeviceID())) << listing.Lines();
    EXPECT_TRUE(listing.Shows(player)) << listing.Lines();
    EXPECT_FALSE(Errors()->GenericErrorShown()) << "no sign-in error to close";
    const std::size_t before = sdk::support::SupportDeskTesting::Record().opened.size();
    ASSERT_TRUE(TapLabelled("Support")) << listing.Lines();
    EXPECT_EQ(sdk::support::SupportDeskTesting::Record().opened.size(), before + 1);
    Tap(*Errors()->InputBlockerButton);
    Frames(30);
    EXPECT_TRUE(Errors()->AccountLostShown()) << "it has no way out";
}

}  // namespace
