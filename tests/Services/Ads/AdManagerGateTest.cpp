/*
 * Tests when an interstitial may be shown, how interstitials and rewarded series end, and how the
 * start of the ads SDK is limited in time. Scripted ad results, a settable clock and recorded
 * cloud calls stand in for the real services. Outcomes are gathered as strings in a vector, which
 * checks their order and their number at once. Tests that loop over cases relaunch the host and
 * call SetUp again, as the manager, user data and ad state are shared singletons.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Data/Config/ConfigValues.h"
#include "Data/Economy/UserInventory.h"
#include "Data/Player/StateFlagManager.h"
#include "Data/Player/UserData.h"
#include "Platform/Ads/InterstitialAds.h"
#include "Platform/Ads/RewardedAds.h"
#include "Platform/Ads/RewardedAdsTesting.h"
#include "Platform/Analytics/Analytics.h"
#include "Platform/Engine/EnumNames.h"
#include "Platform/Engine/RealtimeClockTesting.h"
#include "Platform/Engine/TestHost.h"
#include "PlayFab/CloudCallRecorder.h"
#include "PlayFab/PendingCloudCall.h"
#include "PlayFab/PlayFabManager.h"
#include "Services/Ads/AdManager.h"

namespace {

class AdGateTest : public ::testing::Test {
protected:
    // Declared first so that it exists before the ad manager is constructed and is destroyed after
    // it.
    engine::TestHost host_;
    PlayFabManager* manager_ = nullptr;
    AdManager ads_;
    std::shared_ptr<ConfigValues> config_;

    // Also called by hand after a relaunch, so that manager_ and config_ belong to the new launch.
    // The manager shares config_, so a test may still change its values afterwards.
    void SetUp() override {
        manager_ = &PlayFabManager::CreateInstance();
        config_ = std::make_shared<ConfigValues>();
        config_->interstitialSessionDelayMinutes = 3;
        manager_->TitleData().SetConfigValues(config_);
    }

    // The opener is static and its lambda refers to a test's vector, so it must not be left for
    // the next test.
    void TearDown() override { AdManager::NoAdsOfferOpener() = nullptr; }

    // The no-ads offer records whether it opened before or after the ad and closes at once.
    void RecordOffersInto(std::vector<std::string>& order) {
        AdManager::NoAdsOfferOpener() = [&order](const std::function<void()>& onClose) {
            // Before or after is judged by whether any interstitial was shown since the launch.
            // Once one was, each later offer in the same launch reads as after.
            order.push_back(sdk::ads::InterstitialAds::ShownPlacements().empty() ? "offer before" : "offer after");
            // The ad flow goes on only when the offer reports its close, so leaving this out would
            // keep the final callback from coming.
            onClose();
        };
    }

    std::vector<std::string> ShowInterstitialAndWait() {
        std::vector<std::string> order;
        RecordOffersInto(order);
        ads_.ShowInterstitial("double_tracks", [&order] { order.push_back("finished"); },
                              [&order] { order.push_back("not shown"); });
        // The ad reports in a later frame, so the vector is complete only after these frames.
        host_.Frames(2);
        return order;
    }

    static void HoldNoForcedAds() {
        auto instance = std::make_shared<sdk::playfab::ItemInstance>();
        instance->ItemId = "no_forced_ads";
        UserData::Instance().Inventory->AddItem(instance);
    }

    // Returns the reported values in call order. Other cloud functions and other statistics are
    // passed over, so an empty result means that no watched ads were reported.
    std::vector<std::int32_t> AdsWatchedStatistics() const {
        std::vector<std::int32_t> values;
        for (const auto& call : CloudCallRecorder::Calls()) {
            if (call.functionName == "updateStatistics" &&
                call.parameters["stats"][0]["StatisticName"] == "ads_watched") {
                values.push_back(static_cast<std::int32_t>(call.parameters["stats"][0]["Value"]));
            }
        }
        return values;
    }
};

TEST_F(AdGateTest, TheInterstitialGateGivesTheFirstReasonThatApplies) {
    struct Case {
        const char* name;
        bool initialized;
        bool forced;
        bool noForcedAds;
        double secondsSinceStart;
        std::optional<std::string> reason;
    };
    // The rows follow the order of the checks: the start of the SDK comes first, then the server's
    // force switch, which overrides the item and the session length, then the item, then the
    // session. Each blocked row meets the other conditions, so its reason is the only one. 150
    // seconds are given as 2m, rounded down, and exactly 180 seconds already satisfy the 3
    // minutes.
    const Case cases[] = {
        {"not started", false, true, false, 600, "not initialized yet"},
        {"forced past the item and the session", true, true, true, 1, std::nullopt},
        {"the player's item", true, false, true, 600, "player has no_forced_ads in their inventory"},
        {"two and a half minutes of three", true, false, false, 150, "session too short; it's 2m, needs 3m"},
        {"three minutes", true, false, false, 180, std::nullopt},
    };
    for (const Case& c : cases) {
        host_.Relaunch();
        SetUp();
        if (c.initialized) {
            sdk::ads::InterstitialAds::Initialize();
        }
        manager_->CurrentServerSettings().forceInterstitials = c.forced;
        if (c.noForcedAds) {
            HoldNoForcedAds();
        }
        engine::RealtimeClockTesting::Set(c.secondsSinceStart);
        EXPECT_EQ(ads_.GetInterstitialBlockedReason("double_tracks"), c.reason) << c.name;
    }
}

// An ad closed without its network ends as finished for the player but is not remembered as seen.
// Comparing the whole vector with one entry shows both which callback ran and that it ran once.
TEST_F(AdGateTest, AnInterstitialEndsInExactlyOneCallbackAndOnlyASeenAdIsRemembered) {
    struct Case {
        const char* name;
        bool loaded;
        sdk::ads::InterstitialResult result;
        const char* outcome;
        bool seen;
    };
    const Case cases[] = {
        {"closed", true, sdk::ads::InterstitialResult::Closed, "finished", true},
        {"closed without its network", true, sdk::ads::InterstitialResult::ClosedWithoutNetwork, "finished", false},
        {"not displayed", true, sdk::ads::InterstitialResult::DisplayFailed, "not shown", false},
        {"none ready", false, sdk::ads::InterstitialResult::Closed, "not shown", false},
    };
    for (const Case& c : cases) {
        host_.Relaunch();
        SetUp();
        sdk::ads::InterstitialAds::Initialize();
        sdk::ads::InterstitialAdsTesting::SetLoaded(c.loaded);
        // Scripts the result of the next show, whatever it is, including a normal close. In the
        // last case nothing is loaded, so the scripted result is not reached.
        sdk::ads::InterstitialAdsTesting::Shows().FailNext(1, c.result);
        engine::RealtimeClockTesting::Set(600);
        std::vector<std::string> outcomes;
        ads_.ShowInterstitial("double_tracks", [&outcomes] { outcomes.push_back("finished"); },
                              [&outcomes] { outcomes.push_back("not shown"); });
        host_.Frames(2);
        EXPECT_EQ(outcomes, std::vector<std::string>{c.outcome}) << c.name;
        EXPECT_EQ(UserData::Instance().StateFlags->HasFlag("generic", AdManager::HasSeenAnyInterstitialFlag, false),
                  c.seen)
            << c.name;
    }
}

TEST_F(AdGateTest, TheNoAdsOfferComesBeforeOrAfterTheInterstitialAsConfigured) {
    struct Case {
        const char* name;
        TriBool setting;
        bool seenBefore;
        std::vector<std::string> order;
    };
    // Unset lets the seen flag decide: before a first interstitial, after it otherwise. The two
    // explicit rows carry the flag value that would give the opposite order if unset, so they show
    // that the setting wins. Finished comes last in each row, as it waits for the offer to close.
    const Case cases[] = {
        {"unset, a first interstitial", TriBool::Unset, false, {"offer before", "finished"}},
        {"unset, one seen before", TriBool::Unset, true, {"offer after", "finished"}},
        {"before", TriBool::True, true, {"offer before", "finished"}},
        {"after", TriBool::False, false, {"offer after", "finished"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host_.Relaunch();
        SetUp();
        sdk::ads::InterstitialAds::Initialize();
        engine::RealtimeClockTesting::Set(600);
        config_->showSoftPaywallBeforeInterstitial = c.setting;
        if (c.seenBefore) {
            UserData::Instance().StateFlags->AddFlag("generic", AdManager::HasSeenAnyInterstitialFlag);
        }
        EXPECT_EQ(ShowInterstitialAndWait(), c.order);
    }
}

// The first ad closes without its network, so it starts no 60 second wait, but the offer shown
// with it starts its own hour. The second show therefore runs without an offer and, being seen,
// starts the wait. The third is blocked.
TEST_F(AdGateTest, CooldownsSpaceInterstitialsAndTheirOffersAndOnlyASeenAdStartsOne) {
    sdk::ads::InterstitialAds::Initialize();
    engine::RealtimeClockTesting::Set(600);
    manager_->SetServerTimeAtLogin(1'709'622'000'000);
    config_->cooldownsInSeconds["double_tracks"] = std::map<std::string, std::int32_t>{{"0", 60}};
    config_->cooldownsInSeconds["interstitial_paywall"] = std::map<std::string, std::int32_t>{{"0", 3600}};

    sdk::ads::InterstitialAdsTesting::Shows().FailNext(1, sdk::ads::InterstitialResult::ClosedWithoutNetwork);
    EXPECT_EQ(ShowInterstitialAndWait(), (std::vector<std::string>{"offer before", "finished"}));
    EXPECT_EQ(ads_.GetInterstitialBlockedReason("double_tracks"), std::nullopt) << "no ad was seen";

    EXPECT_EQ(ShowInterstitialAndWait(), std::vector<std::string>{"finished"}) << "the offer waits an hour";
    EXPECT_EQ(ads_.GetInterstitialBlockedReason("double_tracks"), "double_tracks: 0s not past 60s");
    EXPECT_EQ(ShowInterstitialAndWait(), std::vector<std::string>{"not shown"});
    // The ad without a network counts as shown here, the blocked one does not.
    EXPECT_EQ(sdk::ads::InterstitialAds::ShownPlacements().size(), 2U);
}

TEST_F(AdGateTest, BeforeTheAdsStartNothingIsLoadedReportedOrNamed) {
    ads_.CreateAndLoadAdIfNotLoaded();
    ads_.SendVideoAdButtonShown("double_tracks");
    EXPECT_EQ(ads_.GetAdSDKIdentifier(), "none");
    EXPECT_EQ(sdk::ads::RewardedAds::LoadCount() + sdk::ads::InterstitialAds::LoadCount(), 0);

    sdk::ads::RewardedAdsTesting::SetInitialized(true);
    sdk::ads::InterstitialAds::Initialize();
    // With an interstitial already loaded the call below would have nothing to load, and its count
    // would stay at 0.
    sdk::ads::InterstitialAdsTesting::SetLoaded(false);
    ads_.CreateAndLoadAdIfNotLoaded();
    EXPECT_EQ(sdk::ads::RewardedAds::LoadCount(), 1);
    EXPECT_EQ(sdk::ads::InterstitialAds::LoadCount(), 1);
    ads_.SendVideoAdButtonShown("double_tracks");
    EXPECT_EQ(ads_.GetAdSDKIdentifier(), "AppLovin");
    int buttonEvents = 0;
    for (const auto& event : sdk::analytics::LoggedEvents()) {
        if (event.name == "video_ad_button_shown") {
            ++buttonEvents;
            EXPECT_EQ(event.parameters.at("placement"), sdk::analytics::ParameterValue(std::string("double_tracks")));
        }
    }
    // Both button calls are covered by this one count, so a total of one means that the call
    // before the start logged nothing.
    EXPECT_EQ(buttonEvents, 1);
}

// The SDK is not started here, so the gate refuses. The callback is expected without a frame
// passing, and a null finished callback is accepted.
TEST_F(AdGateTest, ABlockedInterstitialContinuesAtOnce) {
    int notShown = 0;
    ads_.ShowInterstitial("double_tracks", nullptr, [&notShown] { ++notShown; });
    EXPECT_EQ(notShown, 1);
    EXPECT_TRUE(sdk::ads::InterstitialAds::ShownPlacements().empty());
}

TEST_F(AdGateTest, ARewardedSeriesCountsItsAdsOnlyWhenEveryAdWasWatched) {
    sdk::ads::RewardedAdsTesting::SetInitialized(true);
    sdk::ads::RewardedAdsTesting::SetLoaded(true);
    std::vector<std::string> outcomes;
    const auto show = [&](std::int32_t count) {
        ads_.ShowRewardedAds(count, "spot", [&outcomes] { outcomes.push_back("finished"); },
                             [&outcomes](LVPurchaseFailureReason reason) {
                                 outcomes.push_back(std::string(engine::EnumName(reason)));
                             });
        // One frame for each ad and one to spare, so that a series of zero also gets a frame.
        host_.Frames(count + 1);
    };
    // In the first series one ad is watched and the second cancelled. Nothing is reported for it,
    // not even the one that was watched.
    sdk::ads::RewardedAdsTesting::Shows().SucceedNext(1);
    sdk::ads::RewardedAdsTesting::Shows().FailNext(1, sdk::ads::ShowResult::Canceled);
    show(2);
    sdk::ads::RewardedAdsTesting::Shows().FailNext(1, sdk::ads::ShowResult::DisplayFailed);
    show(1);
    EXPECT_TRUE(AdsWatchedStatistics().empty());
    show(2);
    show(0);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"UserCanceled", "UnspecifiedServerError", "finished", "finished"}));
    // The completed series of two reports 2 in a single call. The empty series counts as completed
    // and reports 0.
    EXPECT_EQ(AdsWatchedStatistics(), (std::vector<std::int32_t>{2, 0}));
}

TEST_F(AdGateTest, TheGameWaitsForTheAdsSdkOnlySoLong) {
    struct Case {
        const char* name;
        bool hangs;
        float readyAfter;
        bool interstitials;
    };
    // readyAfter is only the time around which the test looks; it does not delay the SDK. The
    // first look comes 0.05 seconds before it: a ready SDK has finished by then, a hanging one has
    // not.
    for (const Case& c : {Case{"ready", false, 0.1F, true}, Case{"never ready", true, AdManager::StartTimeLimitSeconds, false}}) {
        host_.Relaunch();
        SetUp();
        sdk::ads::RewardedAdsTesting::SetStartHangs(c.hangs);
        int finished = 0;
        AdManager ads;
        ads.Initialize("player-1", [&finished] { ++finished; });
        host_.Advance(c.readyAfter - 0.05F);
        EXPECT_EQ(finished, c.hangs ? 0 : 1) << c.name;
        // Runs past the limit in both cases, so a start that finished in time shows that the
        // timeout does not call back a second time.
        host_.Advance(AdManager::StartTimeLimitSeconds + 1.0F);
        EXPECT_EQ(finished, 1) << c.name << ": once";
        // Interstitials start only once the SDK is ready, so running out of time leaves them off,
        // while the user id is set in either case.
        EXPECT_EQ(sdk::ads::InterstitialAds::IsInitialized(), c.interstitials) << c.name;
        EXPECT_EQ(sdk::ads::RewardedAds::UserId(), "player-1") << c.name;
    }
}

}  // namespace
