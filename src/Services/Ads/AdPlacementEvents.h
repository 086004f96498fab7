#pragma once

#include <string>

#include "Utilities/AnalyticsEvents.h"

// What the rewarded and interstitial placements share: the parameters of their ad events and how long a
// failed load waits before the next one.
namespace AdPlacementEvents {

enum class Kind { Rewarded, Interstitial };

constexpr int LongestRetryExponent = 6;

// Seconds before the load after `failures` failed ones in a row: 2, 4, 8 ... 64, then 64.
float RetryDelaySeconds(int failures);

// The event's parameters for an ad of the placement; the stand-in SDK reports no revenue, network,
// creative or country, so those travel empty.
AFData EventData(Kind kind, const std::string& placement);

// Sends the event through the analytics gateway, with the SDK's error text when there is one.
void Send(Kind kind, const std::string& name, const std::string& placement, bool immediate,
          const std::string& error = {});

}  // namespace AdPlacementEvents
