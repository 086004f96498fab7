// The account screens in the booted game: a Facebook identity that another account holds, linked as the
// settings screen's sign-in button links it, opens the compare screen over the game; the player's choice,
// tapped through the pointer, moves the identity and leaves the game on the restart-to-continue screen.
#include <gtest/gtest.h>

#include <string>

#include "BootedGameFixture.h"
#include "PointerDriver.h"
#include "ScreenListing.h"
#include "Platform/Backend/LocalBackend.h"
#include "Platform/Backend/PlayFabClient.h"
#include "Platform/SignIn/PlatformSignIn.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Interaction.h"
#include "PlayFab/LoginManager.h"
#include "PlayFab/PlayFabManager.h"
#include "UI/CompareDevicesController.h"
#include "UI/CompareDevicesScreenNodes.h"
#include "UI/ErrorScreensTab.h"
#include "UI/ErrorScreensTabNodes.h"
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
    ASSERT_TRUE(apptest::RunUntilTheMenuShows(*this));
    sdk::signin::PlatformSignInTesting::SetAccount(sdk::signin::Platform::Facebook, "fb-1");
    auto& backend = sdk::playfab::PlayFabClient::Backend();
    const auto other = backend.LoginWithDevice("other-device");
    ASSERT_FALSE(backend.LinkIdentity(other.SessionTicket, "facebook", "fb-1", false).has_value());
    LoginManager* facebook = PlayFabManager::Instance().GetLoginManager(LoginService::Facebook);
    ASSERT_NE(facebook, nullptr);
    facebook->LinkFromScreen(nullptr);
    for (int frame = 0; frame < 600 && CompareScreen() == nullptr; ++frame) {
        Advance(0.05f);
    }
    CompareDevicesController* screen = CompareScreen();
    ASSERT_NE(screen, nullptr) << "the accounts are compared";
    Frames(2);
    const std::string listed = ScreenListing::OfCurrentScreens().Lines();
    EXPECT_TRUE(ScreenListing::OfCurrentScreens().Shows("This device")) << listed;
    EXPECT_TRUE(ScreenListing::OfCurrentScreens().Shows("Other account")) << listed;
    Tap(*screen->m_Devices[0]->Button);
    for (int frame = 0; frame < 600 && !RestartToContinueShown(); ++frame) {
        Advance(0.05f);
    }
    EXPECT_TRUE(RestartToContinueShown());
    EXPECT_EQ(CompareScreen(), nullptr) << "the comparison is over";
}

}  // namespace
