/*
 * Runs logins, silent logins, credential state questions and revocations of an AppleAuthManager
 * against a scripted device account. AppleAuthTesting sets the account, its credential state and
 * the failures to come. The manager holds its answers until its own Update, so the helpers ask,
 * update and return what arrived. The account belongs to the device and is shared between
 * managers, while pending answers belong to one manager, which is why the last test creates
 * several.
 */
#include "Platform/SignIn/AppleAuth.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/TestHost.h"
#include "Platform/SignIn/PlatformSignIn.h"
#include "Platform/SignIn/VerifiedUser.h"

namespace {

using sdk::signin::AppleAuthManager;
using sdk::signin::AppleAuthTesting;
using sdk::signin::AppleCredential;
using sdk::signin::AppleCredentialState;
using sdk::signin::AppleError;

class AppleAuthTest : public ::testing::Test, public engine::TestHost {
protected:
    void SetUp() override {
        AppleAuthTesting::SetAccount({"001.ada", "ada@example.com", "Ada Lovelace"});
    }
    // The next answer, delivered by the manager's update.
    struct Answer {
        std::optional<AppleCredential> credential;
        std::optional<AppleError> error;
    };
    // Both callbacks write to the local answer by reference, so the update has to run before this
    // returns; an answer delivered later would write to a variable that is gone. At most one of
    // the two fields is expected to be filled.
    Answer Authorise(bool interactive) {
        Answer answer;
        const auto onCredential = [&](const AppleCredential& c) { answer.credential = c; };
        const auto onError = [&](const AppleError& e) { answer.error = e; };
        interactive ? apple_.LoginWithAppleId(onCredential, onError) : apple_.QuickLogin(onCredential, onError);
        EXPECT_FALSE(answer.credential || answer.error) << "answers wait for the update";
        apple_.Update();
        return answer;
    }
    // No error callback is passed, so a failed question leaves the state empty and the caller sees
    // nullopt.
    std::optional<AppleCredentialState> StateOf(const std::string& user) {
        std::optional<AppleCredentialState> state;
        apple_.GetCredentialState(user, [&](AppleCredentialState s) { state = s; }, nullptr);
        apple_.Update();
        return state;
    }
    static std::string Text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

    AppleAuthManager apple_;
};

TEST_F(AppleAuthTest, ThisDeviceOffersSignInWithAppleOnlyWhenToldTo) {
    using sdk::signin::Platform;
    using sdk::signin::PlatformSignIn;
    EXPECT_FALSE(PlatformSignIn::IsSupported(Platform::Apple));
    EXPECT_TRUE(PlatformSignIn::IsSupported(Platform::Facebook));
    EXPECT_TRUE(PlatformSignIn::IsSupported(Platform::Google));
    sdk::signin::PlatformSignInTesting::SetSupported(Platform::Apple, true);
    EXPECT_TRUE(PlatformSignIn::IsSupported(Platform::Apple));
    // The support flag was changed for this run only; a relaunch drops it, so it can't leak into
    // what follows.
    Relaunch();
    EXPECT_FALSE(PlatformSignIn::IsSupported(Platform::Apple)) << "back to the device's default";
}

TEST_F(AppleAuthTest, OnlyTheFirstAuthorisationCarriesTheNameAndEachOneANewTokenForTheSameSubject) {
    const Answer first = Authorise(true);
    ASSERT_TRUE(first.credential);
    EXPECT_EQ(first.credential->user, "001.ada");
    EXPECT_EQ(first.credential->fullName, "Ada Lovelace");
    EXPECT_EQ(first.credential->email, "ada@example.com");
    // A silent login counts as a later authorisation too, so name and email are empty. A caller
    // that wants them has to keep them from the first answer.
    const Answer again = Authorise(false);
    ASSERT_TRUE(again.credential);
    EXPECT_TRUE(again.credential->fullName.empty());
    EXPECT_TRUE(again.credential->email.empty());
    const std::string token = Text(again.credential->identityToken);
    EXPECT_NE(token, Text(first.credential->identityToken));
    // The tokens differ between the two logins, yet the new one still verifies to the same user,
    // so the user id and not the token identifies the player.
    EXPECT_EQ(VerifiedUser(sdk::signin::Platform::Apple, token), "001.ada");
    EXPECT_EQ(token.find("001.ada"), std::string::npos) << "the subject is encoded, not spelled out";
}

TEST_F(AppleAuthTest, TheSilentAuthorisationNeedsAnEarlierOneAndAnAuthorisationThatHolds) {
    EXPECT_TRUE(Authorise(false).error) << "never authorised on this device";
    ASSERT_TRUE(Authorise(true).credential);
    // The earlier login still stands, so only the revoked state can make the next silent login
    // fail.
    AppleAuthTesting::SetCredentialState(AppleCredentialState::Revoked);
    EXPECT_TRUE(Authorise(false).error);
    // The last field set to true marks the account as authorised before this run. With the state
    // back at Authorized, the silent login succeeds without an interactive one in between.
    AppleAuthTesting::SetAccount({"001.ada", "", "", AppleCredential::Kind::AppleId, true});
    AppleAuthTesting::SetCredentialState(AppleCredentialState::Authorized);
    EXPECT_TRUE(Authorise(false).credential) << "authorised in an earlier run";
}

TEST_F(AppleAuthTest, ACancelAndAScriptedFailureReachTheErrorCallback) {
    // The failure is used up by the next authorisation, so the login after it succeeds without any
    // reset.
    AppleAuthTesting::Authorisations().FailNext(1, {AppleError::kCanceled, "The user canceled."});
    const Answer cancelled = Authorise(true);
    ASSERT_TRUE(cancelled.error);
    EXPECT_EQ(cancelled.error->code, AppleError::kCanceled);
    EXPECT_TRUE(Authorise(true).credential) << "only the scripted one failed";
}

TEST_F(AppleAuthTest, TheCredentialStateOfTheDevicesUser) {
    EXPECT_EQ(StateOf("001.ada"), AppleCredentialState::NotFound) << "never authorised";
    Authorise(true);
    EXPECT_EQ(StateOf("001.ada"), AppleCredentialState::Authorized);
    // The device knows only its own user; another id is NotFound even while the account is
    // authorised.
    EXPECT_EQ(StateOf("002.other"), AppleCredentialState::NotFound);
    AppleAuthTesting::SetCredentialState(AppleCredentialState::Transferred);
    EXPECT_EQ(StateOf("001.ada"), AppleCredentialState::Transferred);
    // State questions have their own script, separate from the one for authorisations, so this
    // failure can't be taken by a login.
    AppleAuthTesting::StateQuestions().FailNext(1, {1000, "unknown"});
    EXPECT_EQ(StateOf("001.ada"), std::nullopt);
}

TEST_F(AppleAuthTest, AWithdrawnAuthorisationCallsTheRevokedCallbackAtTheNextUpdate) {
    Authorise(true);
    int revoked = 0;
    apple_.SetCredentialsRevokedCallback([&] { ++revoked; });
    AppleAuthTesting::RevokeCredentials();
    EXPECT_EQ(revoked, 0);
    apple_.Update();
    EXPECT_EQ(revoked, 1);
    // The second update shows that the news is delivered once and not repeated while the state
    // stays revoked.
    apple_.Update();
    EXPECT_EQ(revoked, 1);
    EXPECT_EQ(StateOf("001.ada"), AppleCredentialState::Revoked);
}

// Answers and the news of a withdrawal belong to the manager that asked, so none reaches a manager made later.
TEST_F(AppleAuthTest, EachManagerDeliversOnlyItsOwnAnswers) {
    bool answered = false;
    apple_.LoginWithAppleId([&](const AppleCredential&) { answered = true; }, nullptr);
    AppleAuthManager other;
    int otherRevoked = 0;
    other.SetCredentialsRevokedCallback([&] { ++otherRevoked; });
    // Updating another manager must not deliver the login that is still pending in apple_.
    other.Update();
    EXPECT_FALSE(answered);
    apple_.Update();
    EXPECT_TRUE(answered);
    AppleAuthTesting::RevokeCredentials();
    // This manager is made after the withdrawal but before any update, so the moment of creation
    // decides who is told, not the moment of the update.
    AppleAuthManager later;
    int laterRevoked = 0;
    later.SetCredentialsRevokedCallback([&] { ++laterRevoked; });
    other.Update();
    later.Update();
    EXPECT_EQ(otherRevoked, 1);
    EXPECT_EQ(laterRevoked, 0) << "made after the withdrawal";
}

}  // namespace
