#pragma once

#include <string>
#include <string_view>

#include "Platform/Ads/AdRevenue.h"
#include "Platform/Engine/Event.h"
#include "Utilities/AnalyticsEvents.h"

// What the placements share: the parameters of their ad events, how long a failed load waits before the
// next one, and the report of each paid impression.
namespace AdPlacementEvents {

using sdk::ads::AdFormat;

constexpr int LongestRetryExponent = 6;

// Seconds before the load after `failures` failed ones in a row: 2, 4, 8 ... 64, then 64.
float RetryDelaySeconds(int failures);

// The event's parameters for an ad of the placement; the stand-in SDK reports no revenue, network,
// creative or country with its ad events, so those travel empty.
AFData EventData(AdFormat format, const std::string& placement);

// Sends the event through the analytics gateway, with the SDK's error text when there is one.
void Send(AdFormat format, const std::string& name, const std::string& placement, bool immediate,
          const std::string& error = {});

// An ads event to be sent as it is given, without the player context (its name, its parameters, whether it
// may go out at once when no event waits): the analytics gateway sends it
// (`ServicesHandler::SendAppsFlyerEvent`); without the services' wiring nobody listens.
engine::Event<std::string_view, const AFData&, bool>& SentAsGiven();

// One paid impression as the attribution SDK takes it.
struct RevenuePayment {
    double revenue = 0.0;
    std::string adFormat;
    std::string networkName;
    std::string mediationNetwork;
    std::string networkPlacement;
    std::string currency;
};

// Raised for every paid impression of every format. The services hub passes it on to the attribution SDK
// (`ServicesHandler::LogAppsFlyerAdRevenue`); without a hub nobody listens.
engine::Event<const RevenuePayment&>& RevenuePaid();

// Reports the SDK's revenue of the format from now on: a rewarded impression also goes to product analytics
// as "ad_impression" once that has started; every one is raised as RevenuePaid.
void ListenForRevenue(AdFormat format);
void ReportRevenue(AdFormat format, const sdk::ads::AdRevenueInfo& info);

}  // namespace AdPlacementEvents
