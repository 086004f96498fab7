#include "Services/Ads/AdPlacementEvents.h"

#include <algorithm>
#include <cmath>

#include "GameSetup/ServicesHandler.h"
#include "Services/Ads/AdSettings.h"

namespace AdPlacementEvents {

float RetryDelaySeconds(int failures) { return std::ldexp(1.0F, std::clamp(failures, 0, LongestRetryExponent)); }

AFData EventData(Kind kind, const std::string& placement) {
    AFData data;
    data["placement"] = placement;
    data["revenue"] = 0.0;
    for (const char* key : {"revenue_precision", "network", "creative", "country", "mediation_group_name",
                            "mediation_ab_test_name", "mediation_ab_test_variant"}) {
        data[key] = std::string();
    }
    data["mediator"] = std::string(AdSettings::Mediator);
    if (kind == Kind::Rewarded) {
        data["banner"] = false;
        data["rewarded"] = true;
    } else {
        data["interstitial"] = true;
    }
    return data;
}

void Send(Kind kind, const std::string& name, const std::string& placement, bool immediate,
          const std::string& error) {
    AFData data = EventData(kind, placement);
    if (!error.empty()) {
        data["error"] = error;
    }
    ServicesHandler::SendAppsFlyerEvent(name, data, immediate);
}

}  // namespace AdPlacementEvents
