/*
 * Exercises the decision logic of DistanceAdController without a real screen, by giving it a
 * PanelView made of lambdas that record what the panel asks for. Show receives a bonus and a
 * cancel callback, and both append to outcomes_, so a test can see which one ran and how often.
 * Purchases are finished by hand: the view stores the callbacks the panel passes in, and the test
 * calls the one for success or failure. Ads and interstitials run through the simulated SDK and
 * need frames from the host to complete.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "Data/Journey/FinishLevelResult.h"
#include "GameSetup/ServicesHandler.h"
#include "Platform/Ads/InterstitialAds.h"
#include "Platform/Ads/RewardedAdsTesting.h"
#include "Platform/Analytics/Analytics.h"
#include "Platform/Engine/RealtimeClockTesting.h"
#include "Platform/Engine/TestHost.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/PlayFabProvider.h"
#include "Services/Ads/AdManager.h"
#include "Services/Ads/DistanceAdController.h"
#include "Services/Ads/LoggedAdEvents.h"

namespace {

// The panel over a recording view: each showing must end in exactly one of its callbacks.
class DistanceAdPanelTest : public ::testing::Test {
public:
    // The members are public because the case lambdas reach them through a DistanceAdPanelTest
    // reference; from a test class derived from the fixture, C++ would refuse that for protected
    // members.
    engine::TestHost host_;
    std::shared_ptr<FinishLevelResult> result_ = std::make_shared<FinishLevelResult>();
    std::vector<std::string> outcomes_;
    bool otherButtons_ = false;
    bool adButton_ = false;
    bool hasDiamondOffer_ = true;
    bool spotlightShows_ = false;
    std::function<void()> goldenTicketBought_, goldenTicketClosed_, diamondsDone_, diamondsFailed_;
    std::shared_ptr<DistanceAdController> panel_;

    // Builds the whole setup and leaves the panel already showing, so a test can act on it
    // straight away. The table test calls it again for each case to get a new panel.
    void SetUp() override {
        PlayFabManager::CreateInstance();
        ServicesHandler::SetAdManager(std::make_shared<AdManager>());
        sdk::ads::RewardedAdsTesting::SetInitialized(true);
        DistanceAdController::PanelView view;
        view.setButtons = [this](bool ad, bool others) {
            adButton_ = ad;
            otherButtons_ = others;
        };
        view.openGoldenTicket = [this](std::function<void()> bought, std::function<void()> closed) {
            goldenTicketBought_ = std::move(bought);
            goldenTicketClosed_ = std::move(closed);
        };
        view.hasDiamondOffer = [this] { return hasDiamondOffer_; };
        view.buyWithDiamonds = [this](std::function<void()> done, std::function<void()> failed) {
            diamondsDone_ = std::move(done);
            diamondsFailed_ = std::move(failed);
        };
        // The callback passed in is ignored and only the flag is returned, so when the deal shows,
        // the cancel must come from the panel itself.
        view.tryShowSpotlightDeal = [this](const std::function<void()>&) { return spotlightShows_; };
        panel_ = std::make_shared<DistanceAdController>(std::move(view));
        panel_->Show(result_, [this] { outcomes_.push_back("bonus"); }, [this] { outcomes_.push_back("cancel"); });
    }
};

TEST_F(DistanceAdPanelTest, EachChoiceEndsTheShowingInExactlyOneCallback) {
    struct Case {
        const char* name;
        std::function<void(DistanceAdPanelTest&)> choose;
        std::vector<std::string> outcomes;
        std::vector<std::string> offerResults;
    };
    // A successful ad or purchase ends in bonus, while a failed ad, a decline or a close from
    // outside ends in cancel. The last row expects no offer result at all, because the player made
    // no choice.
    const Case cases[] = {
        {"an ad watched",
         [](DistanceAdPanelTest& t) {
             sdk::ads::RewardedAdsTesting::SetLoaded(true);
             t.panel_->WatchAd();
         },
         {"bonus"}, {"ad"}},
        {"an ad closed early",
         [](DistanceAdPanelTest& t) {
             sdk::ads::RewardedAdsTesting::SetLoaded(true);
             // The ad is loaded but its show is canceled, which tells this case apart from the one
             // below where no ad is ready.
             sdk::ads::RewardedAdsTesting::Shows().FailNext(1, sdk::ads::ShowResult::Canceled);
             t.panel_->WatchAd();
         },
         {"cancel"}, {"ad_failed"}},
        {"no ad ready", [](DistanceAdPanelTest& t) { t.panel_->WatchAd(); }, {"cancel"}, {"ad_failed"}},
        {"declined, the interstitial blocked", [](DistanceAdPanelTest& t) { t.panel_->Decline(); }, {"cancel"},
         {"declined_closed"}},
        {"declined, the spotlight deal shown",
         [](DistanceAdPanelTest& t) {
             t.spotlightShows_ = true;
             t.panel_->Decline();
         },
         {"cancel"}, {"declined_closed"}},
        {"the golden ticket bought",
         [](DistanceAdPanelTest& t) {
             t.panel_->OpenGoldenTicket();
             t.goldenTicketBought_();
         },
         {"bonus"}, {"bought"}},
        {"diamonds paid",
         [](DistanceAdPanelTest& t) {
             t.panel_->BuyWithDiamonds();
             t.diamondsDone_();
         },
         {"bonus"}, {"bought"}},
        {"closed by the hub", [](DistanceAdPanelTest& t) { t.panel_->StartClosing(); }, {"cancel"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host_.Relaunch();
        // SetUp replaces the panel but does not clear outcomes_, and flags set by a case, such as
        // spotlightShows_, carry over to the cases after it.
        outcomes_.clear();
        SetUp();
        ASSERT_TRUE(panel_->IsPanelActive());
        c.choose(*this);
        host_.Frames(3);
        EXPECT_FALSE(panel_->IsPanelActive());
        EXPECT_EQ(outcomes_, c.outcomes);
        EXPECT_EQ(logged_ad_events::OfferResults(), c.offerResults);
        // The showing has already ended here, so a repeated close must not run the callback a
        // second time.
        panel_->StartClosing();
        EXPECT_EQ(outcomes_, c.outcomes) << "a later close runs nothing more";
    }
}

TEST_F(DistanceAdPanelTest, AClosedGoldenTicketOrAFailedPurchaseLeavesThePanelOpenWithItsButtons) {
    panel_->OpenGoldenTicket();
    EXPECT_FALSE(otherButtons_);
    // Closing the ticket offer only gives the buttons back. The bonus source stays GoldenTicket,
    // since opening the offer had already chosen it.
    goldenTicketClosed_();
    EXPECT_TRUE(otherButtons_);
    EXPECT_EQ(result_->BonusXPSource, BonusVizurXPSource::GoldenTicket);

    panel_->BuyWithDiamonds();
    EXPECT_FALSE(otherButtons_);
    diamondsFailed_();
    EXPECT_TRUE(otherButtons_);
    EXPECT_TRUE(outcomes_.empty());

    hasDiamondOffer_ = false;
    // Cleared so that a new value would reveal a call to buyWithDiamonds; the callback from the
    // purchase above would otherwise still be there.
    diamondsDone_ = nullptr;
    panel_->BuyWithDiamonds();
    EXPECT_FALSE(diamondsDone_) << "without the shop's offer the diamond button does nothing";
    EXPECT_TRUE(otherButtons_);
}

TEST_F(DistanceAdPanelTest, AnAdThatBecomesReadyEnablesItsButtonAndIsReportedOncePerChange) {
    panel_->Update();
    EXPECT_FALSE(adButton_);
    EXPECT_TRUE(otherButtons_);
    sdk::ads::RewardedAdsTesting::SetLoaded(true);
    // The second update finds the ad still ready and must not log again, so the count stays at 1.
    // Only after the ad was lost and came back does it reach 2.
    panel_->Update();
    panel_->Update();
    EXPECT_TRUE(adButton_);
    EXPECT_EQ(logged_ad_events::Count("video_ad_button_shown"), 1);
    sdk::ads::RewardedAdsTesting::SetLoaded(false);
    panel_->Update();
    EXPECT_FALSE(adButton_);
    sdk::ads::RewardedAdsTesting::SetLoaded(true);
    panel_->Update();
    EXPECT_EQ(logged_ad_events::Count("video_ad_button_shown"), 2);
}

TEST_F(DistanceAdPanelTest, WithoutSubscriptionsTheGoldenTicketIsHiddenAndTheOptionsSitLower) {
    for (const bool off : {false, true}) {
        host_.Relaunch();
        SetUp();
        if (off) {
            PlayFabManager::GetInstance()->Provider().UpdateVariants({{"subscriptions_variant", "off"}});
        }
        // The starting height 1.0 matches neither expected row position, 0 or -150, so the
        // comparison fails if the view is never called.
        std::pair<bool, float> placed{!off, 1.0F};
        DistanceAdController::PanelView view;
        view.placeSubscriptionOption = [&placed](bool shown, float rowY) { placed = {shown, rowY}; };
        const auto panel = std::make_shared<DistanceAdController>(std::move(view));
        // Both callbacks are null and the view has just one hook set, so showing the panel must
        // cope with the others being unset.
        panel->Show(result_, nullptr, nullptr);
        EXPECT_EQ(placed, (std::pair<bool, float>{!off, off ? -150.0F : 0.0F})) << off;
    }
}

TEST_F(DistanceAdPanelTest, ADeclineFollowedByAnInterstitialGoesOnOnceTheAdClosed) {
    // In the table test the same decline is blocked; here interstitials are initialized and the
    // clock is set, so one is shown first.
    sdk::ads::InterstitialAds::Initialize();
    engine::RealtimeClockTesting::Set(600);
    panel_->Decline();
    // The cancel is held back until the ad has closed, which the simulated one does by itself
    // within the two frames below.
    EXPECT_TRUE(outcomes_.empty()) << "the interstitial is on screen";
    host_.Frames(2);
    EXPECT_EQ(sdk::ads::InterstitialAds::ShownPlacements(), std::vector<std::string>{"double_tracks"});
    EXPECT_EQ(outcomes_, std::vector<std::string>{"cancel"});
}

}  // namespace
