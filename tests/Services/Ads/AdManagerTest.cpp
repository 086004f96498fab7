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
#include "Platform/Localization/Localization.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/PurchaseManager.h"
#include "UI/FloaterTemplate.h"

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
            PurchaseManager::Instance().UpdateActiveSubscriptionsList(*inventory);
        }
        AdManager ads;
        EXPECT_EQ(ads.UpdateShouldShowBanner(), c.shown);
        EXPECT_EQ(ads.ShouldShowBannerAd(), c.shown);
    }
}

TEST_F(AdManagerTest, WithoutConfigurationOrBackendTheBannerStaysDown) {
    AdManager ads;
    EXPECT_FALSE(ads.UpdateShouldShowBanner());
    PlayFabManager::CreateInstance();
    EXPECT_FALSE(ads.UpdateShouldShowBanner());
}

class RewardedAdsTest : public AdManagerTest {
protected:
    void SetUp() override {
        sdk::ads::RewardedAdsTesting::SetInitialized(true);
        sdk::ads::RewardedAdsTesting::SetLoaded(true);
    }

    void Show(std::int32_t count) {
        ads_.ShowRewardedAds(count, "spot", [this] { outcomes_.push_back("finished"); },
                             [this](LVPurchaseFailureReason reason) {
                                 outcomes_.push_back(std::string(engine::EnumName(reason)));
                             });
    }

    AdManager ads_;
    std::vector<std::string> outcomes_;
};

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
        host_.Frames(5);
        EXPECT_EQ(outcomes_, (std::vector<std::string>{c.reported}));
    }
    EXPECT_EQ(sdk::ads::RewardedAds::Shown().size(), 4u);
}

TEST_F(RewardedAdsTest, NoAdsFinishAtOnceAndAnUninitialisedPlacementFailsAtOnce) {
    Show(0);
    EXPECT_EQ(outcomes_, (std::vector<std::string>{"finished"}));
    sdk::ads::RewardedAdsTesting::SetInitialized(false);
    Show(1);
    EXPECT_EQ(outcomes_, (std::vector<std::string>{"finished", "AdsNotInitialized"}));
    EXPECT_TRUE(sdk::ads::RewardedAds::Shown().empty());
}

TEST_F(RewardedAdsTest, AnAdThatIsNotLoadedFailsInALaterFrame) {
    sdk::ads::RewardedAdsTesting::SetLoaded(false);
    Show(1);
    EXPECT_TRUE(outcomes_.empty());
    host_.Frames(1);
    EXPECT_EQ(outcomes_, (std::vector<std::string>{"AdUnavailable"}));
}

TEST_F(RewardedAdsTest, TheRowOutlivesTheManagerThatStartedIt) {
    {
        AdManager shortLived;
        shortLived.ShowRewardedAds(2, "spot", [this] { outcomes_.push_back("finished"); }, nullptr);
    }
    host_.Frames(2);
    EXPECT_EQ(outcomes_, (std::vector<std::string>{"finished"}));
}

TEST_F(AdManagerTest, AFailedAdFloatsTheNoticeUnlessThePlayerCancelledOrLacksFunds) {
    loc::Localization::AddTerms("en-US", {{"UI/no_ad_available", "No ad right now"}});
    loc::Localization::SetCurrentLanguage("en-US");
    AdManager::CreateAdUnavailableFloater(LVPurchaseFailureReason::AdUnavailable);  // no hub: nothing to float over
    UIController& hub = HubWithFloaterTemplate();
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
        ASSERT_EQ(floaters.size(), c.floats ? 1u : 0u) << engine::EnumName(c.reason);
        if (c.floats) {
            const TextFloater& floater = *floaters.front();
            EXPECT_EQ(floater.Label()->text(), "No ad right now");
            EXPECT_FLOAT_EQ(floater.transform()->position().x, 300.0F);
            EXPECT_FLOAT_EQ(floater.transform()->position().y, 500.0F);
            EXPECT_FLOAT_EQ(floater.transform()->localScale().x, 0.6F);
            EXPECT_TRUE(floater.m_Backdrop->gameObject()->activeSelf());
            host_.Advance(1.0F);
            EXPECT_GT(floater.transform()->position().y, 530.0F) << "most of the 50 units come early";
            host_.Advance(1.1F);
            host_.Frames(1);
            EXPECT_TRUE(HubFloaters().empty()) << "gone after its 2 s";
        }
    }
}

}  // namespace
