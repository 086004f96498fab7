#include "UI/ErrorScreensTab.h"

#include <gtest/gtest.h>

#include <string>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/UI/Button.h"
#include "PlayFab/FacebookAccountsFixture.h"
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
    static ErrorScreensTab* Shown() {
        ErrorScreensTab* tab = ErrorScreensTab::Load();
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

}  // namespace
