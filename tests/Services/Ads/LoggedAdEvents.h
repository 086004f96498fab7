#pragma once

#include <string>
#include <vector>

#include "Platform/Analytics/Analytics.h"

// What the ads reported to analytics in this test world.
namespace logged_ad_events {

inline int Count(const std::string& name) {
    int count = 0;
    for (const auto& event : sdk::analytics::LoggedEvents()) {
        count += event.name == name ? 1 : 0;
    }
    return count;
}

// The "result" of each "rewarded_offer", in order.
inline std::vector<std::string> OfferResults() {
    std::vector<std::string> results;
    for (const auto& event : sdk::analytics::LoggedEvents()) {
        if (event.name == "rewarded_offer") {
            results.push_back(std::get<std::string>(event.parameters.at("result")));
        }
    }
    return results;
}

}  // namespace logged_ad_events
