/*
 * Runs InterstitialAdsPlacement against the simulated ads SDK and checks three outputs together:
 * the callback given to ShowAd, the analytics events, and the SDK's count of load requests. A test
 * first scripts how coming loads or shows end, then calls the placement, then moves the host's
 * simulated clock, since results arrive and retry timers run only as frames pass. The load count
 * is what reveals the retry chain: it must rise at the expected second and must not rise twice.
 * Scripted results, counts and logged events are shared through static SDK calls, so a test with
 * several cases relaunches the host between them.
 */
#include "Services/Ads/InterstitialAdsPlacement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Ads/InterstitialAds.h"
#include "Platform/Analytics/Analytics.h"
#include "Platform/Engine/TestHost.h"

namespace {

using sdk::ads::InterstitialResult;

class InterstitialPlacementTest : public ::testing::Test {
protected:
    engine::TestHost host_;
    std::shared_ptr<InterstitialAdsPlacement> placement_ = std::make_shared<InterstitialAdsPlacement>();

    // Keeps the order of logging and drops events with another prefix, so a test can compare the
    // whole list and notice an extra or missing ad event.
    static std::vector<std::string> AdEvents() {
        std::vector<std::string> names;
        for (const auto& event : sdk::analytics::LoggedEvents()) {
            if (event.name.starts_with("interstitial_ad_")) {
                names.push_back(event.name);
            }
        }
        return names;
    }
};

TEST_F(InterstitialPlacementTest, EachEndOfAnAdIsReportedAndTheNextIsAskedFor) {
    struct Case {
        const char* name;
        bool loaded;
        InterstitialResult result;
        std::vector<std::string> events;
        const char* outcome;
        float loadAfter;  // seconds before the next ad is asked for
    };
    // In the last row no ad is loaded, so the scripted show result plays no part: the caller gets
    // the failure callback, and a load starts at once and succeeds within the same frame. Only a
    // failed display waits 2 s before its load.
    const Case cases[] = {
        {"closed", true, InterstitialResult::Closed,
         {"interstitial_ad_started", "interstitial_ad_completed"}, "seen", 0.0F},
        {"closed without its network", true, InterstitialResult::ClosedWithoutNetwork,
         {"interstitial_ad_started", "interstitial_ad_completed"}, "not seen", 0.0F},
        {"not displayed", true, InterstitialResult::DisplayFailed, {"interstitial_ad_failed"}, "failed", 2.0F},
        {"none ready", false, InterstitialResult::Closed,
         {"interstitial_ad_unavailable", "interstitial_ad_loaded"}, "failed", 0.0F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The expectations are absolute, one load and an exact event list, so counts and events of
        // the previous case must be gone. The placement is rebuilt as well, to start without an
        // earlier retry count.
        host_.Relaunch();
        placement_ = std::make_shared<InterstitialAdsPlacement>();
        sdk::ads::InterstitialAds::Initialize();
        sdk::ads::InterstitialAdsTesting::SetLoaded(c.loaded);
        sdk::ads::InterstitialAdsTesting::Shows().FailNext(1, c.result);
        std::vector<std::string> outcomes;
        placement_->ShowAd("double_tracks", [&outcomes](bool seen) { outcomes.push_back(seen ? "seen" : "not seen"); },
                           [&outcomes] { outcomes.push_back("failed"); });
        host_.Frames(1);
        EXPECT_EQ(outcomes, std::vector<std::string>{c.outcome});
        EXPECT_EQ(AdEvents(), c.events);
        // The extra 0.1 s carries the clock just past the timer: 2.1 s for the failed display, 0.1
        // s for the others.
        host_.Advance(c.loadAfter + 0.1F);
        EXPECT_EQ(sdk::ads::InterstitialAds::LoadCount(), 1) << "the next ad is asked for";
    }
}

TEST_F(InterstitialPlacementTest, AShowThatFindsNoAdJoinsTheRetriesUnderWay) {
    // Two failures make three loads in all: the first at once, the second after 2 s, the third
    // after 4 s more, which succeeds.
    sdk::ads::InterstitialAdsTesting::Loads().FailNext(2, "no fill");
    placement_->InitAdPlacement(false);
    host_.Frames(1);
    ASSERT_EQ(sdk::ads::InterstitialAds::LoadCount(), 1);
    // Both callbacks may be null. Each of these shows finds no ad, yet neither may start a load of
    // its own while a retry is pending.
    placement_->ShowAd("double_tracks", nullptr, nullptr);
    placement_->ShowAd("double_tracks", nullptr, nullptr);
    EXPECT_EQ(sdk::ads::InterstitialAds::LoadCount(), 1) << "the retry in 2 s stands for them";
    host_.Advance(2.1F);
    EXPECT_EQ(sdk::ads::InterstitialAds::LoadCount(), 2);
    host_.Advance(4.1F);
    EXPECT_EQ(sdk::ads::InterstitialAds::LoadCount(), 3);
    EXPECT_TRUE(placement_->IsLoaded());
    // A second chain of retries, or one that went on after success, would raise the count during
    // this long wait.
    host_.Advance(64.0F);
    EXPECT_EQ(sdk::ads::InterstitialAds::LoadCount(), 3) << "one chain, and it ended with the ad";
}

TEST_F(InterstitialPlacementTest, FailedLoadsWaitLongerEachTimeAndAnAdIsReportedAsAnInterstitial) {
    sdk::ads::InterstitialAdsTesting::Loads().FailNext(3, "no fill");
    placement_->InitAdPlacement(false);
    EXPECT_TRUE(placement_->IsEnabled());
    host_.Frames(1);
    for (const float wait : {2.0F, 4.0F, 8.0F}) {
        // The count is read afresh in each round, so the check is about one step. For the 4 s
        // wait, nothing may load by 3.5 s and exactly one load must have come by 4.1 s.
        const int loads = sdk::ads::InterstitialAds::LoadCount();
        host_.Advance(wait - 0.5F);
        EXPECT_EQ(sdk::ads::InterstitialAds::LoadCount(), loads) << "still waiting " << wait << " s";
        host_.Advance(0.6F);
        EXPECT_EQ(sdk::ads::InterstitialAds::LoadCount(), loads + 1) << "loads again after " << wait << " s";
    }
    host_.Frames(1);
    EXPECT_EQ(placement_->RetryAttempt(), 0) << "a loaded ad resets the count";
    // The three failed loads log no event with this prefix; only the successful fourth one does.
    EXPECT_EQ(AdEvents(), std::vector<std::string>{"interstitial_ad_loaded"});

    placement_->ShowAd("double_tracks", nullptr, nullptr);
    host_.Frames(1);
    const auto& events = sdk::analytics::LoggedEvents();
    const auto started = std::find_if(events.begin(), events.end(),
                                      [](const auto& event) { return event.name == "interstitial_ad_started"; });
    ASSERT_NE(started, events.end());
    EXPECT_EQ(started->parameters.at("interstitial"), sdk::analytics::ParameterValue(std::string("true")));
    EXPECT_EQ(started->parameters.at("placement"), sdk::analytics::ParameterValue(std::string("double_tracks")));
    // The key itself must be absent, not merely false, so that the event cannot be taken for one
    // of a rewarded ad.
    EXPECT_EQ(started->parameters.count("rewarded"), 0U);
}

}  // namespace
