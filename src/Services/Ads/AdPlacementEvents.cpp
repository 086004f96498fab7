/*
 * Builds the parameters of each ad event, passes them to the analytics gateway, and turns the
 * SDK's revenue callbacks into payments for the attribution SDK. Send starts from EventData, adds
 * an error if there is one and raises SentAsGiven; ListenForRevenue installs a listener that ends
 * in ReportRevenue, which raises RevenuePaid. The state kept here is the two function-local static
 * events, each made on first use and returned by reference.
 */
#include "Services/Ads/AdPlacementEvents.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "Platform/Analytics/Analytics.h"
#include "Services/Ads/AdSettings.h"
#include "Utilities/LVDebug.h"

namespace AdPlacementEvents {
namespace {

constexpr const char* RevenueCurrency = "USD";

const char* FormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded:
            return "Rewarded";
        case AdFormat::Interstitial:
            return "Interstitial";
        case AdFormat::Banner:
            return "Banner";
    }
    // With no default label, compilers that check enum switches can warn about an unhandled
    // format; a value outside the enumerators gets an empty name.
    return "";
}

void LogAdImpression(const sdk::ads::AdRevenueInfo& info) {
    sdk::analytics::Parameters parameters;
    parameters["ad_platform"] = std::string(AdSettings::Mediator);
    parameters["ad_source"] = info.networkName;
    parameters["ad_unit_id"] = info.adUnitId;
    parameters["ad_unit_name"] = info.adUnitId;
    // The ad's placement name, which is what the game knows the impression by.
    parameters["ad_format"] = info.placement;
    parameters["ad_creative"] = info.creativeId;
    parameters["ad_country"] = sdk::ads::AdRevenue::CountryCode();
    // Negative revenue is logged as zero, so -1.0 becomes 0.0; ReportRevenue applies the same
    // floor to the payment.
    parameters["value"] = std::max(0.0, info.revenue);
    parameters["currency"] = std::string(RevenueCurrency);
    sdk::analytics::LogEvent("ad_impression", parameters);
}

}  // namespace

// Computes 2 to the power of the clamped count: 0 or less gives 1 s, 3 gives 8 s, and 7 stops at
// exponent 6, which is 64 s.
float RetryDelaySeconds(int failures) { return std::ldexp(1.0F, std::clamp(failures, 0, LongestRetryExponent)); }

AFData EventData(AdFormat format, const std::string& placement) {
    AFData data;
    data["placement"] = placement;
    data["revenue"] = 0.0;
    // Stored as strings even though empty: Send reads "creative" and "network" back with
    // std::get<std::string>, which throws if the entry holds another alternative.
    for (const char* key : {"revenue_precision", "network", "creative", "country"}) {
        data[key] = std::string();
    }
    if (format == AdFormat::Banner) {
        data["banner"] = true;
        data["rewarded"] = false;
        // Banner events end here, without the mediation keys; Send reads those keys only for the
        // other formats.
        return data;
    }
    for (const char* key : {"mediation_group_name", "mediation_ab_test_name", "mediation_ab_test_variant"}) {
        data[key] = std::string();
    }
    data["mediator"] = std::string(AdSettings::Mediator);
    if (format == AdFormat::Rewarded) {
        data["banner"] = false;
        data["rewarded"] = true;
    } else {
        data["interstitial"] = true;
    }
    return data;
}

void Send(AdFormat format, const std::string& name, const std::string& placement, bool immediate,
          const std::string& error) {
    AFData data = EventData(format, placement);
    if (!error.empty()) {
        data["error"] = error;
    }
    SentAsGiven()(name, data, immediate);
    if (format != AdFormat::Banner) {
        // The testers' mirror of the event: its creative, then the network and the mediation's group and test.
        std::string message = name + " " + std::get<std::string>(data["creative"]);
        for (const char* key : {"network", "mediation_group_name", "mediation_ab_test_name", "mediation_ab_test_variant"}) {
            message += " : " + std::get<std::string>(data[key]);
        }
        LVDebug::Log(LogTag::Ads, message);
    }
}

// Not fresh state: the services' wiring subscribes once at start-up and every test world keeps the subscription.
engine::Event<std::string_view, const AFData&, bool>& SentAsGiven() {
    static engine::Event<std::string_view, const AFData&, bool> event;
    return event;
}

// Not fresh state: the services hub subscribes once at start-up and every test world keeps the subscription.
engine::Event<const RevenuePayment&>& RevenuePaid() {
    static engine::Event<const RevenuePayment&> event;
    return event;
}

void ListenForRevenue(AdFormat format) {
    // The format is captured by value because the listener outlives this call.
    sdk::ads::AdRevenue::SetListener(format,
                                     [format](const sdk::ads::AdRevenueInfo& info) { ReportRevenue(format, info); });
}

void ReportRevenue(AdFormat format, const sdk::ads::AdRevenueInfo& info) {
    if (format == AdFormat::Rewarded && sdk::analytics::IsInitialized()) {
        LogAdImpression(info);
    }
    // Filled by position, so the order must match the fields of RevenuePayment; two swapped
    // strings would still compile.
    RevenuePaid()({std::max(0.0, info.revenue), FormatName(format), info.networkName,
                   sdk::ads::AdRevenue::MediationNetwork, info.networkPlacement, RevenueCurrency});
}

}  // namespace AdPlacementEvents
