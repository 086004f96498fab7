/*
 * Checks what becomes of the money an ad earned on its way to the attribution SDK. A report is
 * made only when the remote settings switch it on, and the tests feed those settings in as JSON
 * text before logging. Revenue enters either directly through the static call on ServicesHandler
 * or as a paid impression that AdManager passes on to the hub. Both ways end in the list of
 * reports that AttributionTesting keeps, which the tests read back.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameSetup/HXCore/Rivoviro.h"
#include "GameSetup/ServicesHandler.h"
#include "Platform/Ads/AdRevenue.h"
#include "Platform/Attribution/Attribution.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Json/Json.h"
#include "Services/Ads/AdManager.h"

namespace {

using sdk::attribution::AttributionTesting;

constexpr const char* kRevenueOn = R"({"appsFlyerAttributionSettings":{"sendRevenueToAppsFlyer":true}})";
constexpr const char* kRevenueOff = R"({"appsFlyerAttributionSettings":{"sendRevenueToAppsFlyer":false}})";

class AdRevenueAttributionTest : public ::testing::Test, protected engine::TestHost {
protected:
    // The format is given with a capital and the currency as EUR so that the report can show what
    // is done with them: the format comes out as "banner" and the currency as USD.
    static void LogBannerRevenue() {
        ServicesHandler::LogAppsFlyerAdRevenue(0.0042, "Banner", "SomeNetwork", "applovin_max", "network-spot", "EUR",
                                               "whales");
    }
};

TEST_F(AdRevenueAttributionTest, RevenueReachesTheAttributionOnlyWhenTheRemoteSettingsAskForIt) {
    struct Case {
        const char* name;
        const char* settings;
        std::size_t reported;
    };
    const Case cases[] = {
        {"no remote settings yet", nullptr, 0},
        {"switched off", kRevenueOff, 0},
        {"switched on", kRevenueOn, 1},
    };
    for (const Case& c : cases) {
        // Each row starts from a fresh launch, so neither the settings nor the reports of the row
        // before count. The expected number is therefore the row's own and not a running total.
        Relaunch();
        if (c.settings != nullptr) {
            ASSERT_TRUE(Rivoviro::GameSettings().Receive(c.settings)) << c.name;
        }
        LogBannerRevenue();
        EXPECT_EQ(AttributionTesting::AdRevenues().size(), c.reported) << c.name;
    }
}

TEST_F(AdRevenueAttributionTest, TheReportCarriesTheNetworksInDollarsAndTheAdWithTheFrameworksIds) {
    ASSERT_TRUE(Rivoviro::GameSettings().Receive(kRevenueOn));
    Rivoviro::Server().SetSignIn("hx-player-3", "hx-install-9");
    LogBannerRevenue();
    ASSERT_EQ(AttributionTesting::AdRevenues().size(), 1u);
    const auto& report = AttributionTesting::AdRevenues()[0];
    EXPECT_EQ(report.data.monetizationNetwork, "SomeNetwork");
    EXPECT_EQ(report.data.mediationNetwork, "applovin_max");
    EXPECT_EQ(report.data.currencyIso4217Code, "USD") << "the given currency is not read";
    EXPECT_DOUBLE_EQ(report.data.eventRevenue, 0.0042);
    std::vector<std::string> keys;
    for (const auto& [key, value] : report.parameters) {
        keys.push_back(key);
    }
    // The names are compared as a list, so their order is checked too, and it is not alphabetical.
    EXPECT_EQ(keys, (std::vector<std::string>{"customer_user_id", "ad_unit", "placement", "segment", "device_category"}));
    EXPECT_EQ(report.parameters.at("customer_user_id"),
              R"({"app_install_id":"hx-install-9","game_player_id":"hx-player-3","vendorID":")" + VendorID::get() +
                  R"("})");
    EXPECT_EQ(report.parameters.at("ad_unit"), "banner");
    EXPECT_EQ(report.parameters.at("placement"), "network-spot");
    EXPECT_EQ(report.parameters.at("segment"), "whales");
    // The device text is parsed before it is compared, so the check is on its fields and values
    // and not on how the text is spaced.
    const serial::Doc device = serial::Doc::parse(report.parameters.at("device_category"));
    const serial::Doc info = ServicesHandler::GetDeviceInfoData();
    EXPECT_EQ(device, serial::Doc::parse(R"({"os_version":)" + info["osVersion"].dump() + R"(,"device_model":)" +
                                         info["deviceModel"].dump() + R"(,"app_name":"ringword","sdk_version":"6.1.8"})"));
}

// The placements' revenue goes on through the hub; before the hub exists nothing is reported.
TEST_F(AdRevenueAttributionTest, APaidImpressionGoesOnWhileAHubExists) {
    ASSERT_TRUE(Rivoviro::GameSettings().Receive(kRevenueOn));
    AdManager ads;
    ads.Initialize("player-1", nullptr);
    Frames(1);
    const sdk::ads::AdRevenueInfo impression{"unit", "SomeNetwork", "network-spot", "double_tracks", "c-7", "exact", 0.02};
    // The same impression is paid twice, before and after the hub is created. The count of one at
    // the end shows that the first was dropped and not kept back for the hub. A frame is run after
    // each payment before the reports are read.
    sdk::ads::AdRevenueTesting::Pay(sdk::ads::AdFormat::Interstitial, impression);
    Frames(1);
    EXPECT_TRUE(AttributionTesting::AdRevenues().empty());
    ServicesHandler::CreateInstance();
    sdk::ads::AdRevenueTesting::Pay(sdk::ads::AdFormat::Interstitial, impression);
    Frames(1);
    ASSERT_EQ(AttributionTesting::AdRevenues().size(), 1u);
    const auto& report = AttributionTesting::AdRevenues()[0];
    EXPECT_EQ(report.data.mediationNetwork, sdk::ads::AdRevenue::MediationNetwork);
    EXPECT_DOUBLE_EQ(report.data.eventRevenue, 0.02);
    EXPECT_EQ(report.parameters.at("ad_unit"), "interstitial");
    EXPECT_EQ(report.parameters.at("segment"), "");
}

}  // namespace
