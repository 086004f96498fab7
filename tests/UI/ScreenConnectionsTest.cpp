// What the screens do with the lower layers' announcements.
#include <gtest/gtest.h>

#include "FloaterTemplate.h"
#include "Gameplay/Combo/GameplayTutorials.h"
#include "Platform/Engine/EnumNames.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Localization/Localization.h"
#include "PlayFab/LVPurchaseFailureReason.h"
#include "Services/Ads/AdManager.h"
#include "UI/TextFloater.h"
#include "UI/UIController.h"

namespace {

class ScreenConnectionsTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so both tests start with a host of their own.
    engine::TestHost host_;
};

TEST_F(ScreenConnectionsTest, AFailedAdFloatsTheNoticeUnlessThePlayerCancelledOrLacksFunds) {
    loc::Localization::AddTerms("en-US", {{"UI/no_ad_available", "No ad right now"}});
    loc::Localization::SetCurrentLanguage("en-US");
    AdManager::CreateAdUnavailableFloater(LVPurchaseFailureReason::AdUnavailable);  // no hub: nothing to float over
    UIController& hub = HubWithFloaterTemplate();
    // The two coordinates differ, so the checks below would show x and y swapped as well as a
    // floater that starts away from the hub.
    hub.transform()->SetPosition({300.0F, 500.0F, 0.0F});
    struct Case {
        LVPurchaseFailureReason reason;
        bool floats;
    };
    for (const Case& c : {Case{LVPurchaseFailureReason::UserCanceled, false},
                          Case{LVPurchaseFailureReason::InsufficientFunds, false},
                          Case{LVPurchaseFailureReason::AdUnavailable, true},
                          Case{LVPurchaseFailureReason::AdsNotInitialized, true}}) {
        AdManager::CreateAdUnavailableFloater(c.reason);
        const auto floaters = HubFloaters();
        // This has to be an ASSERT: front() on an empty vector is undefined, so the test must stop
        // here if the count is wrong.
        ASSERT_EQ(floaters.size(), c.floats ? 1u : 0u) << engine::EnumName(c.reason);
        if (c.floats) {
            const TextFloater& floater = *floaters.front();
            EXPECT_EQ(floater.Label()->text(), "No ad right now");
            EXPECT_FLOAT_EQ(floater.transform()->position().x, 300.0F);
            EXPECT_FLOAT_EQ(floater.transform()->position().y, 500.0F);
            EXPECT_FLOAT_EQ(floater.transform()->localScale().x, 0.6F);
            EXPECT_TRUE(floater.m_Backdrop->gameObject()->activeSelf());
            host_.Advance(1.0F);
            // The full rise would end at 550, and a steady one would be at 525 after 1 s, so
            // passing 530 shows that the movement slows towards its end.
            EXPECT_GT(floater.transform()->position().y, 530.0F) << "most of the 50 units come early";
            // This brings the total to 2.1 s, just past the floater's life. The reference taken
            // above must not be used from here on.
            host_.Advance(1.1F);
            host_.Frames(1);
            EXPECT_TRUE(HubFloaters().empty()) << "gone after its 2 s";
        }
    }
}

// The play tutorials ask the UI hub whether one of its tutorials shows: the answer is wired at start-up.
TEST_F(ScreenConnectionsTest, PlayTutorialsWaitWhileTheHubShowsATutorial) {
    EXPECT_FALSE(GameplayTutorials::IsAnyActive());
    // The state is set through a static call and this test makes no hub. Switching it off again
    // under the same name also leaves nothing active for a later test.
    UIController::SetOnboardingActive(true, "tutorial_swipe");
    EXPECT_TRUE(GameplayTutorials::IsAnyActive());
    UIController::SetOnboardingActive(false, "tutorial_swipe");
    EXPECT_FALSE(GameplayTutorials::IsAnyActive());
}

}  // namespace
