/*
 * Checks where the revenue of a shown ad goes: to the subscribers of
 * AdPlacementEvents::RevenuePaid, and for a rewarded ad also into an ad_impression analytics
 * event. The tests start an AdManager, run a frame, feed in an impression through
 * AdRevenueTesting::Pay and run one more frame before they look. Payments are collected in
 * payments_ by the fixture's subscription, while analytics events are read back from the logged
 * list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Ads/AdRevenue.h"
#include "Platform/Analytics/Analytics.h"
#include "Platform/Engine/TestHost.h"
#include "Services/Ads/AdManager.h"
#include "Services/Ads/AdPlacementEvents.h"

namespace {

using sdk::ads::AdFormat;
using sdk::analytics::ParameterValue;

class AdRevenueTest : public ::testing::Test {
protected:
    engine::TestHost host_;
    std::vector<AdPlacementEvents::RevenuePayment> payments_;
    engine::Event<const AdPlacementEvents::RevenuePayment&>::Token token_ = 0;

    void SetUp() override {
        // The handler captures this and the event is reached statically, so TearDown has to
        // unsubscribe, or a later payment would call into a destroyed fixture.
        token_ = AdPlacementEvents::RevenuePaid().Subscribe(
            [this](const AdPlacementEvents::RevenuePayment& payment) { payments_.push_back(payment); });
    }
    void TearDown() override { AdPlacementEvents::RevenuePaid().Unsubscribe(token_); }

    // Gives the first logged event of that name, or null if there is none; the null is how a test
    // shows that nothing was sent.
    static const sdk::analytics::LoggedEvent* AdImpression() {
        for (const auto& event : sdk::analytics::LoggedEvents()) {
            if (event.name == "ad_impression") {
                return &event;
            }
        }
        return nullptr;
    }

    static sdk::ads::AdRevenueInfo Impression(double revenue) {
        return {"0a1b2c3d4e5f6071", "SomeNetwork", "network-spot", "double_tracks", "creative-7", "exact", revenue};
    }
};

TEST_F(AdRevenueTest, EveryPaidImpressionReachesAttributionAndARewardedOneProductAnalyticsOnceStarted) {
    struct Case {
        const char* name;
        AdFormat format;
        bool analyticsStarted;
        bool adImpression;
        const char* formatName;
    };
    // A payment is expected in all three cases; only the rewarded ad with analytics running also
    // yields an ad_impression.
    const Case cases[] = {
        {"rewarded", AdFormat::Rewarded, true, true, "Rewarded"},
        {"rewarded before product analytics started", AdFormat::Rewarded, false, false, "Rewarded"},
        {"interstitial", AdFormat::Interstitial, true, false, "Interstitial"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host_.Relaunch();
        // The fixture lives on through Relaunch, so the previous case's payment would make the
        // size check below see 2.
        payments_.clear();
        AdManager ads;
        ads.Initialize("player-1", nullptr);
        host_.Frames(1);
        if (c.analyticsStarted) {
            sdk::analytics::Initialize();
        }
        sdk::ads::AdRevenueTesting::SetCountryCode("DE");
        sdk::ads::AdRevenueTesting::Pay(c.format, Impression(0.0125));
        host_.Frames(1);

        ASSERT_EQ(payments_.size(), 1U);
        EXPECT_DOUBLE_EQ(payments_[0].revenue, 0.0125);
        EXPECT_EQ(payments_[0].adFormat, c.formatName);
        EXPECT_EQ(payments_[0].networkName, "SomeNetwork");
        EXPECT_EQ(payments_[0].networkPlacement, "network-spot");
        EXPECT_EQ(payments_[0].currency, "USD");
        EXPECT_EQ(AdImpression() != nullptr, c.adImpression);
    }
}

TEST_F(AdRevenueTest, TheImpressionCarriesTheAdAndNeverANegativeValue) {
    AdManager ads;
    ads.Initialize("player-1", nullptr);
    host_.Frames(1);
    sdk::analytics::Initialize();
    sdk::ads::AdRevenueTesting::SetCountryCode("DE");
    // A revenue of -1.0 has to come out as 0.0 both in the analytics value and in the payment.
    sdk::ads::AdRevenueTesting::Pay(AdFormat::Rewarded, Impression(-1.0));
    host_.Frames(1);

    const auto* impression = AdImpression();
    ASSERT_NE(impression, nullptr);
    // The whole map is compared, so an extra parameter fails the test too. The same identifier
    // fills ad_unit_id and ad_unit_name, and ad_format holds the impression's double_tracks text,
    // not the AdFormat passed to Pay.
    const sdk::analytics::Parameters expected{
        {"ad_platform", ParameterValue(std::string("AppLovin"))},
        {"ad_source", ParameterValue(std::string("SomeNetwork"))},
        {"ad_unit_id", ParameterValue(std::string("0a1b2c3d4e5f6071"))},
        {"ad_unit_name", ParameterValue(std::string("0a1b2c3d4e5f6071"))},
        {"ad_format", ParameterValue(std::string("double_tracks"))},
        {"ad_creative", ParameterValue(std::string("creative-7"))},
        {"ad_country", ParameterValue(std::string("DE"))},
        {"value", ParameterValue(0.0)},
        {"currency", ParameterValue(std::string("USD"))},
    };
    EXPECT_EQ(impression->parameters, expected);
    ASSERT_EQ(payments_.size(), 1U);
    EXPECT_DOUBLE_EQ(payments_[0].revenue, 0.0);
}

}  // namespace
