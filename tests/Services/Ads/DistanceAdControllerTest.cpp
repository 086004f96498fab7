/*
 * Tests the static parts of DistanceAdController, which pay out the extra distance after a level.
 * GrantExtraDistanceReward is called directly with each source, and WatchAdForBonus is run through
 * a simulated rewarded ad that leads to the same grant or to the cancel callback. The outcome is
 * read from three places: the placements of the distance cloud calls, the logged offer results and
 * the player's count of watched ads.
 */
#include "Services/Ads/DistanceAdController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Data/Journey/FinishLevelResult.h"
#include "Data/Player/StatisticsData.h"
#include "Data/Player/UserData.h"
#include "GameSetup/ServicesHandler.h"
#include "Platform/Ads/RewardedAdsTesting.h"
#include "Platform/Analytics/Analytics.h"
#include "Platform/Engine/TestHost.h"
#include "PlayFab/PendingCloudCall.h"
#include "PlayFab/PlayFabManager.h"
#include "Services/Ads/AdManager.h"
#include "Services/Ads/DistanceOfferWorld.h"
#include "Services/Ads/LoggedAdEvents.h"

namespace {

class DistanceAdTest : public ::testing::Test {
protected:
    engine::TestHost host_;
    PlayFabManager* manager_ = nullptr;
    std::shared_ptr<FinishLevelResult> result_ = std::make_shared<FinishLevelResult>();

    // Tests also call this by hand after Relaunch, so that each case gets a newly created manager
    // instead of a pointer from before the relaunch.
    void SetUp() override { manager_ = &PlayFabManager::CreateInstance(); }

    static std::vector<std::string> DistanceCallPlacements() { return distance_offer_world::DistanceCallPlacements(); }

    static std::int32_t AdsWatched() { return UserData::Instance().Stats->numAdsWatched; }
};

TEST_F(DistanceAdTest, OnlyABonusEarnedWithAnAdCountsAnAdWatched) {
    struct Case {
        const char* source;
        std::int32_t adsWatched;
    };
    for (const Case& c : {Case{"subscriber_benefit", 0}, Case{"bought", 0}, Case{"ad", 1}}) {
        host_.Relaunch();
        SetUp();
        DistanceAdController::GrantExtraDistanceReward(c.source, result_);
        // The placement is the source with a prefix, so ad gives distance_ad, and the one-element
        // vector also rules out a second call.
        EXPECT_EQ(DistanceCallPlacements(), std::vector<std::string>{std::string("distance_") + c.source}) << c.source;
        EXPECT_EQ(logged_ad_events::OfferResults(), std::vector<std::string>{c.source}) << c.source;
        EXPECT_EQ(AdsWatched(), c.adsWatched) << c.source;
    }
}

TEST_F(DistanceAdTest, AnAdThatIsNotWatchedPaysNothingAndLetsTheLevelFlowGoOn) {
    struct Case {
        const char* name;
        bool withAds;
        bool cancel;
        const char* result;
        bool granted;
    };
    // Without an ads manager and with an ad closed early the result is the same ad_failed, so the
    // caller can treat both alike.
    const Case cases[] = {{"no ads manager", false, false, "ad_failed", false},
                          {"closed early", true, true, "ad_failed", false},
                          {"watched", true, false, "ad", true}};
    for (const Case& c : cases) {
        host_.Relaunch();
        SetUp();
        if (c.withAds) {
            ServicesHandler::SetAdManager(std::make_shared<AdManager>());
            sdk::ads::RewardedAdsTesting::SetInitialized(true);
            sdk::ads::RewardedAdsTesting::SetLoaded(true);
        }
        if (c.cancel) {
            // Only the next show is made to end as canceled; the ad counts as loaded, so this is
            // an ad that started and was not finished.
            sdk::ads::RewardedAdsTesting::Shows().FailNext(1, sdk::ads::ShowResult::Canceled);
        }
        int granted = 0;
        int cancelled = 0;
        DistanceAdController::WatchAdForBonus(result_, [&granted] { ++granted; }, [&cancelled] { ++cancelled; });
        host_.Frames(2);
        // Exactly one of the two callbacks runs in each case. The cloud call and the watched-ad
        // count go with the grant, so a cancel leaves both at 0.
        EXPECT_EQ(granted, c.granted ? 1 : 0) << c.name;
        EXPECT_EQ(cancelled, c.granted ? 0 : 1) << c.name;
        EXPECT_EQ(logged_ad_events::OfferResults(), std::vector<std::string>{c.result}) << c.name;
        EXPECT_EQ(DistanceCallPlacements().size(), c.granted ? 1u : 0u) << c.name;
        EXPECT_EQ(AdsWatched(), c.granted ? 1 : 0) << c.name;
    }
}

}  // namespace
