/*
 * Checks how RewardedAdsPlacement loads, shows and reports rewarded ads, using the simulated SDK
 * and the host's clock. Load and show results are scripted in advance, the placement is called,
 * and frames or seconds are then run so that callbacks and retry timers can fire. Each path is
 * judged by the caller's callback, the ordered "video_ad_" events and the number of loads asked
 * for. The SDK state is static, so the cases of one test are separated by a relaunch and a new
 * placement.
 */
#include "Services/Ads/RewardedAdsPlacement.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Ads/RewardedAds.h"
#include "Platform/Ads/RewardedAdsTesting.h"
#include "Platform/Analytics/Analytics.h"
#include "Platform/Engine/TestHost.h"
#include "PlayFab/LVPurchaseFailureReason.h"

namespace {

class PlacementTest : public ::testing::Test {
protected:
    engine::TestHost host_;
    std::shared_ptr<RewardedAdsPlacement> placement_ = std::make_shared<RewardedAdsPlacement>();

    static std::vector<std::string> AdEvents() {
        std::vector<std::string> names;
        for (const auto& event : sdk::analytics::LoggedEvents()) {
            if (event.name.starts_with("video_ad_")) {
                names.push_back(event.name);
            }
        }
        return names;
    }
};

TEST_F(PlacementTest, FailedLoadsWaitTwiceAsLongEachTimeUpToSixtyFourSeconds) {
    // The delay doubles with each failure and stops growing at 64 s: three failures give 8 s, six
    // give 64 s, and nine still give 64 s instead of 512 s.
    const std::pair<int, float> delays[] = {{1, 2.0F}, {2, 4.0F}, {3, 8.0F}, {4, 16.0F}, {6, 64.0F}, {9, 64.0F}};
    for (const auto& [failures, seconds] : delays) {
        EXPECT_FLOAT_EQ(RewardedAdsPlacement::RetryDelaySeconds(failures), seconds) << failures;
    }
    // Four failures use up the waits of 2, 4, 8 and 16 s, so the load after the last wait is the
    // one that succeeds.
    sdk::ads::RewardedAdsTesting::Loads().FailNext(4, "no fill");
    placement_->CreateAndLoadAd();
    host_.Frames(1);
    for (const float wait : {2.0F, 4.0F, 8.0F, 16.0F}) {
        // Taken before the clock moves, so each round proves that exactly one load follows its own
        // wait, whatever came before.
        const int loads = sdk::ads::RewardedAds::LoadCount();
        host_.Advance(wait - 0.5F);
        EXPECT_EQ(sdk::ads::RewardedAds::LoadCount(), loads) << "still waiting " << wait << " s";
        host_.Advance(0.6F);
        EXPECT_EQ(sdk::ads::RewardedAds::LoadCount(), loads + 1) << "loads again after " << wait << " s";
    }
    host_.Frames(1);
    EXPECT_EQ(placement_->RetryAttempt(), 0) << "a loaded ad resets the count";
    EXPECT_TRUE(sdk::ads::RewardedAds::IsLoaded());
    EXPECT_EQ(AdEvents(), std::vector<std::string>{"video_ad_loaded"});
}

TEST_F(PlacementTest, EachEndOfAnAdIsReportedAndLoadsTheNext) {
    struct Case {
        sdk::ads::ShowResult result;
        const char* event;
        const char* outcome;
        float loadAfter;  // seconds before the next ad is asked for
    };
    // A player who closes the ad early and an ad that cannot be displayed both reach the failure
    // callback, but with different reasons. Only the display failure delays the next load.
    const Case cases[] = {{sdk::ads::ShowResult::Completed, "video_ad_completed", "finished", 0.0F},
                          {sdk::ads::ShowResult::Canceled, "video_ad_closed", "UserCanceled", 0.0F},
                          {sdk::ads::ShowResult::DisplayFailed, "video_ad_failed", "UnspecifiedServerError", 2.0F}};
    for (const Case& c : cases) {
        host_.Relaunch();
        placement_ = std::make_shared<RewardedAdsPlacement>();
        sdk::ads::RewardedAdsTesting::SetInitialized(true);
        sdk::ads::RewardedAdsTesting::SetLoaded(true);
        sdk::ads::RewardedAdsTesting::Shows().FailNext(1, c.result);
        std::vector<std::string> outcomes;
        placement_->ShowAd("spot", [&outcomes] { outcomes.push_back("finished"); },
                           [&outcomes](LVPurchaseFailureReason reason) {
                               outcomes.push_back(std::string(engine::EnumName(reason)));
                           });
        host_.Frames(1);
        EXPECT_EQ(outcomes, std::vector<std::string>{c.outcome}) << c.event;
        EXPECT_EQ(AdEvents(), (std::vector<std::string>{"video_ad_started", c.event})) << c.event;
        // Straight after the frame a completed or canceled ad has already asked for the next one,
        // while a failed display has not: its load comes only once 2 s have passed.
        EXPECT_EQ(sdk::ads::RewardedAds::LoadCount(), c.loadAfter > 0.0F ? 0 : 1) << c.event;
        host_.Advance(c.loadAfter + 0.1F);
        EXPECT_EQ(sdk::ads::RewardedAds::LoadCount(), 1) << c.event << ": the next ad is asked for";
    }
    // No ad is set as loaded after this relaunch, so the show must end as unavailable without a
    // started event. It also shows that null callbacks are accepted on this path.
    host_.Relaunch();
    placement_ = std::make_shared<RewardedAdsPlacement>();
    placement_->ShowAd("spot", nullptr, nullptr);
    EXPECT_EQ(AdEvents(), std::vector<std::string>{"video_ad_unavailable"});
}

}  // namespace
