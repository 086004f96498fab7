/*
 * Drives the Facebook login manager against a simulated platform sign-in and the embedded backend:
 * token refresh before backend calls, requested permissions, analytics events, the delayed login
 * check and the error screen. Most tests are tables whose rows run in order on one fixture, so the
 * platform's sign-in and token carry over from row to row, and a row that spoils them must restore
 * them or sign in again. Answers arrive as simulated time advances, so each action is followed by
 * a settling period before its result is read.
 */
#include "PlayFab/FacebookLoginManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Data/Config/TitleDataManager.h"
#include "Meta/FriendsConfig.h"
#include "Platform/Analytics/Analytics.h"
#include "Platform/Engine/Application.h"
#include "Platform/SignIn/PlatformSignIn.h"
#include "PlayFab/FacebookAccountsFixture.h"

namespace {

using sdk::signin::Platform;
using sdk::signin::PlatformSignIn;
using sdk::signin::PlatformSignInTesting;

class FacebookLoginManagerTest : public FacebookAccountsTest {
protected:
    void SignInToFacebook() {
        // No callbacks are needed: Settle advances 100 steps of 0.1 s, ten simulated seconds, in
        // which the sign-in completes.
        PlatformSignIn::SignIn(Platform::Facebook, nullptr, nullptr);
        Settle();
    }
    // The backend call of `step` ("login" or "link"): done, or the backend error's name.
    std::string Run(const std::string& step) {
        // Stays in place if neither callback fires, so silence differs from both success and a
        // backend error. The callbacks write to this local variable, so the answer has to come
        // within Settle, before the method returns.
        std::string outcome = "no answer";
        const auto onError = [&](const sdk::playfab::PlayFabError& error) { outcome = error.Error; };
        if (step == "login") {
            facebook_.LoginToPlayFabWithService([&](const sdk::playfab::LoginResult&) { outcome = "done"; }, onError);
        } else {
            facebook_.LinkServiceToPlayFabAccount(false, [&] { outcome = "done"; }, onError);
        }
        Settle();
        return outcome;
    }
};

struct TokenCase {
    const char* step;
    bool lapsed;        // the access token lapsed while the SDK holds the player
    bool refreshFails;  // and Facebook gives no fresh one
    const char* outcome;
    const char* missingLine;  // the log line of a token still missing; empty when none
};

TEST_F(FacebookLoginManagerTest, ALapsedAccessTokenIsRefreshedBeforeTheBackendCall) {
    const TokenCase cases[] = {
        {"link", false, false, "done", ""},
        {"link", true, false, "done", ""},
        {"link", true, true, "InvalidFacebookToken", "LinkServiceToPlayFabAccount no token found"},
        {"login", false, false, "done", ""},
        {"login", true, false, "done", ""},
        {"login", true, true, "InvalidFacebookToken", "LoginToPlayFabWithService no token found"},
    };
    SignInToFacebook();
    for (const auto& c : cases) {
        // The service ID is compared before and after the call to see whether the token was
        // replaced: it must stay equal when nothing lapsed, and be empty after a lapse only if the
        // refresh failed.
        const std::string before = facebook_.GetCurrentServiceID();
        if (c.lapsed) {
            PlatformSignInTesting::LapseAccessToken();
        }
        if (c.refreshFails) {
            // Fails one refresh only, so the restoring refresh at the end of the row succeeds.
            PlatformSignInTesting::AccessTokenRefreshes().FailNext(1, {false, "offline"});
        }
        host_.ClearLogs();
        EXPECT_EQ(Run(c.step), c.outcome) << c.step << " lapsed " << c.lapsed << " refresh fails " << c.refreshFails;
        const std::string after = facebook_.GetCurrentServiceID();
        if (c.lapsed) {
            EXPECT_EQ(after.empty(), c.refreshFails) << c.step;
        } else {
            EXPECT_EQ(after, before) << "a token at hand is not refreshed";
        }
        // Counts such lines from either call. Together with the next check, one line in total and
        // one with the expected text, it shows that the other call logged none.
        EXPECT_EQ(LinesContaining("no token found"), std::string(c.missingLine).empty() ? 0 : 1) << c.step;
        if (*c.missingLine != '\0') {
            EXPECT_EQ(LinesContaining(c.missingLine), 1) << c.step;
        }
        // The failed refresh left no token. The row after the failed link expects a token at hand,
        // so one is fetched before moving on.
        if (c.refreshFails) {
            PlatformSignIn::RefreshAccessToken(nullptr);
            Settle();
        }
    }
    // After all the links and logins the identity still belongs to the account that SetUp signed
    // in.
    EXPECT_EQ(HolderOfTheIdentity(), devicePlayer_);
}

struct PermissionCase {
    std::optional<bool> friendsPermission;  // none: no friends configuration
    const char* line;
};

TEST_F(FacebookLoginManagerTest, TheSignInAsksForFriendsOnlyWhenTheFriendsConfigurationSaysSo) {
    const PermissionCase cases[] = {
        {std::nullopt, "Logged in with permissions: [public_profile]"},
        {false, "Logged in with permissions: [public_profile]"},
        {true, "Logged in with permissions: [public_profile,user_friends]"},
    };
    for (const auto& c : cases) {
        std::shared_ptr<FriendsConfig> config;
        // An empty optional leaves the config null, which must give the same permissions as a
        // config that says false.
        if (c.friendsPermission) {
            config = std::make_shared<FriendsConfig>();
            config->requestFacebookFriendsPermission = *c.friendsPermission;
        }
        Manager().TitleData().SetFriendsConfig(config);
        // The flow runs once per row, so old lines have to go for the counts of 1 to hold.
        host_.ClearLogs();
        facebook_.ConnectDeviceToPlatform(nullptr);
        Settle();
        EXPECT_EQ(LinesContaining("log in with FB called "), 1);
        EXPECT_EQ(LinesContaining(c.line), 1) << c.line;
        const auto identity = PlatformSignIn::Current(Platform::Facebook);
        ASSERT_TRUE(identity);
        // ReadPermissions is asked while this row's configuration is still set, so the granted
        // list is compared with what the same configuration requests.
        EXPECT_EQ(identity->permissions, FacebookLoginManager::ReadPermissions());
    }
}

// A link from a screen is told to analytics as it starts and as it ends, the end with its outcome.
TEST_F(FacebookLoginManagerTest, ALinkFromAScreenIsFramedByItsStartAndEndEvents) {
    std::optional<bool> finished;
    facebook_.LinkFromScreen([&](bool success, bool) { finished = success; });
    Settle();
    host_.Advance(1.0f);
    ASSERT_TRUE(finished.has_value());
    std::vector<std::string> events;
    for (const auto& event : sdk::analytics::LoggedEvents()) {
        if (event.service == sdk::analytics::Service::Attribution && event.name.starts_with("account_link")) {
            // The start event carries no success parameter, so its text ends after the service, as
            // in "account_link_start facebook", while an end event reads "account_link_end
            // facebook true" or "... false".
            const auto success = event.parameters.find("success");
            events.push_back(event.name + " " + std::get<std::string>(event.parameters.at("service")) +
                             (success != event.parameters.end() ? " " + std::get<std::string>(success->second) : ""));
        }
    }
    // The expected end event is built from the outcome the callback reported, so the test checks
    // that the two agree and not that the link succeeds.
    EXPECT_EQ(events, (std::vector<std::string>{"account_link_start facebook",
                                                std::string("account_link_end facebook ") + (*finished ? "true" : "false")}));
    LoginManager::SendLoginStartEvent(LoginService::Guest);
    facebook_.SendLoginEndEvent(false, true);
    host_.Advance(1.0f);
    // The log still holds the end event of the link above, which is the one counted. A second
    // would mean that the guest's login had sent its own.
    EXPECT_EQ(std::count_if(sdk::analytics::LoggedEvents().begin(), sdk::analytics::LoggedEvents().end(),
                            [](const auto& event) { return event.name == "account_link_end"; }),
              1) << "a guest sends no end event";
}

struct CheckCase {
    bool signedIn;
    bool refreshFails;
    const char* answer;
};

TEST_F(FacebookLoginManagerTest, CheckingTheLoginWaitsASecondThenRefreshesTheSignedInPlayersToken) {
    const CheckCase cases[] = {{true, false, "success"}, {true, true, "failed"}, {false, false, "failed"}};
    for (const auto& c : cases) {
        if (c.signedIn) {
            // Signing in comes before the failure is armed, so that the failure is left for the
            // refresh made by the check. It also restores the sign-in for the second row.
            SignInToFacebook();
        } else {
            PlatformSignIn::SignOut(Platform::Facebook);
        }
        if (c.refreshFails) {
            PlatformSignInTesting::AccessTokenRefreshes().FailNext(1, {false, "offline"});
        }
        std::string answer;
        // Both callbacks append, so a double answer would show as "successsuccess" or
        // "successfailed" instead of passing as a single one.
        facebook_.CheckFacebookLogin([&] { answer += "success"; }, [&] { answer += "failed"; });
        host_.Advance(0.5f);
        EXPECT_EQ(answer, "") << "half a second in";
        Settle();
        EXPECT_EQ(answer, c.answer) << "signed in " << c.signedIn << " refresh fails " << c.refreshFails;
    }
}

// Cancelling is the player's choice and ends the flow; any other failure shows "1016", closing which restarts.
TEST_F(FacebookLoginManagerTest, AFailedSignInShows1016WhoseCloseRestartsTheGame) {
    std::optional<AuthenticationError> shown;
    const auto token = LoginManager::ErrorScreenRequested().Subscribe([&](const AuthenticationError& e) { shown = e; });
    PlatformSignInTesting::SignIns().FailNext(1, {false, "network"});
    std::optional<bool> finished;
    facebook_.ConnectDeviceToPlatform([&](bool result, bool) { finished = result; });
    Settle();
    // The handler writes to a local variable of this test, so it is removed before the assertions
    // below, which can leave the test early.
    LoginManager::ErrorScreenRequested().Unsubscribe(token);
    // An optional that was never set does not equal false, so this also fails if the callback is
    // not called.
    EXPECT_EQ(finished, false) << "the flow hears the failure";
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->code, "1016");
    EXPECT_EQ(shown->details, "network");
    ASSERT_TRUE(shown->onClose);
    // Showing the error alone must not quit the game; the request comes from running onClose.
    EXPECT_FALSE(engine::Application::quitRequested());
    shown->onClose();
    EXPECT_TRUE(engine::Application::quitRequested());
}

}  // namespace
