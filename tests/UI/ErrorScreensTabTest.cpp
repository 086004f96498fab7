#include "UI/ErrorScreensTab.h"

#include <gtest/gtest.h>

#include <string>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Localization/Localization.h"
#include "Platform/SignIn/PlatformSignIn.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"
#include "PlayFab/GoogleLoginManager.h"
#include "PlayFab/FacebookAccountsFixture.h"
#include "UI/ErrorScreensTabNodes.h"
#include "UI/UIController.h"
#include "UI/UIScreens.h"

namespace {

// A Facebook identity held by another account, moved to this device's: the game then waits for a restart.
class ErrorScreensTabTest : public FacebookAccountsTest {
protected:
    void SetUp() override {
        FacebookAccountsTest::SetUp();
        RegisterUIScreens();
        UIController::CreateInstance();
        OtherAccountHoldsTheIdentity();
    }
    static ErrorScreensTab* ErrorShown() {
        ErrorScreensTab* tab = UIController::Instance()->Kept<ErrorScreensTab>(kErrorScreensTab);
        return tab != nullptr && tab->AuthenticationErrorShown() ? tab : nullptr;
    }
    static ErrorScreensTab* Shown() {
        ErrorScreensTab* tab = UIController::Instance()->Kept<ErrorScreensTab>(kErrorScreensTab);
        return tab != nullptr && tab->RestartToContinueShown() ? tab : nullptr;
    }
};

TEST_F(ErrorScreensTabTest, AMovedIdentityBlocksTheGameUntilTheRestartButtonRestartsIt) {
    facebook_.ConnectDeviceToPlatform(nullptr);
    Settle();
    ASSERT_TRUE(facebook_.OtherAccountId().has_value()) << "the accounts are compared";
    EXPECT_EQ(Shown(), nullptr) << "nothing has moved yet";
    facebook_.MoveLoginToCurrentAccount();
    Settle();
    ErrorScreensTab* tab = Shown();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->RestartToContinueShowCount(), 1);
    EXPECT_EQ(tab->transform()->parent(), UIController::Instance()->transform()) << "under the UI hub";
    host_.Frames(30);
    EXPECT_NE(Shown(), nullptr) << "it cannot be dismissed";
    EXPECT_FALSE(engine::Application::quitRequested());
    ASSERT_TRUE(tab->m_RestartButton);
    EXPECT_TRUE(tab->m_RestartButton->Press());
    EXPECT_TRUE(engine::Application::quitRequested()) << "a restart here quits the application";
}

TEST_F(ErrorScreensTabTest, TakingTheOtherAccountAlsoEndsInTheRestartScreen) {
    facebook_.ConnectDeviceToPlatform(nullptr);
    Settle();
    facebook_.MoveCurrentAccountToOtherDevice();
    Settle();
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->RestartToContinueShowCount(), 1);
}

TEST_F(ErrorScreensTabTest, AFailedMoveShowsNoRestartScreen) {
    facebook_.ConnectDeviceToPlatform(nullptr);
    Settle();
    sdk::playfab::PlayFabClientTesting::Logins().FailNext(1, {"ServiceUnavailable", "down", 1123, 503});
    facebook_.MoveLoginToCurrentAccount();
    Settle();
    EXPECT_EQ(facebook_.LastErrorCode(), "1010");
    EXPECT_EQ(Shown(), nullptr);
}

struct CloseCase {
    const char* code;
    bool restarts;
};

// Closing an error screen does nothing but hide it, except after a failed Facebook sign-in, which restarts.
TEST_F(ErrorScreensTabTest, ClosingAnErrorScreenRestartsOnlyAfterAFailedFacebookSignIn) {
    const CloseCase cases[] = {{"1013", false}, {"1016", true}};
    GoogleLoginManager google;
    for (const auto& c : cases) {
        if (std::string(c.code) == "1016") {
            sdk::signin::PlatformSignInTesting::SignIns().FailNext(1, {false, "network"});
            facebook_.ConnectDeviceToPlatform(nullptr);
        } else {
            google.Logout(true);  // nothing is linked to unlink
        }
        Settle();
        ErrorScreensTab* tab = ErrorShown();
        ASSERT_NE(tab, nullptr) << c.code;
        ASSERT_TRUE(tab->m_ErrorCodeText);
        EXPECT_EQ(tab->m_ErrorCodeText->text(), c.code);
        host_.Frames(10);
        EXPECT_NE(ErrorShown(), nullptr) << "it waits for the player";
        ASSERT_TRUE(tab->m_CloseErrorButton);
        EXPECT_TRUE(tab->m_CloseErrorButton->Press());
        EXPECT_EQ(ErrorShown(), nullptr) << c.code;
        EXPECT_EQ(engine::Application::quitRequested(), c.restarts) << c.code;
    }
}

// Only the error on screen decides what its close does.
TEST_F(ErrorScreensTabTest, ANewerErrorTakesTheScreenWithItsOwnClose) {
    int closed = 0;
    ErrorScreensTab* tab = UIController::Instance()->Open<ErrorScreensTab>(kErrorScreensTab);
    ASSERT_NE(tab, nullptr);
    tab->OpenAuthenticationError({"1016", "network", [&] { closed += 100; }});
    tab->OpenAuthenticationError({"1004", "refused", [&] { ++closed; }});
    ASSERT_TRUE(tab->m_ErrorDetailsText);
    EXPECT_EQ(tab->m_ErrorDetailsText->text(), "refused");
    tab->UI__CloseAuthenticationError();
    tab->UI__CloseAuthenticationError();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(tab->AuthenticationErrorShown());
    EXPECT_FALSE(tab->gameObject()->activeSelf()) << "nothing left to show";

    tab->OpenRestartToContinueError();
    tab->OpenAuthenticationError({"1010", "not moved", nullptr});
    tab->UI__CloseAuthenticationError();
    EXPECT_TRUE(tab->RestartToContinueShown()) << "closing an error never uncovers the game";
}

// The details wait behind their button, which an error without details does not show; the header and
// description stay in the language they opened in.
TEST_F(ErrorScreensTabTest, AnErrorsDetailsOpenBehindTheirButtonWhichOnlyDetailsBring) {
    ErrorScreensTab* tab = UIController::Instance()->Open<ErrorScreensTab>(kErrorScreensTab);
    ASSERT_NE(tab, nullptr);
    const struct {
        std::string details;
        bool button;
    } cases[] = {{"", false}, {"refused: 1004", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.details);
        tab->OpenAuthenticationError({"1004", c.details, nullptr});
        EXPECT_EQ(tab->m_DetailsButton->gameObject()->activeSelf(), c.button);
        EXPECT_FALSE(tab->m_DetailsOverlay->activeSelf());
        EXPECT_EQ(tab->m_ErrorHeaderText->text(),
                  loc::Localization::GetTranslation("genericErrorScreen_authentication_header").value_or(""));
        if (c.button) {
            host_.Frames(1);
            ASSERT_TRUE(tab->m_DetailsButton->Press());
            EXPECT_TRUE(tab->m_DetailsOverlay->activeSelf());
            EXPECT_EQ(tab->m_ErrorDetailsText->text(), c.details);
            ASSERT_TRUE(tab->m_CloseDetailsButton->Press());
            EXPECT_FALSE(tab->m_DetailsOverlay->activeSelf());
        }
        EXPECT_TRUE(tab->m_IDButton->activeSelf()) << "the signed-in player's id";
        EXPECT_EQ(tab->m_IDButtonLabel->text(), "ID: " + devicePlayer_);
        tab->UI__CloseAuthenticationError();
    }
    engine::PlayerPrefs::SetString("Lumvale/RecentPlayFabID", "OTHER");
    tab->OpenAuthenticationError({"1004", "", nullptr});
    EXPECT_EQ(tab->m_IDButtonLabel->text(), "ID: " + devicePlayer_) << "the first id shown stays";
}

}  // namespace
