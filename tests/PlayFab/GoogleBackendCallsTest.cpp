/*
 * Checks how the backend client links and signs in with Google server auth codes, running the same
 * tests over each transport. The helpers reduce every call to a word, "done" or the backend
 * error's name, so a test reads as a sequence of calls and answers. Codes come from the simulated
 * Play Games sign-in made in SetUp, and a code works once, so each call meant to succeed needs a
 * fresh one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>

#include "Platform/Backend/PlayFabClient.h"
#include "Platform/SignIn/PlatformSignIn.h"
#include "PlayFab/BackendFixture.h"

namespace {

using sdk::playfab::PlayFabClient;
using sdk::signin::Platform;
using sdk::signin::PlatformSignIn;

// The backend's Google calls, in process and over the REST form: the device's player signed in, Play Games
// signed in as "g-1".
class GoogleBackendCallsTest : public BackendTest, public ::testing::WithParamInterface<Transport> {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        // The transport is chosen before signing in, so the session is opened over the same
        // transport that the test's calls use.
        UseTransport(GetParam());
        SignIn();
        sdk::signin::PlatformSignInTesting::SetAccount(Platform::Google, "g-1");
        PlatformSignIn::SignIn(Platform::Google, nullptr, nullptr);
        host_.Frames(1);
    }
    std::string Link(const std::string& code, bool servicesForm = false) {
        return Answer([&](auto done, auto failed) {
            if (servicesForm) {
                PlayFabClient::LinkGooglePlayGamesServicesAccount(code, false, done, failed);
            } else {
                PlayFabClient::LinkGoogleAccount(code, false, done, failed);
            }
        });
    }
    std::string Login(const std::string& code) {
        return Answer([&](auto done, auto failed) {
            // The login's success callback receives a result while done takes no argument, so a
            // small lambda drops it.
            PlayFabClient::LoginWithGoogleAccount(code, [done](const sdk::playfab::LoginResult&) { done(); }, failed);
        });
    }
    std::string FreshCode() {
        PlatformSignIn::RequestServerAuthCode(nullptr);
        // The code is read one frame after the request, which gives the new one time to arrive.
        host_.Frames(1);
        return PlatformSignIn::ServerAuthCode();
    }
    // Signs the holder in at the store, which ends the client's session: only at the end of a test.
    std::string HolderOfG1() {
        const auto answer = Backend().LoginWithIdentity("google", "g-1");
        const auto* login = std::get_if<sdk::playfab::LoginResult>(&answer);
        return login ? login->PlayFabId : std::string();
    }
};

TEST_P(GoogleBackendCallsTest, ACodeLinksAndSignsInOnceAndTheAccountKeepsTheGoogleId) {
    const std::string player = PlayerId();
    // This attempt has its own code, and the link below asks for another instead of reusing it.
    EXPECT_EQ(Login(FreshCode()), "AccountNotFound") << "nothing is linked yet";
    const std::string code = FreshCode();
    EXPECT_EQ(Link(code), "done");
    // The link above used up the code, so both a second link and a login with it are refused,
    // although the account is now linked.
    EXPECT_EQ(Link(code), "GoogleOAuthError") << "a redeemed code";
    EXPECT_EQ(Login(code), "GoogleOAuthError");
    EXPECT_EQ(Login(FreshCode()), "done");
    EXPECT_EQ(PlayerId(), player);
    // The identity is already linked to this same player, and linking it again through the other
    // form still succeeds.
    EXPECT_EQ(Link(FreshCode(), true), "done") << "the Play Games Services form";
    EXPECT_EQ(HolderOfG1(), player);
}

TEST_P(GoogleBackendCallsTest, AnythingThatIsNoCodeIsRefused) {
    for (const char* code : {"", "not a code", "4/Zy0x"}) {
        EXPECT_EQ(Link(code), "GoogleOAuthError") << code;
        EXPECT_EQ(Login(code), "GoogleOAuthError") << code;
    }
    // An empty string means that no account holds "g-1", so none of the refused links took effect.
    EXPECT_EQ(HolderOfG1(), "");
}

// Two tests over two transports make four runs, named by TransportName.
INSTANTIATE_TEST_SUITE_P(Transports, GoogleBackendCallsTest, ::testing::Values(Transport::InProcess, Transport::Loopback),
                         TransportName);

}  // namespace
