#include "PlayFab/LoginManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Data/Economy/CurrencyManager.h"
#include "GameSetup/ServicesHandler.h"
#include "Platform/Analytics/Analytics.h"
#include "Platform/Backend/PlayFabClientTesting.h"
#include "Platform/SignIn/PlatformSignIn.h"
#include "PlayFab/BackendFixture.h"
#include "PlayFab/PlayFabProvider.h"

namespace {

using sdk::signin::Platform;
using sdk::signin::PlatformSignInTesting;

// Facebook identities over the embedded backend: this device's account, and another account that may already
// hold the identity.
class LoginManagerTest : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        PlatformSignInTesting::SetAccount(Platform::Facebook, "fb-1");
        Manager().Login();
        for (int step = 0; step < 400 && !ServicesHandler::PlayFabIsDoneLoading(); ++step) {
            host_.Advance(0.1f);
        }
        ASSERT_TRUE(ServicesHandler::PlayFabIsDoneLoading());
        Drain();
        devicePlayer_ = PlayerId();
    }

    // Another device's account that holds the Facebook identity.
    std::string OtherAccountHoldsTheIdentity() {
        const auto other = Backend().LoginWithDevice("other-device");
        EXPECT_FALSE(Backend().LinkIdentity(other.SessionTicket, "facebook", "fb-1", false).has_value());
        return other.PlayFabId;
    }

    std::string HolderOfTheIdentity() {
        const auto answer = Backend().LoginWithIdentity("facebook", "fb-1");
        const auto* login = std::get_if<sdk::playfab::LoginResult>(&answer);
        return login ? login->PlayFabId : std::string();
    }

    void Settle() {
        for (int step = 0; step < 100; ++step) {
            host_.Advance(0.1f);
        }
    }

    static const sdk::analytics::LoggedEvent* LastEvent(const std::string& name) {
        const auto& events = sdk::analytics::LoggedEvents();
        const auto found = std::find_if(events.rbegin(), events.rend(), [&](const auto& e) { return e.name == name; });
        return found == events.rend() ? nullptr : &*found;
    }
    static std::string Text(const sdk::analytics::LoggedEvent* event, const std::string& key) {
        return event ? std::get<std::string>(event->parameters.at(key)) : std::string("no event");
    }

    LoginManager facebook_{LoginManager::Services::Facebook};
    std::string devicePlayer_;
};

TEST_F(LoginManagerTest, ALinkAcceptedFinishesTheFlowAndTheIdentityReachesThisAccount) {
    int finished = 0;
    facebook_.ConnectDeviceToPlatform([&](bool success, bool guest) { finished += success && !guest ? 1 : 100; });
    Settle();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(HolderOfTheIdentity(), devicePlayer_);
    EXPECT_TRUE(facebook_.IsLoggedIn());
}

TEST_F(LoginManagerTest, ACancelledPlatformSignInEndsTheFlowWithoutError) {
    PlatformSignInTesting::SignIns().FailNext(1, {true, "cancelled"});
    bool failed = false;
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
    for (int frame = 0; frame < 100; ++frame) {
        if (PlayerId() == other) {
            ++earnedWhileSwitched;
            (*User().Currency)["CO"] += 1;
            Manager().SoftCurrencyChangedCall({Resource::Make(ResType::Currency, 1, "CO")});
        }
        host_.Advance(0.05f);
    }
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
    const SummaryCase cases[] = {
        {R"({"vizurLevel":3,"createdDate":1700000000000})", true, "", true},
        {R"({"vizurLevel":3})", false, "", true},
        {R"({"createdDate":1700000000000})", false, "1006", false},
        {R"("unreadable")", false, "1006", false},
    };
    for (const auto& c : cases) {
        LoginManager manager(LoginService::Facebook);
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
        LoginManager manager(c.service);
        bool done = false;
        manager.Logout(true, [&] { done = true; });
        Settle();
        EXPECT_EQ(manager.LastErrorCode(), c.errorCode);
        EXPECT_EQ(done, std::string(c.errorCode).empty());
    }
}

TEST_F(LoginManagerTest, ALostDeviceAccountIsReportedForSupport) {
    sdk::playfab::PlayFabClientTesting::Logins().FailNext(1, {"ServiceUnavailable", "down", 1123, 503});
    facebook_.RestoreOldDeviceId(true);
    Settle();
    Drain();
    EXPECT_EQ(facebook_.LastErrorCode(), "1009.c");
    EXPECT_FALSE(facebook_.TempSuspendedLogin());
    const auto* lost = LastEvent("account_lost");
    EXPECT_EQ(Text(lost, "error_code"), "1009.c");
    EXPECT_EQ(Text(lost, "error_message"), "down");
    const auto events = Backend().EventNames(devicePlayer_);
    EXPECT_NE(std::find(events.begin(), events.end(), "account_lost"), events.end());
}

TEST_F(LoginManagerTest, TheTestServiceIsNeverOfferedOnAPlayersDevice) {
    TestLoginManager test;
    EXPECT_FALSE(test.DeviceSupportsService());
    EXPECT_FALSE(test.IsLoggedIn());
    EXPECT_EQ(test.ServiceName(), "test");
}

}  // namespace
