/*
 * Drives AdManager's banner handling against a simulated ads SDK: when a banner appears and
 * disappears, how failed loads are retried, on which side it sits, and how its background bar and
 * height are computed. A test changes an input such as the inventory, a server setting or a
 * variant, calls UpdateShouldShowBanner so that the manager decides anew, and then runs frames to
 * let the load finish. Results are read from BannerAds, from the logged events, and from the
 * layouts and safe-area refreshes that the fixture records through two static AdManager events.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Data/Config/ConfigValues.h"
#include "Data/Economy/UserInventory.h"
#include "Data/Player/UserData.h"
#include "Platform/Ads/BannerAds.h"
#include "Platform/Ads/RewardedAdsTesting.h"
#include "Platform/Analytics/Analytics.h"
#include "Platform/Engine/TestHost.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/PlayFabProvider.h"
#include "Services/Ads/AdManager.h"
#include "Services/Ads/BannerAdsPlacement.h"
#include "Services/Ads/LoggedAdEvents.h"

namespace {

using Layout = AdManager::BannerBackgroundLayout;

class BannerTest : public ::testing::Test {
protected:
    // Declared before ads_, so the host is constructed first and destroyed last, and the manager
    // lives entirely within it.
    engine::TestHost host_;
    PlayFabManager* manager_ = nullptr;
    AdManager ads_;
    std::vector<Layout> layouts_;
    int refreshes_ = 0;
    engine::Event<const Layout&>::Token layoutToken_ = 0;
    engine::Event<>::Token refreshToken_ = 0;

    void SetUp() override {
        manager_ = &PlayFabManager::CreateInstance();
        // Banners are switched on in the config and the ads marked as initialized, so each test
        // starts with a banner allowed and only has to take away the condition it is about.
        auto config = std::make_shared<ConfigValues>();
        config->showBannerAds = true;
        manager_->TitleData().SetConfigValues(config);
        sdk::ads::RewardedAdsTesting::SetInitialized(true);
        layoutToken_ = AdManager::BannerBackgroundChanged().Subscribe([this](const Layout& l) { layouts_.push_back(l); });
        refreshToken_ = AdManager::SafeAreaRefreshRequested().Subscribe([this] { ++refreshes_; });
    }
    // Both events are static while the handlers capture this, so a subscription left behind would
    // write into a destroyed fixture.
    void TearDown() override {
        AdManager::BannerBackgroundChanged().Unsubscribe(layoutToken_);
        AdManager::SafeAreaRefreshRequested().Unsubscribe(refreshToken_);
    }

    // The ads manager's frame, then the engine's.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            ads_.Update();
            host_.Frames(1);
        }
    }
};

TEST_F(BannerTest, TheBannerComesUpOnceLoadedGoesWithTheNoAdsItemAndReturnsAsANewBanner) {
    ads_.UpdateShouldShowBanner();
    Frames(3);
    ASSERT_TRUE(ads_.IsShowingBannerAds());
    EXPECT_TRUE(sdk::ads::BannerAds::IsShowing());
    EXPECT_EQ(sdk::ads::BannerAds::Position(), sdk::ads::BannerPosition::TopCenter);
    ASSERT_FALSE(layouts_.empty());
    EXPECT_TRUE(layouts_.back().active);
    EXPECT_FALSE(layouts_.back().labelActive) << "the label goes once the banner has loaded";
    EXPECT_EQ(refreshes_, 1);
    // Only the host advances here, without ads_.Update, so the second refresh has to come from the
    // engine's own timing. The 0.1 s on top of the second keeps the check off the exact boundary.
    host_.Advance(1.1F);
    EXPECT_EQ(refreshes_, 2) << "and once more a second later";

    auto item = std::make_shared<sdk::playfab::ItemInstance>();
    item->ItemId = "no_forced_ads";
    UserData::Instance().Inventory->AddItem(item);
    // Adding the item is followed by an explicit call, as is removing it below; the test does not
    // rely on the manager noticing an inventory change by itself.
    ads_.UpdateShouldShowBanner();
    Frames(1);
    EXPECT_FALSE(ads_.IsShowingBannerAds());
    EXPECT_FALSE(sdk::ads::BannerAds::Exists());
    EXPECT_FALSE(layouts_.back().active);
    EXPECT_EQ(refreshes_, 3) << "the banner's area goes back to the screens";

    UserData::Instance().Inventory->RemoveItem(item);
    ads_.UpdateShouldShowBanner();
    Frames(3);
    EXPECT_TRUE(ads_.IsShowingBannerAds());
    EXPECT_TRUE(sdk::ads::BannerAds::IsShowing()) << "a banner that really shows, not the destroyed one";
}

TEST_F(BannerTest, NothingComesUpBeforeTheAdsStartOrWhenTheServerHidesBanners) {
    sdk::ads::RewardedAdsTesting::SetInitialized(false);
    ads_.UpdateShouldShowBanner();
    Frames(3);
    EXPECT_FALSE(sdk::ads::BannerAds::Exists());

    sdk::ads::RewardedAdsTesting::SetInitialized(true);
    // The config from SetUp still has showBannerAds set, so this shows that the server's hide flag
    // overrides it.
    manager_->CurrentServerSettings().hideBannerAds = true;
    EXPECT_FALSE(ads_.UpdateShouldShowBanner());
    Frames(3);
    EXPECT_FALSE(sdk::ads::BannerAds::Exists());
    EXPECT_FALSE(ads_.IsShowingBannerAds());
}

TEST_F(BannerTest, FailedBannerLoadsWaitLongerEachTimeAndTheCountNeverResets) {
    manager_->CurrentServerSettings().bannerAdsAtBottom = true;
    // The next four loads fail: the first one at once and one after each of the waits of 2, 4 and
    // 8 seconds. The fifth succeeds.
    sdk::ads::BannerAdsTesting::Loads().FailNext(4, "no fill");
    ads_.UpdateShouldShowBanner();
    Frames(2);
    EXPECT_EQ(sdk::ads::BannerAds::Position(), sdk::ads::BannerPosition::BottomCenter);
    EXPECT_EQ(logged_ad_events::Count("banner_ad_loading_failed"), 1);
    // Each wait is checked from both sides: half a second early the count is unchanged, and 0.1 s
    // past the wait it has grown by one. For the 4 s wait that means nothing new after 3.5 s and a
    // further failure by 4.1 s.
    for (const float wait : {2.0F, 4.0F, 8.0F}) {
        const int failures = logged_ad_events::Count("banner_ad_loading_failed");
        host_.Advance(wait - 0.5F);
        EXPECT_EQ(logged_ad_events::Count("banner_ad_loading_failed"), failures) << "still waiting " << wait << " s";
        host_.Advance(0.6F);
        EXPECT_EQ(logged_ad_events::Count("banner_ad_loading_failed"), failures + 1) << "tried again after " << wait << " s";
    }
    EXPECT_FALSE(ads_.IsShowingBannerAds());
    // The wait has doubled once more to 16 s. The manager then needs a frame of its own before it
    // reports the banner as showing, and the failure count stays at 4.
    host_.Advance(16.1F);
    Frames(1);
    EXPECT_TRUE(ads_.IsShowingBannerAds());
    EXPECT_EQ(logged_ad_events::Count("banner_ad_loading_failed"), 4);
}

TEST_F(BannerTest, TheBannersSideFollowsTheServerThenThePlayersVariants) {
    EXPECT_FALSE(AdManager::PositionBannerAdsAtTheBottom());
    // With the server flag unset the player's variant decides; further down the flag is set
    // against an at_top variant and the flag wins.
    manager_->Provider().UpdateVariants({{"banner_ads_variant", "at_bottom"}});
    EXPECT_TRUE(AdManager::PositionBannerAdsAtTheBottom());
    manager_->Provider().UpdateVariants({{"banner_ads_variant", "at_top"}});
    manager_->CurrentServerSettings().bannerAdsAtBottom = true;
    EXPECT_TRUE(AdManager::PositionBannerAdsAtTheBottom());
}

TEST_F(BannerTest, TheBarHangsBesideTheSafeAreaOnTheBannersSide) {
    struct Case {
        bool atBottom;
        bool loaded;
        float edge;
        float pivotY;
        float labelY;
    };
    // At the bottom the anchor is y 0 with pivot 1, so the bar's top edge touches the safe area's
    // lower edge and the bar extends downwards. At the top it is anchor 1 with pivot 0, and the
    // bar extends upwards. The label is offset by 10 in the same direction and is active only
    // until the banner has loaded.
    for (const Case& c : {Case{true, false, 0.0F, 1.0F, -10.0F}, Case{false, true, 1.0F, 0.0F, 10.0F}}) {
        const Layout layout = AdManager::BannerBackgroundLayoutFor(c.atBottom, c.loaded);
        EXPECT_EQ(layout.anchorMin.x, 0.0F);
        EXPECT_EQ(layout.anchorMax.x, 1.0F);
        EXPECT_EQ(layout.anchorMin.y, c.edge);
        EXPECT_EQ(layout.anchorMax.y, c.edge);
        EXPECT_EQ(layout.pivot.x, 0.5F);
        EXPECT_EQ(layout.pivot.y, c.pivotY);
        EXPECT_EQ(layout.labelAnchorAndPivot.y, c.pivotY);
        EXPECT_EQ(layout.labelY, c.labelY);
        EXPECT_EQ(layout.labelActive, !c.loaded);
    }
}

TEST_F(BannerTest, TheBannersHeightIsTheSdksForTheScreenTimesItsDensity) {
    sdk::ads::BannerAdsTesting::SetScreen(2.5F, 50.0F);
    // Before the start the height is the plain 50; once the density of 2.5 has been read it is 50
    // * 2.5 = 125.
    EXPECT_EQ(ads_.BannerHeight(), 50.0F) << "the density is read when the banner starts";
    ads_.UpdateShouldShowBanner();
    Frames(1);
    EXPECT_EQ(ads_.BannerHeight(), 125.0F);
}

TEST_F(BannerTest, ClicksExpansionsAndCollapsesAreReportedAsBannerEvents) {
    ads_.UpdateShouldShowBanner();
    Frames(2);
    sdk::ads::BannerAdsTesting::Click();
    sdk::ads::BannerAdsTesting::Expand();
    sdk::ads::BannerAdsTesting::Collapse();
    // The names must match the logged strings exactly, including the spelling banner_ad_expended.
    for (const char* name : {"banner_ad_clicked", "banner_ad_expended", "banner_ad_collapsed"}) {
        EXPECT_EQ(logged_ad_events::Count(name), 1) << name;
    }
    // The count check above already proves that a click event exists, so this loop cannot pass by
    // finding nothing.
    for (const auto& event : sdk::analytics::LoggedEvents()) {
        if (event.name == "banner_ad_clicked") {
            EXPECT_EQ(event.parameters.at("banner"), sdk::analytics::ParameterValue(std::string("true")));
            EXPECT_EQ(event.parameters.count("mediator"), 0U);
        }
    }
}

}  // namespace
