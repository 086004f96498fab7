/*
 * Runs the platform login managers through linking, account switching, sign-out and their
 * failures, against a testing backend and a testing platform sign-in. A flow test starts an action
 * on a manager, calls Settle() so that its answers arrive, and then compares the manager's own
 * state with what the backend and the analytics log recorded. Failures are armed with FailNext
 * before the step that is to meet them. Where a result depends on queued calls, Drain() follows
 * Settle() before the backend is read.
 */
#include "PlayFab/LoginManager.h"

#include <gtest/gtest.h>

#include <optional>

#include <algorithm>
#include <string>
#include <vector>

#include "Data/Economy/CurrencyManager.h"
#include "GameSetup/ServicesHandler.h"
#include "Platform/Analytics/Analytics.h"
#include "Platform/Backend/PlayFabClientTesting.h"
#include "Platform/SignIn/PlatformSignIn.h"
#include "PlayFab/AppleLoginManager.h"
#include "PlayFab/FacebookAccountsFixture.h"
#include "PlayFab/GoogleLoginManager.h"
#include "PlayFab/PlayFabProvider.h"
#include "PlayFab/TestLoginManager.h"

namespace {

using sdk::signin::Platform;
using sdk::signin::PlatformSignInTesting;

class LoginManagerTest : public FacebookAccountsTest {
protected:
    // Searches from the newest entry back, so an event logged several times yields its last
    // occurrence. The result points into the log and is null when no event has that name.
    static const sdk::analytics::LoggedEvent* LastEvent(const std::string& name) {
        const auto& events = sdk::analytics::LoggedEvents();
        const auto found = std::find_if(events.rbegin(), events.rend(), [&](const auto& e) { return e.name == name; });
        return found == events.rend() ? nullptr : &*found;
    }
    // A missing event yields the text "no event", so an expectation fails with a readable value
    // instead of reading through null.
    static std::string Text(const sdk::analytics::LoggedEvent* event, const std::string& key) {
        return event ? std::get<std::string>(event->parameters.at(key)) : std::string("no event");
    }
};

TEST_F(LoginManagerTest, ALinkAcceptedFinishesTheFlowAndTheIdentityReachesThisAccount) {
    int finished = 0;
    // One success adds 1 and any other outcome adds 100, so a total of exactly 1 shows a single
    // call, successful and not as a guest. A second success would give 2, a guest result 100.
    facebook_.ConnectDeviceToPlatform([&](bool success, bool guest) { finished += success && !guest ? 1 : 100; });
    Settle();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(HolderOfTheIdentity(), devicePlayer_);
    EXPECT_TRUE(facebook_.IsLoggedIn());
}

TEST_F(LoginManagerTest, ACancelledPlatformSignInEndsTheFlowWithoutError) {
    PlatformSignInTesting::SignIns().FailNext(1, {true, "cancelled"});
    bool failed = false;
    // The flag starts out false and changes inside the callback, so a flow that does not end fails
    // the test too.
    facebook_.ConnectDeviceToPlatform([&](bool success, bool) { failed = !success; });
    Settle();
    EXPECT_TRUE(failed);
    EXPECT_TRUE(facebook_.LastErrorCode().empty());
}

TEST_F(LoginManagerTest, ComparingAccountsSendsEveryCallToTheAccountItWasMadeFor) {
    const std::string other = OtherAccountHoldsTheIdentity();
    Queue().MinDurationBetweenCalls = 0.0f;
    host_.Advance(2.0f);  // the spacing after the sign-in's last call has passed
    // The other account's summary takes a second to come, long enough for calls to be made meanwhile.
    Faults().FailNext(1, sdk::playfab::BackendFault::Of(sdk::playfab::BackendFault::Kind::Slow, 1.0f));
    facebook_.ConnectDeviceToPlatform(nullptr);
    // The player goes on earning while the client is signed in as the other account.
    int earnedWhileSwitched = 0;
    // 100 frames of 0.05 s make 5 s, so the loop outlasts the one-second delay of the summary.
    for (int frame = 0; frame < 100; ++frame) {
        if (PlayerId() == other) {
            ++earnedWhileSwitched;
            (*User().Currency)["CO"] += 1;
            // The gain is added to the local balance and then reported. Both must end on this
            // device's account, although the client holds the other account's sign-in at this
            // moment.
            Manager().SoftCurrencyChangedCall({Resource::Make(ResType::Currency, 1, "CO")});
        }
        host_.Advance(0.05f);
    }
    // Were no frame spent in the other account, nothing would be earned and the balance checks
    // below would prove nothing.
    ASSERT_GT(earnedWhileSwitched, 0) << "the client was signed in as the other account for a while";
    Settle();
    Drain();
    EXPECT_EQ(facebook_.OtherAccountId(), other);
    EXPECT_EQ(PlayerId(), devicePlayer_) << "signed in as this device's account again";
    EXPECT_EQ(Backend().Balance(devicePlayer_, "CO"), User().Currency->GetAmount("CO"));
    EXPECT_EQ(Backend().Balance(other, "CO"), 0);
}

TEST_F(LoginManagerTest, MovingTheIdentityToThisAccountClearsTheSuspensionOnEveryPath) {
    OtherAccountHoldsTheIdentity();
    facebook_.ConnectDeviceToPlatform(nullptr);
    Settle();
    // The next backend login fails, so this first move ends in an error, and the suspension has to
    // be lifted on that path as well.
    sdk::playfab::PlayFabClientTesting::Logins().FailNext(1, {"ServiceUnavailable", "down", 1123, 503});
    facebook_.MoveLoginToCurrentAccount();
    Settle();
    EXPECT_EQ(facebook_.LastErrorCode(), "1010");
    EXPECT_FALSE(facebook_.TempSuspendedLogin());

    sdk::signin::PlatformSignIn::SignIn(Platform::Facebook, nullptr, nullptr);
    Settle();
    int restartScreens = 0;
    facebook_.OnRestartToContinue().Subscribe([&] { ++restartScreens; });
    facebook_.MoveLoginToCurrentAccount();
    Settle();
    EXPECT_EQ(restartScreens, 1);
    EXPECT_FALSE(facebook_.TempSuspendedLogin());
    EXPECT_TRUE(facebook_.NeedsRestart());
    EXPECT_EQ(HolderOfTheIdentity(), devicePlayer_);
    const auto* moved = LastEvent("account_move");
    EXPECT_EQ(Text(moved, "chosen_device"), "this");
    // Keeping this device's account names no other id, so the event carries "---". When the other
    // account is chosen, the same field holds the account this device had before.
    EXPECT_EQ(Text(moved, "other_playfab_id"), "---");
}

TEST_F(LoginManagerTest, TakingTheOtherAccountLinksThisDeviceToIt) {
    const std::string other = OtherAccountHoldsTheIdentity();
    facebook_.ConnectDeviceToPlatform(nullptr);
    Settle();
    int restartScreens = 0;
    facebook_.OnRestartToContinue().Subscribe([&] { ++restartScreens; });
    facebook_.MoveCurrentAccountToOtherDevice();
    Settle();
    Drain();
    EXPECT_EQ(restartScreens, 1);
    EXPECT_TRUE(facebook_.NeedsRestart());
    // Asks the backend directly with the device id, so the check rests on the stored link and not
    // on what the client believes.
    EXPECT_EQ(Backend().LoginWithDevice(PlayFabProvider::DeviceID()).PlayFabId, other);
    const auto* moved = LastEvent("account_move");
    EXPECT_EQ(Text(moved, "chosen_device"), "other");
    EXPECT_EQ(Text(moved, "other_playfab_id"), devicePlayer_);
}

struct SummaryCase {
    const char* data;
    bool compared;
    const char* errorCode;
    bool signedIn;
};

TEST_F(LoginManagerTest, TheOtherAccountsSummaryOpensOrClosesTheComparison) {
    // The level decides between success and error: without it the result is 1006 and a sign-out.
    // With a level but no creation date there is no comparison, yet no error either, and the
    // player stays signed in. The last text is valid JSON, a string where an object is expected,
    // so it gets past the parser and the manager has to refuse it.
    const SummaryCase cases[] = {
        {R"({"vizurLevel":3,"createdDate":1700000000000})", true, "", true},
        {R"({"vizurLevel":3})", false, "", true},
        {R"({"createdDate":1700000000000})", false, "1006", false},
        {R"("unreadable")", false, "1006", false},
    };
    for (const auto& c : cases) {
        // A new manager for each case keeps an error code or an account id from carrying over. The
        // platform is signed in first so that a sign-out can be seen.
        FacebookLoginManager manager;
        sdk::signin::PlatformSignIn::SignIn(Platform::Facebook, nullptr, nullptr);
        Settle();
        manager.CompareTwoAccountsResultCall(nlohmann::json::parse(c.data), "P-other");
        EXPECT_EQ(manager.OtherAccountId().has_value(), c.compared) << c.data;
        EXPECT_EQ(manager.LastErrorCode(), c.errorCode) << c.data;
        EXPECT_EQ(manager.IsLoggedIn(), c.signedIn) << c.data;
    }
}

TEST_F(LoginManagerTest, SigningOutUnlinksTheIdentityAndReportsIt) {
    facebook_.ConnectDeviceToPlatform(nullptr);
    Settle();
    // The unlink event below reports this id, so the test stops here if the link has not filled it
    // in.
    ASSERT_EQ(facebook_.ServiceUserId(), "fb-1") << "the account info was refreshed after the link";
    bool done = false;
    facebook_.StartLogout([&] { done = true; });
    Settle();
    EXPECT_TRUE(done);
    EXPECT_EQ(Text(LastEvent("account_unlink"), "service_id"), "fb-1");
    EXPECT_EQ(HolderOfTheIdentity(), "");
    EXPECT_FALSE(facebook_.IsLoggedIn());
    EXPECT_EQ(facebook_.ServiceUserId(), "");
}

struct UnlinkCase {
    LoginService service;
    const char* errorCode;  // the error screen's code; empty when it finishes as a success
};

// An identity that is not linked: Facebook goes on as unlinked, Google shows its error.
TEST_F(LoginManagerTest, UnlinkingAnIdentityThatIsNotLinked) {
    const UnlinkCase cases[] = {{LoginService::Facebook, ""}, {LoginService::Google, "1013"}};
    for (const auto& c : cases) {
        const auto manager = LoginManager::Create(c.service);
        bool done = false;
        manager->Logout(true, [&] { done = true; });
        Settle();
        EXPECT_EQ(manager->LastErrorCode(), c.errorCode);
        // The callback runs on success alone: Facebook, with its empty code, expects done to be
        // true, and Google, with 1013, expects it to stay false.
        EXPECT_EQ(done, std::string(c.errorCode).empty());
    }
}

// The player is shown what to quote to support (the account-lost screen), not a sign-in error to close.
TEST_F(LoginManagerTest, ALostDeviceAccountIsReportedForSupport) {
    std::vector<AccountLostReport> reports;
    int errorScreens = 0;
    const auto lostToken =
        LoginManager::AccountLostScreenRequested().Subscribe([&](const AccountLostReport& r) { reports.push_back(r); });
    const auto errorToken = LoginManager::ErrorScreenRequested().Subscribe([&](const AuthenticationError&) { ++errorScreens; });
    sdk::playfab::PlayFabClientTesting::Logins().FailNext(1, {"ServiceUnavailable", "down", 1123, 503});
    facebook_.RestoreOldDeviceId(true);
    Settle();
    Drain();
    // Both signals are reached through the class, not through this test's manager, and their
    // handlers refer to locals of this test. They are unsubscribed before the first ASSERT, which
    // could return early and leave them connected.
    LoginManager::AccountLostScreenRequested().Unsubscribe(lostToken);
    LoginManager::ErrorScreenRequested().Unsubscribe(errorToken);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(errorScreens, 0);
    EXPECT_EQ(reports[0].errorCode, "1009.c");
    EXPECT_EQ(reports[0].deviceId, PlayFabProvider::DeviceID());
    EXPECT_EQ(reports[0].playFabId, devicePlayer_);
    EXPECT_FALSE(reports[0].deviceModel.empty());
    EXPECT_TRUE(reports[0].deviceOS.starts_with("Linux ")) << reports[0].deviceOS;
    EXPECT_EQ(facebook_.LastErrorCode(), "1009.c");
    EXPECT_FALSE(facebook_.TempSuspendedLogin());
    const auto* lost = LastEvent("account_lost");
    EXPECT_EQ(Text(lost, "error_code"), "1009.c");
    EXPECT_EQ(Text(lost, "error_message"), "down");
    const auto events = Backend().EventNames(devicePlayer_);
    // The loss is recorded twice, in the analytics log checked above and among the player's events
    // at the backend.
    EXPECT_NE(std::find(events.begin(), events.end(), "account_lost"), events.end());
}

TEST_F(LoginManagerTest, TheTestServiceIsNeverOfferedOnAPlayersDevice) {
    TestLoginManager test;
    EXPECT_FALSE(test.DeviceSupportsService());
    EXPECT_FALSE(test.IsLoggedIn());
    EXPECT_EQ(test.ServiceName(), "test");
}

struct ServiceCase {
    LoginService service;
    const char* name;
    bool supportedHere;  // on this device, which has no Sign in with Apple
    bool canLogout;
};

TEST_F(LoginManagerTest, EachServicesManagerAnswersForItsPlatform) {
    const ServiceCase cases[] = {
        {LoginService::Facebook, "facebook", true, true},
        {LoginService::Apple, "apple", false, false},
        {LoginService::Google, "google", true, true},
        {LoginService::Test, "test", false, true},
    };
    for (const auto& c : cases) {
        const auto manager = LoginManager::Create(c.service);
        ASSERT_NE(manager, nullptr) << c.name;
        // Init comes before the questions because a manager may learn only there whether the
        // device supports its service, as the Apple check at the end shows.
        manager->Init();
        EXPECT_EQ(manager->Service(), c.service) << c.name;
        EXPECT_EQ(manager->ServiceName(), c.name);
        EXPECT_EQ(manager->DeviceSupportsService(), c.supportedHere) << c.name;
        EXPECT_EQ(manager->CanLogout(), c.canLogout) << c.name;
        EXPECT_FALSE(manager->IsLoggedIn()) << c.name;
        EXPECT_FALSE(manager->IsLoggedInAndConnected()) << c.name;
    }
    // Guest has a name but no manager, so a caller of Create has to expect null.
    EXPECT_EQ(LoginManager::Create(LoginService::Guest), nullptr);
    EXPECT_EQ(LoginManager::ServiceNameOf(LoginService::Guest), "guest");
    PlatformSignInTesting::SetSupported(Platform::Apple, true);
    AppleLoginManager apple;
    EXPECT_FALSE(apple.DeviceSupportsService()) << "until it starts";
    apple.Init();
    EXPECT_TRUE(apple.DeviceSupportsService());
}

TEST_F(LoginManagerTest, TheTestServiceConnectsQuicklyAndIsNeverSignedIn) {
    TestLoginManager test;
    int succeeded = 0;
    // The success callback has to run before this call returns, as no Settle() follows. FAIL()
    // returns from the function it stands in, which works in the second lambda because that one
    // returns void.
    test.ConnectDeviceToPlatformQuick([&] { ++succeeded; }, [] { FAIL() << "the test service never fails"; });
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(test.GetCurrentServiceID(), PlayFabProvider::DeviceID());
    EXPECT_EQ(test.ServiceUserId(), PlayFabProvider::DeviceID());
}

// Connected is more than signed in: the backend's account info must show the identity that is signed in.
TEST_F(LoginManagerTest, ConnectedMeansTheAccountInfoShowsTheSignedInIdentity) {
    // Signing in at the platform directly skips the manager's link step, which leaves the player
    // signed in but not connected.
    sdk::signin::PlatformSignIn::SignIn(Platform::Facebook, nullptr, nullptr);
    Settle();
    ASSERT_TRUE(facebook_.IsLoggedIn());
    EXPECT_FALSE(facebook_.IsLoggedInAndConnected()) << "not linked yet";
    facebook_.ConnectDeviceToPlatform(nullptr);
    Settle();
    EXPECT_TRUE(facebook_.IsLoggedInAndConnected());
    // The signed-in identity is fb-1, so an account info that names fb-2 no longer matches, even
    // though a Facebook user is linked.
    User().AccountInfo->PlatformUserIds["facebook"] = "fb-2";
    EXPECT_FALSE(facebook_.IsLoggedInAndConnected()) << "the account holds another Facebook user";

    PlatformSignInTesting::SetAccount(Platform::Google, "g-1");
    GoogleLoginManager google;
    google.ConnectDeviceToPlatform(nullptr);
    Settle();
    EXPECT_TRUE(google.IsLoggedInAndConnected());
    EXPECT_TRUE(google.ConnectedToPlayfab());
    User().AccountInfo->PlatformUserIds.erase("google");
    EXPECT_TRUE(google.IsLoggedIn());
    EXPECT_FALSE(google.IsLoggedInAndConnected());
}

// A cancelled sign-in ends the flow quietly, a failed one after its error: the screen that started it waits for
// neither forever.
TEST_F(LoginManagerTest, EverySignInThatFailsEndsTheFlowAndOnlyARealFailureShowsAnError) {
    PlatformSignInTesting::SetAccount(Platform::Google, "g-1");
    PlatformSignInTesting::SignIns().FailNext(1, {true, "cancelled"});
    GoogleLoginManager google;
    // Holds three states: empty while the callback has not run, then true or false. Comparing with
    // false therefore also fails for a flow that did not end.
    std::optional<bool> finished;
    google.ConnectDeviceToPlatform([&](bool result, bool) { finished = result; });
    Settle();
    EXPECT_EQ(finished, false);
    EXPECT_EQ(google.LastErrorCode(), "");
    PlatformSignInTesting::SignIns().FailNext(1, {false, "SIGN_IN_FAILED"});
    google.ConnectDeviceToPlatform(nullptr);
    Settle();
    EXPECT_EQ(google.LastErrorCode(), "1015");
    PlatformSignInTesting::SignIns().FailNext(1, {false, "network"});
    facebook_.ConnectDeviceToPlatform(nullptr);
    Settle();
    EXPECT_EQ(facebook_.LastErrorCode(), "1016");
}

}  // namespace
