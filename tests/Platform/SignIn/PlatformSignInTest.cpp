/*
 * Exercises sign-in, sign-out and token handling of the static PlatformSignIn for Google and
 * Facebook, with accounts and failures scripted through PlatformSignInTesting. Answers arrive in a
 * later frame, so the helpers start a request, run one frame and return what the callbacks stored.
 * A Google sign-in leads to server auth codes and a Facebook one to an access token, and the tests
 * follow how each is issued, replaced, withheld and cleared. VerifiedUser closes the loop by
 * checking which user a code or token stands for.
 */
#include "Platform/SignIn/PlatformSignIn.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Platform/Engine/TestHost.h"
#include "Platform/SignIn/VerifiedUser.h"

namespace {

using sdk::signin::Failure;
using sdk::signin::Identity;
using sdk::signin::MissingCode;
using sdk::signin::Platform;
using sdk::signin::PlatformSignIn;
using sdk::signin::PlatformSignInTesting;

class PlatformSignInTest : public ::testing::Test, public engine::TestHost {
protected:
    struct Answer {
        std::optional<Identity> identity;
        std::optional<Failure> failure;
    };
    // The callbacks refer to the local answer, so the frame has to run before returning. The
    // silent path ignores the permissions, as its call takes none.
    Answer SignIn(Platform platform, bool silently, std::vector<std::string> permissions = {}) {
        Answer answer;
        const auto onSignedIn = [&](const Identity& identity) { answer.identity = identity; };
        const auto onFailed = [&](const Failure& failure) { answer.failure = failure; };
        if (silently) {
            PlatformSignIn::SignInSilently(platform, onSignedIn, onFailed);
        } else {
            PlatformSignIn::SignIn(platform, onSignedIn, onFailed, std::move(permissions));
        }
        Frames(1);
        return answer;
    }
    std::string RequestCode() {
        std::optional<std::string> code;
        PlatformSignIn::RequestServerAuthCode([&](const std::string& c) { code = c; });
        EXPECT_FALSE(code) << "the code comes in a later frame";
        Frames(1);
        // The fallback text tells a callback that never ran from one that ran with an empty code,
        // which the tests expect in several cases.
        return code.value_or("no answer");
    }
};

TEST_F(PlatformSignInTest, PlayGamesGivesAFreshServerAuthCodeForTheSignedInAccountOnEachRequest) {
    PlatformSignInTesting::SetAccount(Platform::Google, "g-1");
    // An account on the device is not enough: without a sign-in the request is still answered, but
    // with an empty code.
    EXPECT_EQ(RequestCode(), "") << "nobody is signed in";
    ASSERT_TRUE(SignIn(Platform::Google, true).identity);
    const std::string first = PlatformSignIn::ServerAuthCode();
    const std::string second = RequestCode();
    EXPECT_FALSE(first.empty());
    EXPECT_NE(first, second);
    // The stored code is replaced by the requested one, so ServerAuthCode returns the latest code
    // and not the one from the sign-in.
    EXPECT_EQ(PlatformSignIn::ServerAuthCode(), second);
    EXPECT_EQ(VerifiedUser(Platform::Google, second), "g-1");
    PlatformSignIn::SignOut(Platform::Google);
    EXPECT_EQ(PlatformSignIn::ServerAuthCode(), "");
}

TEST_F(PlatformSignInTest, ScriptedMissingServerAuthCodesComeInOrderFromSignInsAndRequestsAlike) {
    PlatformSignInTesting::SetAccount(Platform::Google, "g-1");
    // The sign-in takes the first missing code and the first request the second, so the second
    // request is the first to get a real one.
    PlatformSignInTesting::ServerAuthCodes().FailNext(2, MissingCode{});
    ASSERT_TRUE(SignIn(Platform::Google, false).identity) << "the sign-in succeeds without a code";
    EXPECT_EQ(PlatformSignIn::ServerAuthCode(), "");
    EXPECT_EQ(RequestCode(), "");
    EXPECT_NE(RequestCode(), "");
}

TEST_F(PlatformSignInTest, PlayGamesStartedWithoutServerAuthCodesGivesNone) {
    EXPECT_EQ(PlatformSignIn::PlayGamesConfigurationInUse(),
              (sdk::signin::PlayGamesConfiguration{{"profile"}, true, false, false}))
        << "the game's own configuration";
    PlatformSignInTesting::SetAccount(Platform::Google, "g-1");
    // Compared with the configuration above, the first flag is now off, and neither the sign-in
    // nor an explicit request yields a code.
    PlatformSignIn::InitializePlayGames({{"profile"}, false, false, true});
    ASSERT_TRUE(SignIn(Platform::Google, true).identity);
    EXPECT_EQ(PlatformSignIn::ServerAuthCode(), "");
    EXPECT_EQ(RequestCode(), "");
    // Only the first flag changes back. The request then succeeds without another sign-in, so the
    // player stays signed in across the new configuration.
    PlatformSignIn::InitializePlayGames({{"profile"}, true, false, true});
    EXPECT_NE(RequestCode(), "");
}

// The interactive sign-in without an account is the player closing the prompt; the silent one cannot prompt.
TEST_F(PlatformSignInTest, ASilentSignInWithoutAnAccountFailsWhereTheInteractiveOneIsCancelled) {
    const Answer interactive = SignIn(Platform::Google, false);
    ASSERT_TRUE(interactive.failure);
    // Both sign-ins fail for the same lack of an account; the cancelled flag is what lets a caller
    // tell a player's choice from a silent attempt that found nobody.
    EXPECT_TRUE(interactive.failure->cancelled);
    const Answer silent = SignIn(Platform::Google, true);
    ASSERT_TRUE(silent.failure);
    EXPECT_FALSE(silent.failure->cancelled);
    EXPECT_FALSE(PlatformSignIn::Current(Platform::Google));
}

TEST_F(PlatformSignInTest, FacebookGrantsTheAskedPermissionsAndAnAccessTokenThatCanLapseAndBeRefreshed) {
    PlatformSignInTesting::SetAccount(Platform::Facebook, "fb-1");
    const Answer answer = SignIn(Platform::Facebook, false, {"public_profile", "user_friends"});
    ASSERT_TRUE(answer.identity);
    EXPECT_EQ(answer.identity->permissions, (std::vector<std::string>{"public_profile", "user_friends"}));
    const std::string token = PlatformSignIn::AccessToken();
    EXPECT_EQ(VerifiedUser(Platform::Facebook, token), "fb-1");
    // Lapsing clears only the token. The player stays current, which is what allows a refresh
    // without a new sign-in.
    PlatformSignInTesting::LapseAccessToken();
    EXPECT_EQ(PlatformSignIn::AccessToken(), "");
    EXPECT_TRUE(PlatformSignIn::Current(Platform::Facebook)) << "the SDK still holds the player";

    // The first refresh takes this failure and leaves the token empty; the second finds nothing
    // scripted and succeeds, hence false and then true.
    PlatformSignInTesting::AccessTokenRefreshes().FailNext(1, {false, "offline"});
    std::vector<bool> refreshed;
    PlatformSignIn::RefreshAccessToken([&](bool ok) { refreshed.push_back(ok); });
    Frames(1);
    EXPECT_EQ(PlatformSignIn::AccessToken(), "");
    PlatformSignIn::RefreshAccessToken([&](bool ok) { refreshed.push_back(ok); });
    Frames(1);
    EXPECT_EQ(refreshed, (std::vector<bool>{false, true}));
    EXPECT_NE(PlatformSignIn::AccessToken(), "");
    EXPECT_NE(PlatformSignIn::AccessToken(), token);
    // The sign-in and the successful refresh issued one secret each; the failed refresh issued
    // none.
    EXPECT_EQ(PlatformSignInTesting::IssuedSecrets().size(), 2u);

    PlatformSignIn::SignOut(Platform::Facebook);
    // After the sign-out the callback still runs, with false, so a caller waiting for it is not
    // left hanging.
    PlatformSignIn::RefreshAccessToken([&](bool ok) { refreshed.push_back(ok); });
    Frames(1);
    EXPECT_FALSE(refreshed.back()) << "nobody to refresh for";
}

}  // namespace
