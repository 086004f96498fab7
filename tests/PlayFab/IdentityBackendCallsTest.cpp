#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>

#include "Platform/Backend/PlayFabClient.h"
#include "Platform/Json/Base64.h"
#include "Platform/SignIn/PlatformSignIn.h"
#include "Platform/SignIn/PlatformTokens.h"
#include "PlayFab/BackendFixture.h"

namespace {

using sdk::playfab::PlayFabClient;
using sdk::playfab::UserAccountInfo;
using sdk::signin::Platform;
using sdk::signin::PlatformSignIn;

// The backend's identity calls, in process and over the REST form: the device's player signed in, Facebook
// signed in as "fb-1", Play Games as "g-1", and Apple's tokens naming "apple-1".
class IdentityBackendCallsTest : public BackendTest, public ::testing::WithParamInterface<Transport> {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        UseTransport(GetParam());
        SignIn();
        sdk::signin::PlatformSignInTesting::SetAccount(Platform::Facebook, "fb-1");
        sdk::signin::PlatformSignInTesting::SetAccount(Platform::Google, "g-1");
        PlatformSignIn::SignIn(Platform::Facebook, nullptr, nullptr);
        PlatformSignIn::SignIn(Platform::Google, nullptr, nullptr);
        host_.Frames(1);
    }

    static std::string UserOf(const std::string& service) {
        return service == "facebook" ? "fb-1" : service == "apple" ? "apple-1" : "g-1";
    }
    // A credential the platform vouches for; a Play Games code is good once.
    std::string Credential(const std::string& service) {
        if (service == "facebook") {
            return PlatformSignIn::AccessToken();
        }
        if (service == "apple") {
            return sdk::signin::PlatformTokens::Issue(Platform::Apple, "apple-1");
        }
        PlatformSignIn::RequestServerAuthCode(nullptr);
        host_.Frames(1);
        return PlatformSignIn::ServerAuthCode();
    }

    // A token for "fb-1" as the platform would sign it, but under a secret that is not the platform's.
    static std::string ForgedFacebookToken() {
        using sdk::signin::PlatformTokens;
        return PlatformTokens::Sign(std::string(PlatformTokens::kSecretSize, 'f'), Platform::Facebook,
                                    {"fb-1", std::string(PlatformTokens::kAppId), 4102444800, "forged"});
    }

    std::string Login(const std::string& service, const std::string& credential) {
        return Answer([&](auto done, auto failed) {
            auto signedIn = [done](const sdk::playfab::LoginResult&) { done(); };
            if (service == "facebook") {
                PlayFabClient::LoginWithFacebook(credential, signedIn, failed);
            } else if (service == "apple") {
                PlayFabClient::LoginWithApple(credential, signedIn, failed);
            } else {
                PlayFabClient::LoginWithGoogleAccount(credential, signedIn, failed);
            }
        });
    }
    std::string Link(const std::string& service, const std::string& credential, bool force = false) {
        return Answer([&](auto done, auto failed) {
            if (service == "facebook") {
                PlayFabClient::LinkFacebookAccount(credential, force, done, failed);
            } else if (service == "apple") {
                PlayFabClient::LinkApple(credential, force, done, failed);
            } else {
                PlayFabClient::LinkGoogleAccount(credential, force, done, failed);
            }
        });
    }
    std::string Unlink(const std::string& service) {
        return Answer([&](auto done, auto failed) { PlayFabClient::UnlinkIdentity(service, done, failed); });
    }
    std::string LinkDevice(const std::string& deviceId, bool force) {
        return Answer([&](auto done, auto failed) { PlayFabClient::LinkDeviceId(deviceId, force, done, failed); });
    }
    std::string LoginDevice(const std::string& deviceId) {
        return Answer([&](auto done, auto failed) {
            PlayFabClient::LoginWithDevice(deviceId, [done](const sdk::playfab::LoginResult&) { done(); }, failed);
        });
    }
    // The account info as the client's call answers it.
    std::optional<UserAccountInfo> AccountInfo() {
        std::optional<UserAccountInfo> account;
        const std::string outcome = Answer([&](auto done, auto failed) {
            PlayFabClient::GetAccountInfo([&account, done](const UserAccountInfo& info) {
                account = info;
                done();
            }, failed);
        });
        EXPECT_EQ(outcome, "done");
        return account;
    }
    // The id of `service` linked to the signed-in account, as the store the client speaks to holds it.
    std::string LinkedAtTheStore(const std::string& service) {
        const auto answer = Backend().GetAccountInfo(PlayFabClient::SessionTicket());
        const auto* account = std::get_if<UserAccountInfo>(&answer);
        if (!account) {
            return "no account";
        }
        const auto linked = account->PlatformUserIds.find(service);
        return linked == account->PlatformUserIds.end() ? std::string() : linked->second;
    }
    // Over loopback the embedded store in process never hears of the client's session.
    void ExpectNothingReachedTheStoreInProcess() {
        if (GetParam() == Transport::Loopback) {
            const auto answer = PlayFabClient::Backend().GetAccountInfo(PlayFabClient::SessionTicket());
            EXPECT_TRUE(std::holds_alternative<sdk::playfab::PlayFabError>(answer));
        }
    }
};

TEST_P(IdentityBackendCallsTest, EachPlatformLinksSignsInAndUnlinksAtTheStoreTheClientNames) {
    const std::string player = PlayerId();
    for (const std::string service : {"facebook", "apple", "google"}) {
        SCOPED_TRACE(service);
        EXPECT_EQ(Login(service, Credential(service)), "AccountNotFound") << "nothing is linked yet";
        EXPECT_EQ(Link(service, Credential(service)), "done");
        EXPECT_EQ(LinkedAtTheStore(service), UserOf(service));
        EXPECT_EQ(Login(service, Credential(service)), "done");
        EXPECT_EQ(PlayerId(), player);
        EXPECT_EQ(Unlink(service), "done");
        EXPECT_EQ(LinkedAtTheStore(service), "");
        EXPECT_EQ(Unlink(service), "AccountNotLinked");
        EXPECT_EQ(Login(service, Credential(service)), "AccountNotFound");
    }
    EXPECT_EQ(Unlink("myspace"), "AccountNotLinked") << "a service the backend has no identity of";
    ExpectNothingReachedTheStoreInProcess();
}

TEST_P(IdentityBackendCallsTest, ACredentialThePlatformDoesNotVouchForIsRefused) {
    const std::string forged = ForgedFacebookToken();
    const struct {
        const char* service;
        std::string credential;
        const char* refusal;
    } cases[] = {
        {"facebook", "", "InvalidFacebookToken"},
        {"facebook", "EAAG!!", "InvalidFacebookToken"},
        {"facebook", forged, "InvalidFacebookToken"},
        {"apple", "", "InvalidAppleToken"},
        {"apple", "header." + serial::Base64Encode(R"({"sub":"apple-1"})") + ".signature", "InvalidAppleToken"},
        {"google", "not a code", "GoogleOAuthError"},
    };
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.service + (": " + refused.credential));
        EXPECT_EQ(Link(refused.service, refused.credential), refused.refusal);
        EXPECT_EQ(Login(refused.service, refused.credential), refused.refusal);
        EXPECT_EQ(LinkedAtTheStore(refused.service), "");
    }
}

// An attacker who knows the victim's Facebook id forges its token and forces the link from an account of their
// own: refused, and the victim's sign-in still leads to the victim.
TEST_P(IdentityBackendCallsTest, AForgedTokenForcedOntoAnotherAccountLeavesTheVictimsIdentityWhereItWas) {
    const std::string victim = PlayerId();
    ASSERT_EQ(Link("facebook", Credential("facebook")), "done");
    ASSERT_EQ(LoginDevice("attacker"), "done");
    ASSERT_NE(PlayerId(), victim);
    EXPECT_EQ(Link("facebook", ForgedFacebookToken(), true), "InvalidFacebookToken");
    EXPECT_EQ(LinkedAtTheStore("facebook"), "");
    EXPECT_EQ(Login("facebook", Credential("facebook")), "done");
    EXPECT_EQ(PlayerId(), victim);
}

TEST_P(IdentityBackendCallsTest, AServerAuthCodeSentAgainIsRefused) {
    const std::string code = Credential("google");
    EXPECT_EQ(Link("google", code), "done");
    EXPECT_EQ(Login("google", code), "GoogleOAuthError") << "a code is good once";
    EXPECT_EQ(Login("google", Credential("google")), "done");
}

TEST_P(IdentityBackendCallsTest, TheAccountInfoTellsTheDeviceTheTitleAccountAndTheLinkedIds) {
    ASSERT_EQ(Link("facebook", Credential("facebook")), "done");
    ASSERT_EQ(Link("apple", Credential("apple")), "done");
    const auto account = AccountInfo();
    ASSERT_TRUE(account);
    EXPECT_EQ(account->PlayFabId, PlayerId());
    EXPECT_EQ(account->AndroidDeviceId, "device-1");
    ASSERT_TRUE(account->TitleInfo && account->TitleInfo->TitlePlayerAccount);
    EXPECT_EQ(account->TitleInfo->TitlePlayerAccount->Id, PlayerId());
    const std::map<std::string, std::string> linked{{"apple", "apple-1"}, {"facebook", "fb-1"}};
    EXPECT_EQ(account->PlatformUserIds, linked);

    std::optional<sdk::playfab::LoginResult> login;
    PlayFabClient::LoginWithFacebook(Credential("facebook"), [&](const auto& result) { login = result; }, nullptr);
    for (int wait = 0; wait < 20000 && !login; ++wait) {
        WaitForAnswer();
    }
    ASSERT_TRUE(login && login->AccountInfo) << "the sign-in carries the same account info";
    EXPECT_EQ(login->AccountInfo->PlatformUserIds, linked);
    EXPECT_EQ(login->AccountInfo->AndroidDeviceId, "device-1");
    ASSERT_TRUE(login->AccountInfo->TitleInfo && login->AccountInfo->TitleInfo->TitlePlayerAccount);
    EXPECT_EQ(login->AccountInfo->TitleInfo->TitlePlayerAccount->Id, PlayerId());
    ExpectNothingReachedTheStoreInProcess();
}

TEST_P(IdentityBackendCallsTest, ADeviceIdLinksAndOneAnotherAccountHoldsMovesOnlyWithForce) {
    const std::string first = PlayerId();
    EXPECT_EQ(LinkDevice("device-2", false), "done");
    EXPECT_EQ(AccountInfo().value_or(UserAccountInfo{}).AndroidDeviceId, "device-2");
    ASSERT_EQ(LoginDevice("device-3"), "done");
    const std::string second = PlayerId();
    ASSERT_NE(second, first);
    EXPECT_EQ(LinkDevice("device-2", false), "LinkedDeviceAlreadyClaimed");
    EXPECT_EQ(LinkDevice("device-2", true), "done");
    ASSERT_EQ(LoginDevice("device-2"), "done");
    EXPECT_EQ(PlayerId(), second);
    ExpectNothingReachedTheStoreInProcess();
}

TEST_P(IdentityBackendCallsTest, WithoutASignInTheAccountCallsAreRefused) {
    PlayFabClient::ForgetAllCredentials();
    EXPECT_EQ(Unlink("facebook"), "NotAuthenticated");
    EXPECT_EQ(LinkDevice("device-2", true), "NotAuthenticated");
    EXPECT_EQ(Link("apple", Credential("apple")), "NotAuthenticated");
    EXPECT_EQ(Answer([](auto, auto failed) { PlayFabClient::GetAccountInfo(nullptr, failed); }), "NotAuthenticated");
}

INSTANTIATE_TEST_SUITE_P(Transports, IdentityBackendCallsTest,
                         ::testing::Values(Transport::InProcess, Transport::Loopback), TransportName);

}  // namespace
