#include "PlayFab/GoogleLoginManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "Platform/Backend/PlayFabClient.h"
#include "Platform/SignIn/PlatformSignIn.h"
#include "PlayFab/FacebookAccountsFixture.h"

namespace {

using sdk::signin::MissingCode;
using sdk::signin::Platform;
using sdk::signin::PlatformSignIn;
using sdk::signin::PlatformSignInTesting;

constexpr char kNoServerAuthCode[] = "Successful authentication with Google. Auth But no ServerAuthCode";

// Play Games over the embedded backend, with this device's account signed in; the device's Google account is
// "g-1" once given.
class GoogleLoginManagerTest : public FacebookAccountsTest {
protected:
    static void GiveGoogleAccount() { PlatformSignInTesting::SetAccount(Platform::Google, "g-1"); }
    // What a backend call of the manager ended with: nothing yet, done, or the backend error's name.
    struct Outcome {
        bool done = false;
        std::string error;
    };
    Outcome Link(bool force) {
        Outcome outcome;
        google_.LinkServiceToPlayFabAccount(
            force, [&] { outcome.done = true; },
            [&](const sdk::playfab::PlayFabError& error) { outcome.error = error.Error; });
        Settle();
        return outcome;
    }
    Outcome Login() {
        Outcome outcome;
        google_.LoginToPlayFabWithService([&](const sdk::playfab::LoginResult&) { outcome.done = true; },
                                          [&](const sdk::playfab::PlayFabError& error) { outcome.error = error.Error; });
        Settle();
        return outcome;
    }
    void SignInToPlayGames() {
        GiveGoogleAccount();
        PlatformSignIn::SignIn(Platform::Google, nullptr, nullptr);
        Settle();
    }

    GoogleLoginManager google_;
};

struct QuickCase {
    bool account;     // the device holds a Google account
    int missingCodes;  // server auth codes Play Games gives none of, from the first
    int retries;       // the quick connect's log lines of a missing code
    bool codeAtEnd;    // the last silent sign-in came with a code
};

// A missing code is asked for again, then the silent sign-in runs again, while `ConnectAttempts` (2) is not
// negative: three retries at most. Each round takes two codes, the sign-in's and the request's.
TEST_F(GoogleLoginManagerTest, TheQuickConnectReportsFailedAtOnceAndRetriesAMissingCodeWhileAttemptsLast) {
    // The device's account, once given, stays: the case without one comes first.
    const QuickCase cases[] = {
        {false, 0, 0, false}, {true, 0, 0, true}, {true, 1, 1, true},
        {true, 3, 2, true},   {true, 5, 3, true}, {true, 7, 3, false},
    };
    for (const auto& c : cases) {
        PlatformSignIn::SignOut(Platform::Google);
        if (c.account) {
            PlatformSignInTesting::SetAccount(Platform::Google, "g-1");
        }
        PlatformSignInTesting::ServerAuthCodes().FailNext(c.missingCodes, MissingCode{});
        host_.ClearLogs();
        GoogleLoginManager google;
        int failed = 0;
        google.ConnectDeviceToPlatformQuick([] { ADD_FAILURE() << "Play Games never reports success"; },
                                            [&] { ++failed; });
        EXPECT_EQ(failed, 1) << "at once, before Play Games answers";
        EXPECT_FALSE(google.IsLoggedIn());
        Settle();
        EXPECT_EQ(failed, 1) << "the retries report to nobody; missing " << c.missingCodes;
        EXPECT_EQ(LinesContaining(kNoServerAuthCode), c.retries) << c.missingCodes;
        EXPECT_EQ(google.ConnectAttempts, 2 - c.retries) << c.missingCodes;
        EXPECT_EQ(!google.GetCurrentServiceID().empty(), c.codeAtEnd) << c.missingCodes;
        EXPECT_EQ(google.IsLoggedIn(), c.account) << c.missingCodes;
    }
}

TEST_F(GoogleLoginManagerTest, LinkAndSignInEachRedeemAFreshCodeAndTheAccountInfoShowsTheGoogleId) {
    SignInToPlayGames();
    const std::string signInCode = google_.GetCurrentServiceID();
    int finished = 0;
    google_.ConnectDeviceToPlatform([&](bool success, bool) { finished += success ? 1 : 100; });
    Settle();
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(google_.ConnectedToPlayfab());
    EXPECT_NE(google_.GetCurrentServiceID(), signInCode) << "the link asked for another code";
    EXPECT_EQ(google_.ServiceUserId(), "g-1") << "the Google id, never the code";
    EXPECT_TRUE(google_.IsLoggedInAndConnected());

    google_.Logout();
    SignInToPlayGames();
    EXPECT_FALSE(google_.ConnectedToPlayfab());
    const Outcome login = Login();
    EXPECT_TRUE(login.done) << login.error;
    EXPECT_EQ(PlayerId(), devicePlayer_);
    EXPECT_TRUE(google_.ConnectedToPlayfab());
}

// The backend redeems a code once: one that was used, or none at all, is refused.
TEST_F(GoogleLoginManagerTest, TheBackendRefusesAMissingOrRedeemedCode) {
    SignInToPlayGames();
    const std::string used = google_.GetCurrentServiceID();
    std::string error;
    sdk::playfab::PlayFabClient::LinkGoogleAccount(used, false, nullptr, nullptr);
    sdk::playfab::PlayFabClient::LinkGoogleAccount(used, false, [&] { error = "linked twice"; },
                                                   [&](const sdk::playfab::PlayFabError& e) { error = e.Error; });
    Settle();
    EXPECT_EQ(error, "GoogleOAuthError");

    PlatformSignInTesting::ServerAuthCodes().FailNext(1, MissingCode{});
    const Outcome link = Link(false);
    EXPECT_FALSE(link.done);
    EXPECT_EQ(link.error, "GoogleOAuthError");
    PlatformSignInTesting::ServerAuthCodes().FailNext(1, MissingCode{});
    EXPECT_EQ(Login().error, "GoogleOAuthError");
    EXPECT_FALSE(google_.ConnectedToPlayfab());
}

TEST_F(GoogleLoginManagerTest, AnIdentityHeldByAnotherAccountIsRefusedUnlessTheLinkIsForced) {
    const auto other = Backend().LoginWithDevice("other-device");
    ASSERT_FALSE(Backend().LinkIdentity(other.SessionTicket, "google", "g-1", false).has_value());
    SignInToPlayGames();
    EXPECT_EQ(Link(false).error, "LinkedAccountAlreadyClaimed");
    EXPECT_FALSE(google_.ConnectedToPlayfab());
    EXPECT_TRUE(Link(true).done);
    const auto holder = Backend().LoginWithIdentity("google", "g-1");
    EXPECT_EQ(std::get<sdk::playfab::LoginResult>(holder).PlayFabId, devicePlayer_);
}

TEST_F(GoogleLoginManagerTest, ThePlayGamesServicesLinkTakesTheCodeItIsGiven) {
    SignInToPlayGames();
    std::optional<bool> linked;
    google_.LinkServiceToNewGoogleAccount(
        false, [&] { linked = true; }, [&](const sdk::playfab::PlayFabError&) { linked = false; }, "not a code");
    Settle();
    EXPECT_EQ(linked, false);
    EXPECT_FALSE(google_.ConnectedToPlayfab());
    PlatformSignIn::RequestServerAuthCode([&](const std::string& code) {
        google_.LinkServiceToNewGoogleAccount(
            false, [&] { linked = true; }, [&](const sdk::playfab::PlayFabError&) { linked = false; }, code);
    });
    Settle();
    EXPECT_EQ(linked, true);
    EXPECT_TRUE(google_.ConnectedToPlayfab());
}

TEST_F(GoogleLoginManagerTest, SigningOutUnlinksOrShowsError1013) {
    GiveGoogleAccount();
    google_.ConnectDeviceToPlatform(nullptr);
    Settle();
    ASSERT_TRUE(google_.IsLoggedInAndConnected());
    bool done = false;
    google_.Logout(true, [&] { done = true; });
    Settle();
    EXPECT_TRUE(done);
    EXPECT_FALSE(google_.IsLoggedIn());
    EXPECT_FALSE(google_.ConnectedToPlayfab());
    EXPECT_EQ(google_.ServiceUserId(), "");
    EXPECT_EQ(google_.LastErrorCode(), "");

    SignInToPlayGames();
    done = false;
    google_.Logout(true, [&] { done = true; });
    Settle();
    EXPECT_FALSE(done) << "nothing was linked: the unlink fails";
    EXPECT_EQ(google_.LastErrorCode(), "1013");
    EXPECT_EQ(LinesContaining("error when unlinking the google account"), 1);
    EXPECT_TRUE(google_.IsLoggedIn()) << "still signed in to Play Games";

    google_.Logout(false, [&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_FALSE(google_.IsLoggedIn());
    EXPECT_EQ(LinesContaining("You have been signed out of PlayGamesPlatformed."), 1);
}

}  // namespace
