/*
 * Drives the Apple login manager against a scripted Apple account, the key chain and the embedded
 * backend. SetUp signs a device player in without linking it, so a test can link, quick-connect,
 * sign out or restart from a known state. Results arrive through callbacks while game time passes:
 * a test starts a call, lets Settle run the clock and then compares. The key chain outlives
 * Restart but the device's Apple support does not, so a test that restarts has to offer the
 * account again before Apple can be used.
 */
#include "PlayFab/AppleLoginManager.h"

#include <gtest/gtest.h>

#include <optional>

#include <memory>
#include <string>

#include "Data/Player/UserData.h"
#include "GameSetup/ServicesHandler.h"
#include "Platform/Analytics/Analytics.h"
#include "Platform/Backend/ProfileService.h"
#include "Platform/SignIn/AppleAuth.h"
#include "Platform/SignIn/PlatformSignIn.h"
#include "PlayFab/KeyChain.h"
#include "PlayFab/SignInFixture.h"

namespace {

using sdk::signin::AppleAuthTesting;
using sdk::signin::AppleCredentialState;
using sdk::signin::AppleError;
using sdk::signin::Platform;
using sdk::signin::PlatformSignInTesting;

// The device's account, the key chain rows and the backend lookup must all agree on this one
// subject.
constexpr char kAppleUser[] = "001.ada";

// Sign in with Apple on a device that offers it, over the embedded backend.
class AppleLoginManagerTest : public SignInTest {
protected:
    // The order matters: the device offers Apple before the manager is made, and the player id can
    // be read only after the login has drained. Nothing is linked at this point.
    void SetUp() override {
        SignInTest::SetUp();
        ServicesHandler::CreateInstance();
        sdk::analytics::Initialize();
        DeviceOffersApple(false);
        UseApple();
        LoginAndDrain();
        devicePlayer_ = PlayerId();
    }

    // The device after a start of the app: its Apple ID, authorised in an earlier run or not.
    static void DeviceOffersApple(bool authorisedBefore) {
        PlatformSignInTesting::SetSupported(Platform::Apple, true);
        AppleAuthTesting::SetAccount({kAppleUser, "ada@example.com", "Ada Lovelace",
                                      sdk::signin::AppleCredential::Kind::AppleId, authorisedBefore});
    }
    // Replaces the manager as a new start of the app would. The new one begins signed out, and
    // anything a test wants from the old one, such as its token, must be read before this call.
    void UseApple() {
        apple_ = std::make_shared<AppleLoginManager>();
        Manager().SetLoginManagers({apple_});
    }
    // 60 steps of 0.1 add up to about 6 seconds of game time, which has to cover the authorisation
    // and the backend requests that follow it.
    void Settle() {
        for (int step = 0; step < 60; ++step) {
            host_.Advance(0.1f);
        }
    }
    void Link() {
        bool finished = false;
        // Stays false both when the callback reports a failure and when it never runs, so the
        // assertion below catches either.
        apple_->ConnectDeviceToPlatform([&](bool success, bool) { finished = success; });
        Settle();
        // A failed ASSERT leaves only this helper; the calling test still runs on.
        ASSERT_TRUE(finished) << apple_->LastErrorCode();
    }
    // Asks the backend directly, past the manager, which account owns the Apple identity. An error
    // answer holds no LoginResult and becomes an empty string, which the tests read as "linked to
    // nobody".
    std::string HolderOfTheIdentity() {
        const auto answer = Backend().LoginWithIdentity("apple", kAppleUser);
        const auto* login = std::get_if<sdk::playfab::LoginResult>(&answer);
        return login ? login->PlayFabId : std::string();
    }
    // One of the two callbacks of a quick connect: "success", "failed", or "" when neither ran.
    std::string QuickConnect() {
        // The callbacks append instead of assigning, so if both ran, or one ran twice, the text
        // would match none of the expected outcomes.
        std::string outcome;
        apple_->ConnectDeviceToPlatformQuick([&] { outcome += "success"; }, [&] { outcome += "failed"; });
        Settle();
        return outcome;
    }
    bool LogMentions(const std::string& text) const {
        for (const auto& line : host_.Logs()) {
            if (line.text.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    std::shared_ptr<AppleLoginManager> apple_;
    // The player id from the first login. Linking must attach the identity to this player, and the
    // next run must come back to it.
    std::string devicePlayer_;
};

TEST_F(AppleLoginManagerTest, LinkingKeepsTheAuthorisationInTheKeyChainAndNamesThePlayer) {
    ASSERT_FALSE(User().HasDisplayName());
    Link();
    EXPECT_EQ(HolderOfTheIdentity(), devicePlayer_);
    EXPECT_TRUE(apple_->IsLoggedInAndConnected());
    EXPECT_EQ(apple_->ServiceUserId(), kAppleUser) << "the account records the subject, not the token";
    EXPECT_EQ(KeyChain::GetKeyChainValue(AppleLoginManager::AppleUserIdKey), kAppleUser);
    EXPECT_EQ(KeyChain::GetKeyChainValue(AppleLoginManager::emailKey), "ada@example.com");
    EXPECT_EQ(KeyChain::GetKeyChainValue(AppleLoginManager::fullNameKey), "Ada Lovelace");
    const std::string token = KeyChain::GetKeyChainValue(AppleLoginManager::AppleIdentityToken);
    EXPECT_EQ(apple_->GetCurrentServiceID(), token);
    EXPECT_EQ(User().GetDisplayName(), "Ada Lovelace");
    EXPECT_EQ(sdk::playfab::ProfileService::DisplayName(), "Ada Lovelace");
    EXPECT_FALSE(LogMentions(token)) << "the identity token is a secret";
    const auto& events = sdk::analytics::LoggedEvents();
    const auto signUp = std::find_if(events.begin(), events.end(), [](const auto& e) { return e.name == "sign_up"; });
    // Must stop the test here, because the next line dereferences the iterator.
    ASSERT_NE(signUp, events.end());
    EXPECT_EQ(signUp->parameters.at("method"), sdk::analytics::ParameterValue(std::string("apple")));
}

TEST_F(AppleLoginManagerTest, ANameThePlayerChoseIsKept) {
    bool named = false;
    // The name is submitted and settled before linking, so that the account already has one when
    // Apple's "Ada Lovelace" arrives.
    User().SetDisplayNameAndSubmit(std::string("Countess"), [&](bool set) { named = set; });
    Settle();
    ASSERT_TRUE(named);
    Link();
    EXPECT_EQ(User().GetDisplayName(), "Countess");
}

// The next run signs in silently with the key chain's authorisation and reaches the linked account.
TEST_F(AppleLoginManagerTest, TheNextRunSignsInWithTheKeyChainsAuthorisation) {
    Link();
    const std::string token = apple_->GetCurrentServiceID();
    Restart();
    DeviceOffersApple(true);
    UseApple();
    // Shows that the sign-in below comes from LoginAndDrain and not from state left over in the
    // manager.
    ASSERT_FALSE(apple_->IsLoggedIn());
    LoginAndDrain();
    EXPECT_EQ(PlayerId(), devicePlayer_);
    EXPECT_EQ(apple_->GetCurrentServiceID(), token) << "the stored token, not a new authorisation";
    EXPECT_TRUE(apple_->IsLoggedInAndConnected());
}

struct QuickCase {
    const char* name;
    bool stored;                        // the key chain holds an earlier authorisation
    AppleCredentialState state;         // what Apple says of it
    bool stateQuestionFails;
    const char* outcome;
    // Whether the Apple user id is in the key chain afterwards. A revoked or unknown authorisation
    // is erased, while a transferred one or an unanswered question leaves the entry alone. In the
    // row with nothing stored but authorised before, true means that the quick connect wrote it.
    bool keysKept;
};

TEST_F(AppleLoginManagerTest, TheQuickConnectFromTheKeyChainFollowsTheAuthorisationsState) {
    const QuickCase cases[] = {
        {"authorised", true, AppleCredentialState::Authorized, false, "success", true},
        {"revoked", true, AppleCredentialState::Revoked, false, "failed", false},
        {"not found", true, AppleCredentialState::NotFound, false, "failed", false},
        {"transferred", true, AppleCredentialState::Transferred, false, "failed", true},
        {"state unknown", true, AppleCredentialState::Authorized, true, "failed", true},
        {"nothing stored, authorised before", false, AppleCredentialState::Authorized, false, "success", true},
        {"nothing stored, revoked", false, AppleCredentialState::Revoked, false, "failed", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        DeviceOffersApple(true);
        for (const char* key : {AppleLoginManager::AppleUserIdKey, AppleLoginManager::AppleIdentityToken,
                                AppleLoginManager::emailKey, AppleLoginManager::fullNameKey}) {
            // Entries from the previous row survive Restart, so they are removed before the row
            // sets up its own.
            KeyChain::DeleteKeyChainValue(key);
        }
        if (c.stored) {
            KeyChain::SetKeyChainValue(AppleLoginManager::AppleUserIdKey, kAppleUser);
            KeyChain::SetKeyChainValue(AppleLoginManager::AppleIdentityToken, "stored-token");
            KeyChain::SetKeyChainValue(AppleLoginManager::fullNameKey, "Ada Lovelace");
        }
        AppleAuthTesting::SetCredentialState(c.state);
        if (c.stateQuestionFails) {
            // Fails just the next state question. The row's state is Authorized, so its failure
            // can come only from the question itself.
            AppleAuthTesting::StateQuestions().FailNext(1, {1000, "unknown"});
        }
        UseApple();
        EXPECT_EQ(QuickConnect(), c.outcome);
        EXPECT_EQ(KeyChain::HasKeyChainValue(AppleLoginManager::AppleUserIdKey), c.keysKept);
        EXPECT_EQ(apple_->IsLoggedIn(), std::string(c.outcome) == "success");
        // Only a row that stored a token knows which one to expect; a successful row without one
        // gets its token elsewhere.
        if (c.stored && std::string(c.outcome) == "success") {
            EXPECT_EQ(apple_->GetCurrentServiceID(), "stored-token");
        }
    }
}

TEST_F(AppleLoginManagerTest, AWithdrawnAuthorisationSignsTheLinkedPlayerOut) {
    Link();
    // The withdrawal comes from Apple's side, without a call to the manager, which must notice it,
    // sign out and unlink the identity while time passes.
    AppleAuthTesting::RevokeCredentials();
    Settle();
    EXPECT_FALSE(apple_->IsLoggedIn());
    EXPECT_EQ(HolderOfTheIdentity(), "") << "the identity left the account";
    EXPECT_EQ(apple_->LastErrorCode(), "");
}

struct FailureCase {
    std::int32_t code;
    const char* errorCode;
};

// Either way the flow hears that the sign-in failed, so that the screen that started it lets the player go on.
TEST_F(AppleLoginManagerTest, ACancelledAuthorisationShowsNoErrorAndOthersShow1015) {
    const FailureCase cases[] = {{AppleError::kCanceled, ""}, {1004, "1015"}};
    for (const auto& c : cases) {
        // A new manager for each row keeps the error code of one row out of the next.
        UseApple();
        AppleAuthTesting::Authorisations().FailNext(1, {c.code, "failed"});
        // Empty until the callback runs, and an empty optional does not equal false, so a callback
        // that never comes fails the comparison below.
        std::optional<bool> finished;
        apple_->ConnectDeviceToPlatform([&](bool result, bool) { finished = result; });
        Settle();
        EXPECT_EQ(finished, false) << c.code;
        EXPECT_EQ(apple_->LastErrorCode(), c.errorCode) << c.code;
        EXPECT_FALSE(apple_->IsLoggedIn()) << c.code;
    }
}

// Signing out of an Apple identity that is not linked must not put an unlink error over the one that led there.
TEST_F(AppleLoginManagerTest, SigningOutOfAnIdentityThatIsNotLinkedEndsQuietly) {
    bool done = false;
    // Link was not called, so there is no identity to remove; the callback must still run, or
    // whoever waits for the sign-out would hang.
    apple_->Logout(false, [&] { done = true; });
    Settle();
    EXPECT_TRUE(done);
    EXPECT_EQ(apple_->LastErrorCode(), "");
}

TEST_F(AppleLoginManagerTest, WithoutSignInWithAppleTheServiceIsSkipped) {
    // Drops the Apple support that SetUp scripted, and the account is deliberately not offered
    // again.
    Restart();
    UseApple();
    EXPECT_FALSE(apple_->DeviceSupportsService());
    EXPECT_EQ(QuickConnect(), "failed");
    bool finished = false;
    apple_->ConnectDeviceToPlatform([&](bool, bool) { finished = true; });
    Settle();
    // Unlike the quick connect, which reports "failed", the full connect calls nothing back here,
    // so a caller has to ask DeviceSupportsService first.
    EXPECT_FALSE(finished);
    EXPECT_FALSE(apple_->IsLoggedIn());
}

}  // namespace
