/*
 * Runs the start-up sign-in with real login managers on top of a simulated platform and backend,
 * and checks which player the game ends up as. A test first sets the platform accounts and any
 * failure to inject, then hands login managers to the PlayFab manager, and only then logs in,
 * because the login reads that state. A linked identity leads to its account, while a refused one
 * falls back to the device id. The last tests follow the player id on into the support, crash and
 * analytics services.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameSetup/ServicesHandler.h"
#include "Platform/Analytics/Analytics.h"
#include "Platform/Crash/CrashReporter.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/SignIn/PlatformSignIn.h"
#include "Platform/Support/SupportDesk.h"
#include "PlayFab/AppleLoginManager.h"
#include "PlayFab/FacebookLoginManager.h"
#include "PlayFab/GoogleLoginManager.h"
#include "PlayFab/PlayFabProvider.h"
#include "PlayFab/SignInFixture.h"
#include "PlayFab/TestLoginManager.h"

namespace {

using sdk::signin::Platform;
using sdk::signin::PlatformSignIn;
using sdk::signin::PlatformSignInTesting;

// Sign-in at start-up with the platform login managers of the scene set-up.
class SignInServicesTest : public SignInTest {
protected:
    void UseFacebook() {
        facebook_ = std::make_shared<FacebookLoginManager>();
        Manager().SetLoginManagers({facebook_});
    }
    // An account of another device that the Facebook identity "fb-1" is linked to.
    std::string AccountLinkedToFacebook() {
        // The account is made under a second device id, so the returned player differs from the
        // one this device would get. Call it before the login under test; a link made later could
        // not steer that login.
        const auto other = Backend().LoginWithDevice("other-device");
        EXPECT_FALSE(Backend().LinkIdentity(other.SessionTicket, "facebook", "fb-1", false).has_value());
        return other.PlayFabId;
    }
    // Asks the backend which player belongs to this device id plus the suffix. An empty suffix
    // gives the device's own player, "-tester" a different one.
    std::string DeviceAccount(const std::string& suffix = "") {
        return Backend().LoginWithDevice(PlayFabProvider::DeviceID() + suffix).PlayFabId;
    }

    // Stays null in tests that do not call UseFacebook, so only those may dereference it.
    std::shared_ptr<LoginManager> facebook_;
};

TEST_F(SignInServicesTest, TheManagersAreKeptInServiceOrderAndFoundByService) {
    auto google = std::make_shared<GoogleLoginManager>();
    auto test = std::make_shared<TestLoginManager>();
    auto facebook = std::make_shared<FacebookLoginManager>();
    // Passed as Google, test, null, Facebook; kept as Facebook, Google, test. The null entry is
    // dropped, which is why three remain of four.
    Manager().SetLoginManagers({google, test, nullptr, facebook});
    const auto& managers = Manager().LoginManagers();
    ASSERT_EQ(managers.size(), 3u);
    EXPECT_EQ(managers[0], facebook);
    EXPECT_EQ(managers[1], google);
    EXPECT_EQ(managers[2], test);
    EXPECT_EQ(Manager().GetLoginManager(LoginService::Google), google.get());
    // A service without a manager yields null, so callers have to check the pointer.
    EXPECT_EQ(Manager().GetLoginManager(LoginService::Apple), nullptr);
}

TEST_F(SignInServicesTest, QuickSignInsRunInOrderGoOnAfterAFailureAndSkipUnsupportedServices) {
    PlatformSignInTesting::SetAccount(Platform::Google, "g-1");
    PlatformSignInTesting::SetAccount(Platform::Facebook, "fb-1");
    // One failure is queued, and the first sign-in to run consumes it. Google is listed first
    // below, yet Facebook takes the failure because the managers are sorted by service.
    PlatformSignInTesting::SignIns().FailNext(1, {false, "no session"});
    Manager().SetLoginManagers({std::make_shared<GoogleLoginManager>(), std::make_shared<TestLoginManager>(),
                                std::make_shared<FacebookLoginManager>()});
    bool done = false;
    Manager().QuickAuthenticateAllServices(0, [&] { done = true; });
    host_.Frames(5);
    EXPECT_TRUE(done);
    EXPECT_FALSE(PlatformSignIn::Current(Platform::Facebook)) << "Facebook came first and met the failure";
    EXPECT_TRUE(PlatformSignIn::Current(Platform::Google));
}

TEST_F(SignInServicesTest, PlayGamesReportsAtOnceAndThisDeviceHasNoSignInWithApple) {
    PlatformSignInTesting::SetAccount(Platform::Google, "g-1");
    PlatformSignInTesting::SetAccount(Platform::Apple, "a-1");
    auto apple = std::make_shared<AppleLoginManager>();
    Manager().SetLoginManagers({apple, std::make_shared<GoogleLoginManager>()});
    bool done = false;
    Manager().QuickAuthenticateAllServices(0, [&] { done = true; });
    // Checked before any frame has run, so the callback must have fired inside the call itself.
    // The frames that follow give Google time to answer.
    EXPECT_TRUE(done) << "the start goes on before Play Games answers";
    host_.Frames(3);
    EXPECT_TRUE(PlatformSignIn::Current(Platform::Google)) << "the silent sign-in still lands";
    EXPECT_FALSE(apple->DeviceSupportsService());
    EXPECT_FALSE(apple->IsLoggedIn());
    EXPECT_FALSE(PlatformSignIn::Current(Platform::Apple));
}

TEST_F(SignInServicesTest, APlatformIdentitySignsInToTheAccountItIsLinkedTo) {
    const std::string linked = AccountLinkedToFacebook();
    PlatformSignInTesting::SetAccount(Platform::Facebook, "fb-1");
    UseFacebook();
    LoginAndDrain();
    EXPECT_EQ(PlayerId(), linked);
    EXPECT_EQ(User().PlayFabId, linked);
    EXPECT_TRUE(facebook_->IsLoggedIn());
}

TEST_F(SignInServicesTest, AnIdentityTheBackendRefusesIsSignedOutAndTheDeviceIdServes) {
    PlatformSignInTesting::SetAccount(Platform::Facebook, "fb-unlinked");
    UseFacebook();
    LoginAndDrain();
    // No account is linked to "fb-unlinked", so the sign-in has to drop the identity and carry on
    // with the device id.
    EXPECT_EQ(PlayerId(), DeviceAccount());
    EXPECT_FALSE(facebook_->IsLoggedIn());
}

#ifdef RINGWORD_DEVELOPER_BUILD

// Testers sign in as a player of their own beside the device's.
TEST_F(SignInServicesTest, TheDevelopersDeviceIdSuffixWinsOverASignedInIdentity) {
    // With this link in place, a login that ignored the suffix would land on the linked account
    // and fail the checks below.
    AccountLinkedToFacebook();
    PlatformSignInTesting::SetAccount(Platform::Facebook, "fb-1");
    UseFacebook();
    engine::PlayerPrefs::SetString(PlayFabProvider::ForceDeviceIdKey, "-tester");
    LoginAndDrain();
    EXPECT_EQ(PlayerId(), DeviceAccount("-tester"));
    EXPECT_NE(PlayerId(), DeviceAccount());
}

#else

// A player's build signs in as the device's player whatever the preference says.
TEST_F(SignInServicesTest, AReleaseBuildIgnoresTheDevelopersDeviceIdSuffix) {
    engine::PlayerPrefs::SetString(PlayFabProvider::ForceDeviceIdKey, "-tester");
    LoginAndDrain();
    EXPECT_EQ(PlayerId(), DeviceAccount());
}

#endif

// Support, crash reports and product analytics file what follows under the signed-in player.
TEST_F(SignInServicesTest, TheSignedInPlayerBecomesTheUserOfTheSupportAndCrashServices) {
    // Both services have to exist before the login, since the login is what passes them the player
    // id.
    ServicesHandler::CreateInstance();
    sdk::analytics::Initialize();
    LoginAndDrain();
    const auto& logins = sdk::support::SupportDeskTesting::Record().logins;
    ASSERT_FALSE(logins.empty());
    EXPECT_EQ(logins.back().at("userId"), PlayerId());
    EXPECT_EQ(logins.back().at("userName"), User().GetDisplayName());
    EXPECT_EQ(sdk::crash::UserId(), PlayerId());
    EXPECT_EQ(sdk::analytics::UserId(), PlayerId());
}

TEST_F(SignInServicesTest, ASupportDeskThatRefusesTheLoginDoesNotStopTheSignIn) {
    ServicesHandler::CreateInstance();
    // Analytics is not initialized here, unlike in the test above, so the crash user id stays
    // empty even though the sign-in succeeds.
    sdk::support::SupportDeskTesting::FailNextLogin();
    LoginAndDrain();
    EXPECT_FALSE(PlayerId().empty());
    EXPECT_EQ(sdk::crash::UserId(), "") << "the product analytics have not started";
}

}  // namespace
