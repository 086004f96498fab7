#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameSetup/ServicesHandler.h"
#include "Platform/Analytics/Analytics.h"
#include "Platform/Crash/CrashReporter.h"
#include "Platform/SignIn/AppleAuth.h"
#include "Platform/SignIn/PlatformSignIn.h"
#include "PlayFab/AppleLoginManager.h"
#include "PlayFab/FacebookAccountsFixture.h"
#include "PlayFab/GoogleLoginManager.h"

namespace {

using sdk::signin::MissingCode;
using sdk::signin::Platform;
using sdk::signin::PlatformSignIn;
using sdk::signin::PlatformSignInTesting;

// Access tokens, identity tokens and server auth codes prove an identity to the backend: whoever reads a log,
// a breadcrumb, an analytics event or a cloud call could sign in as the player with them.
class SignInSecretsTest : public FacebookAccountsTest {
protected:
    void SetUp() override {
        FacebookAccountsTest::SetUp();
        if (!ServicesHandler::Instance()) {
            ServicesHandler::CreateInstance();
        }
        sdk::analytics::Initialize();
        PlatformSignInTesting::SetAccount(Platform::Google, "g-1");
        PlatformSignInTesting::SetSupported(Platform::Apple, true);
        sdk::signin::AppleAuthTesting::SetAccount({"001.ada", "ada@example.com", "Ada Lovelace"});
    }

    // Every text that leaves the game for someone else to read.
    std::vector<std::string> WrittenTexts() const {
        std::vector<std::string> texts;
        for (const auto& line : host_.Logs()) {
            texts.push_back(line.text);
        }
        for (const auto& line : sdk::crash::LogLines()) {
            texts.push_back(line);
        }
        for (const auto& event : sdk::analytics::LoggedEvents()) {
            for (const auto& [key, value] : event.parameters) {
                texts.push_back(event.name + " " + key + " " + sdk::analytics::ToJsonValue(value).dump());
            }
        }
        for (const auto& call : sdk::playfab::PlayFabClient::SentFunctions()) {
            texts.push_back(call.FunctionName + " " + call.FunctionParameter.dump());
        }
        return texts;
    }
};

TEST_F(SignInSecretsTest, NoTokenOrCodeReachesALogABreadcrumbAnAnalyticsEventOrACall) {
    std::vector<std::string> secrets;

    // Facebook: a link, a lapsed token refreshed for the sign-in, one that cannot be refreshed, the sign-out.
    facebook_.ConnectDeviceToPlatform(nullptr);
    Settle();
    PlatformSignInTesting::LapseAccessToken();
    facebook_.LoginToPlayFabWithService(nullptr, nullptr);
    Settle();
    PlatformSignInTesting::LapseAccessToken();
    PlatformSignInTesting::AccessTokenRefreshes().FailNext(1, {false, "offline"});
    facebook_.LinkServiceToPlayFabAccount(true, nullptr, nullptr);
    Settle();
    facebook_.StartLogout(nullptr);
    Settle();

    // Play Games: the quick connect's retries, the link, the sign-in, an unlink that fails.
    GoogleLoginManager google;
    PlatformSignInTesting::ServerAuthCodes().FailNext(3, MissingCode{});
    google.ConnectDeviceToPlatformQuick(nullptr, nullptr);
    Settle();
    google.ConnectDeviceToPlatform(nullptr);
    Settle();
    google.LoginToPlayFabWithService(nullptr, nullptr);
    Settle();
    google.StartLogout(nullptr);
    Settle();
    google.Logout(true);
    Settle();

    // Sign in with Apple: the link and the unlink.
    AppleLoginManager apple;
    apple.Init();
    apple.ConnectDeviceToPlatform(nullptr);
    Settle();
    secrets.push_back(apple.GetCurrentServiceID());
    apple.Logout(true);
    Settle();

    const auto& issued = PlatformSignInTesting::IssuedSecrets();
    secrets.insert(secrets.end(), issued.begin(), issued.end());
    ASSERT_GE(secrets.size(), 8u) << "the flows above handed out their secrets";
    const std::vector<std::string> texts = WrittenTexts();
    ASSERT_GT(texts.size(), 20u);
    for (const std::string& secret : secrets) {
        ASSERT_FALSE(secret.empty());
        for (const std::string& text : texts) {
            EXPECT_EQ(text.find(secret), std::string::npos) << "a secret in: " << text;
        }
    }
}

}  // namespace
