/*
 * Runs the hub's privacy paths and then reads what the support, analytics, attribution, consent
 * and preference services recorded. The fixture makes a hub for each test on a TestHost. Relaunch
 * serves two ends here: it shows what outlives a run, and it gives each row of a table a new
 * start.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameSetup/HXCore/Rivoviro.h"
#include "GameSetup/ServicesHandler.h"
#include "Platform/Analytics/Analytics.h"
#include "Platform/Attribution/Attribution.h"
#include "Platform/Consent/ConsentManager.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Support/SupportDesk.h"

namespace {

using sdk::consent::ConsentTesting;

class ServicesHandlerPrivacyTest : public ::testing::Test, protected engine::TestHost {
protected:
    ServicesHandler& hub = *ServicesHandler::CreateInstance();
};

TEST_F(ServicesHandlerPrivacyTest, DeletingThePlayersDataClearsEveryServiceAndEveryPreferenceForGood) {
    engine::PlayerPrefs::SetString("last_deviceId", "device-7");
    engine::PlayerPrefs::SetInt("GDPR", 1);
    // Saved first, so that the keys are on disk: a deletion that only changed memory would show
    // them again after the relaunch.
    engine::PlayerPrefs::Save();
    ServicesHandler::LeaveBreadCrumb("app_launch_6");
    hub.DeleteGDPRDataFor("A1B2");
    const auto& support = sdk::support::SupportDeskTesting::Record();
    EXPECT_TRUE(support.breadCrumbs.empty());
    EXPECT_TRUE(support.anonymousUserCleared);
    EXPECT_EQ(sdk::analytics::DataResets(), 1);
    EXPECT_TRUE(sdk::attribution::IsUserAnonymized());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("last_deviceId"));
    Relaunch();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("last_deviceId")) << "a crash after the deletion brings nothing back";
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("GDPR"));
}

TEST_F(ServicesHandlerPrivacyTest, ThePrivacyFlowFinishesOnceHoweverItEnds) {
    struct Case {
        const char* name;
        bool available;
        bool formFails;
        int formsShown;
        bool warned;
    };
    // A form that fails to load still counts as shown, so the second row expects 1 form and a
    // warning. Without a consent manager no form is asked for.
    const Case cases[] = {
        {"shown and closed", true, false, 1, false},
        {"the form cannot load", true, true, 1, true},
        {"no consent manager", false, false, 0, false},
    };
    for (const Case& c : cases) {
        Relaunch();
        ClearLogs();
        // The fixture's reference was bound before the relaunch, so each row takes the hub of its
        // own run.
        ServicesHandler& fresh = *ServicesHandler::CreateInstance();
        ConsentTesting::SetAvailable(c.available);
        if (c.formFails) {
            ConsentTesting::Forms().FailNext(1, "form unavailable");
        }
        // A count rather than a flag: a flow that never calls back leaves 0, and one that reports
        // both the failure and the end gives 2.
        int finished = 0;
        fresh.LoadAndShowCmpFlowToExistingUsers([&] { ++finished; });
        EXPECT_EQ(finished, 1) << c.name;
        EXPECT_EQ(ConsentTesting::FormsShown(), c.formsShown) << c.name;
        EXPECT_EQ(Logged(engine::LogType::Warning, "form unavailable"), c.warned) << c.name;
    }
    // The last row left the consent manager unavailable, so this is the path without a form,
    // called with no callback.
    EXPECT_NO_THROW(ServicesHandler::CreateInstance()->LoadAndShowCmpFlowToExistingUsers(nullptr));
}

TEST_F(ServicesHandlerPrivacyTest, ThePrivacyButtonTextComesFromTheConsentManager) {
    ConsentTesting::SetPrivacyButtonText("Privacy options");
    EXPECT_EQ(Rivoviro::GDPR().GetPrivacyButtonText(), "Privacy options");
    // The text set above must not show once the manager is unavailable.
    ConsentTesting::SetAvailable(false);
    EXPECT_EQ(Rivoviro::GDPR().GetPrivacyButtonText(), "");
}

}  // namespace
