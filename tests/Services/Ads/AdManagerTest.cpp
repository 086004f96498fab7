/*
 * Covers the banner decision, the running of a row of rewarded ads and the notice for an ad that
 * failed. The banner tests build configuration, server settings and inventory for each case and
 * ask a new manager. The rewarded tests script the results of coming ads and advance frames by
 * hand, which separates what is reported at once from what is reported later.
 */
#include "Data/Economy/UserInventory.h"
#include "Services/Ads/AdManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Data/Config/ConfigValues.h"
#include "Data/Player/UserData.h"
#include "Platform/Ads/RewardedAds.h"
#include "Platform/Ads/RewardedAdsTesting.h"
#include "Platform/Engine/EnumNames.h"
#include "Platform/Engine/TestHost.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/PurchaseManager.h"

namespace {

class AdManagerTest : public ::testing::Test {
protected:
    engine::TestHost host_;
};

TEST_F(AdManagerTest, BannerShowsOnlyWhenConfiguredNotHiddenAndForcedAdsAllowed) {
    struct Case {
        bool configured;
        bool hiddenByServer;
        bool noForcedAds;
        bool goldenTicket;
        bool shown;
    };
    // The first row is the only one that meets every condition. Each other row changes one of
    // them, so each condition is shown to hide the banner alone.
    const Case cases[] = {{true, false, false, false, true},  {false, false, false, false, false},
                          {true, true, false, false, false},  {true, false, true, false, false},
                          {true, false, false, true, false}};
    for (const Case& c : cases) {
        host_.Relaunch();
        PlayFabManager& manager = PlayFabManager::CreateInstance();
        auto config = std::make_shared<ConfigValues>();
        config->showBannerAds = c.configured;
        manager.TitleData().SetConfigValues(config);
        if (c.hiddenByServer) {
            manager.CurrentServerSettings().hideBannerAds = true;
        }
        // Fetched after the relaunch, so the items go into the inventory of this case and none
        // carry over from the one before.
        auto inventory = UserData::Instance().Inventory;
        const auto hold = [&inventory](const char* id) {
            auto instance = std::make_shared<sdk::playfab::ItemInstance>();
            instance->ItemId = id;
            inventory->AddItem(instance);
        };
        if (c.noForcedAds) {
            hold("no_forced_ads");
        }
        if (c.goldenTicket) {
            hold("lt.subscription.goldenticket.monthly");
            // The ticket takes effect through the list of active subscriptions, so the list is
            // refreshed once the item is in the inventory.
            PurchaseManager::Instance().UpdateActiveSubscriptionsList(*inventory);
        }
        AdManager ads;
        // The update works out the answer and the query below reads it back, so the update has to
        // come first.
        EXPECT_EQ(ads.UpdateShouldShowBanner(), c.shown);
        EXPECT_EQ(ads.ShouldShowBannerAd(), c.shown);
    }
}

// The first call finds no PlayFab manager at all, the second a manager without configuration
// values. Both must answer false.
TEST_F(AdManagerTest, WithoutConfigurationOrBackendTheBannerStaysDown) {
    AdManager ads;
    EXPECT_FALSE(ads.UpdateShouldShowBanner());
    PlayFabManager::CreateInstance();
    EXPECT_FALSE(ads.UpdateShouldShowBanner());
}

class RewardedAdsTest : public AdManagerTest {
protected:
    // Ads start out ready and loaded, and one without a scripted result completes. Tests change
    // only what they are about.
    void SetUp() override {
        sdk::ads::RewardedAdsTesting::SetInitialized(true);
        sdk::ads::RewardedAdsTesting::SetLoaded(true);
    }

    void Show(std::int32_t count) {
        // Success and failure go into one list, failures by the name of their reason, so a second
        // report would show as an extra entry.
        ads_.ShowRewardedAds(count, "spot", [this] { outcomes_.push_back("finished"); },
                             [this](LVPurchaseFailureReason reason) {
                                 outcomes_.push_back(std::string(engine::EnumName(reason)));
                             });
    }

    AdManager ads_;
    std::vector<std::string> outcomes_;
};

// The first ad is shown within the call, and its result arrives a frame later and shows the
// second. Finished is reported once for the whole row, after two frames.
TEST_F(RewardedAdsTest, EachAdReportsInALaterFrameAndTheRowGoesOn) {
    Show(2);
    EXPECT_TRUE(outcomes_.empty());
    EXPECT_EQ(sdk::ads::RewardedAds::Shown().size(), 1u);
    host_.Frames(1);
    EXPECT_TRUE(outcomes_.empty());
    EXPECT_EQ(sdk::ads::RewardedAds::Shown().size(), 2u);
    host_.Frames(1);
    EXPECT_EQ(outcomes_, (std::vector<std::string>{"finished"}));
}

TEST_F(RewardedAdsTest, TheFirstAdThatDoesNotCompleteStopsTheRow) {
    struct Case {
        sdk::ads::ShowResult second;
        const char* reported;
    };
    for (const Case& c : {Case{sdk::ads::ShowResult::Canceled, "UserCanceled"},
                          Case{sdk::ads::ShowResult::Failed, "AdUnavailable"}}) {
        outcomes_.clear();
        sdk::ads::RewardedAdsTesting::Shows().SucceedNext(1);
        sdk::ads::RewardedAdsTesting::Shows().FailNext(1, c.second);
        Show(3);
        // More frames than three ads need, so a row that went on after the failure would have time
        // to show it.
        host_.Frames(5);
        EXPECT_EQ(outcomes_, (std::vector<std::string>{c.reported}));
    }
    // Two cases of two ads each: the third ad of neither row was shown.
    EXPECT_EQ(sdk::ads::RewardedAds::Shown().size(), 4u);
}

// Neither call waits for a frame. The outcomes are not cleared in between, so the second list
// holds both reports.
TEST_F(RewardedAdsTest, NoAdsFinishAtOnceAndAnUninitialisedPlacementFailsAtOnce) {
    Show(0);
    EXPECT_EQ(outcomes_, (std::vector<std::string>{"finished"}));
    sdk::ads::RewardedAdsTesting::SetInitialized(false);
    Show(1);
    EXPECT_EQ(outcomes_, (std::vector<std::string>{"finished", "AdsNotInitialized"}));
    EXPECT_TRUE(sdk::ads::RewardedAds::Shown().empty());
}

// Unlike missing initialisation, a missing ad is reported through the later frame that a shown ad
// would use.
TEST_F(RewardedAdsTest, AnAdThatIsNotLoadedFailsInALaterFrame) {
    sdk::ads::RewardedAdsTesting::SetLoaded(false);
    Show(1);
    EXPECT_TRUE(outcomes_.empty());
    host_.Frames(1);
    EXPECT_EQ(outcomes_, (std::vector<std::string>{"AdUnavailable"}));
}

// The manager is destroyed while the first ad is still open, so the row must keep its own count
// and callbacks and not reach back into the manager. The failure callback may be null.
TEST_F(RewardedAdsTest, TheRowOutlivesTheManagerThatStartedIt) {
    {
        AdManager shortLived;
        shortLived.ShowRewardedAds(2, "spot", [this] { outcomes_.push_back("finished"); }, nullptr);
    }
    host_.Frames(2);
    EXPECT_EQ(outcomes_, (std::vector<std::string>{"finished"}));
}

// The screens float the notice (tests/UI/ScreenConnectionsTest.cpp).
TEST_F(AdManagerTest, AFailedAdIsAnnouncedUnlessThePlayerCancelledOrLacksFunds) {
    int announced = 0;
    const auto listening = AdManager::NoAdAvailable().Subscribe([&announced] { ++announced; });
    struct Case {
        LVPurchaseFailureReason reason;
        int announced;
    };
    for (const Case& c : {Case{LVPurchaseFailureReason::UserCanceled, 0},
                          Case{LVPurchaseFailureReason::InsufficientFunds, 0},
                          Case{LVPurchaseFailureReason::AdUnavailable, 1},
                          Case{LVPurchaseFailureReason::AdsNotInitialized, 1}}) {
        announced = 0;
        AdManager::CreateAdUnavailableFloater(c.reason);
        EXPECT_EQ(announced, c.announced) << engine::EnumName(c.reason);
    }
    // The event is static and the listener refers to a local counter, so it has to be removed
    // before the test returns.
    AdManager::NoAdAvailable().Unsubscribe(listening);
}

}  // namespace
