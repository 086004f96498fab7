#pragma once

#include <cstdint>
#include <memory>

#include "Meta/FriendsConfig.h"

// A friends configuration with the one Doveva game: its par, the first day of its days, and the share of the
// built-in friend's letters found over par.
inline std::shared_ptr<FriendsConfig> DovevaFriendsConfig(int par, std::int64_t startDate = 0, int minOverPar = 0,
                                                          int maxOverPar = 0) {
    auto config = std::make_shared<FriendsConfig>();
    auto feature = std::make_shared<FriendsFeature>();
    feature->parTurns = par;
    feature->startDate = startDate;
    config->features.push_back(feature);
    config->zavuzDovevaAmountOverParRange.min = minOverPar;
    config->zavuzDovevaAmountOverParRange.max = maxOverPar;
    return config;
}
