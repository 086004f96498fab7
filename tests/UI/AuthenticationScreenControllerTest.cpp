#include "UI/AuthenticationScreenController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Analytics/Analytics.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/SignIn/PlatformSignIn.h"
#include "Platform/UI/Button.h"
#include "PlayFab/FacebookAccountsFixture.h"
#include "PlayFab/FacebookLoginManager.h"
#include "PlayFab/PlayFabManager.h"
#include "UI/AuthenticationScreenNodes.h"
#include "UI/InputLogger.h"
#include "UI/UIController.h"
#include "UI/UIScreens.h"

namespace {

// The sign-in choice over the embedded backend, with this device's Facebook user on hand and no other manager.
class AuthenticationScreenControllerTest : public FacebookAccountsTest {
protected:
    void SetUp() override {
        FacebookAccountsTest::SetUp();
        RegisterUIScreens();
        UIController::CreateInstance();
        Manager().SetLoginManagers({facebook_manager_});
        screen_ = AuthenticationScreenController::Load();
        ASSERT_NE(screen_, nullptr);
    }

    static bool LoginAreaOpen() {
        const auto& areas = InputLogger::OpenAreas();
        return std::find(areas.begin(), areas.end(), AuthenticationScreenController::kInputArea) != areas.end();
    }

    // "account_link_start facebook", "account_link_end facebook true": the link events as analytics heard them.
    std::vector<std::string> LinkEvents() {
        host_.Advance(1.0f);
        std::vector<std::string> events;
        for (const auto& event : sdk::analytics::LoggedEvents()) {
            if (event.service != sdk::analytics::Service::Attribution || !event.name.starts_with("account_link")) {
                continue;
            }
            const auto success = event.parameters.find("success");
            events.push_back(event.name + " " + std::get<std::string>(event.parameters.at("service")) +
                             (success != event.parameters.end() ? " " + std::get<std::string>(success->second) : ""));
        }
        return events;
    }

    std::shared_ptr<FacebookLoginManager> facebook_manager_ = std::make_shared<FacebookLoginManager>();
    AuthenticationScreenController* screen_ = nullptr;
};

// The server switch skips the screen and goes on at once; without it the screen waits for the player's choice
// with Google offered and Apple not.
TEST_F(AuthenticationScreenControllerTest, TheServerSwitchSkipsTheScreenAndGoesOnAtOnce) {
    const struct {
        std::optional<bool> skip;
        bool shown;
    } cases[] = {{true, false}, {false, true}, {std::nullopt, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skip.has_value() ? (*c.skip ? "skipped" : "not skipped") : "unset");
        Manager().CurrentServerSettings().skipLoginScreen = c.skip;
        int went = 0;
        screen_->ShowScreen([&] { ++went; }, true);
        EXPECT_EQ(screen_->IsShown(), c.shown);
        EXPECT_EQ(went, c.shown ? 0 : 1);
        EXPECT_EQ(LoginAreaOpen(), c.shown);
        if (c.shown) {
            EXPECT_TRUE(screen_->m_GoogleButton->activeSelf());
            EXPECT_FALSE(screen_->m_iOSButton->activeSelf());
            screen_->UI__ContinueAsGuestButton();
        }
    }
}

// Going on as a guest is told as a start for "guest" with no end, closes the screen and its area, and goes on
// once however often the button is pressed after.
TEST_F(AuthenticationScreenControllerTest, AGuestGoesOnOnceWithAStartEventAndNoEnd) {
    int went = 0;
    screen_->ShowScreen([&] { ++went; }, false);
    host_.Frames(1);
    ASSERT_TRUE(screen_->m_GuestButton->Press());
    screen_->UI__ContinueAsGuestButton();
    EXPECT_EQ(went, 1);
    EXPECT_FALSE(screen_->IsShown());
    EXPECT_FALSE(LoginAreaOpen());
    EXPECT_EQ(LinkEvents(), (std::vector<std::string>{"account_link_start guest", "account_link_start guest"}));
}

// Facebook links this device's account to the identity, told from start to end, and goes on; a service this
// device has no manager for (Google here) leaves the screen waiting.
TEST_F(AuthenticationScreenControllerTest, AServiceLinksAndGoesOnWhileOneWithoutItsManagerDoesNothing) {
    int went = 0;
    screen_->ShowScreen([&] { ++went; }, false);
    host_.Frames(1);
    ASSERT_TRUE(screen_->m_GoogleButton->GetComponent<ui::Button>()->Press());
    EXPECT_TRUE(screen_->IsShown());
    EXPECT_EQ(screen_->m_ActiveLoginManager, nullptr);
    ASSERT_TRUE(screen_->m_FacebookButton->Press());
    Settle();
    EXPECT_EQ(went, 1);
    EXPECT_FALSE(screen_->IsShown());
    EXPECT_EQ(HolderOfTheIdentity(), devicePlayer_);
    EXPECT_EQ(LinkEvents(), (std::vector<std::string>{"account_link_start facebook", "account_link_end facebook true"}));
}

}  // namespace
