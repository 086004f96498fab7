/*
 * Looks up a friends game's settings by kind and turns day numbers into dates.
 */
#include "Meta/FriendsConfig.h"

#include <algorithm>

#include "Platform/Json/RecordCodec.h"

std::shared_ptr<FriendsFeature> FriendsConfig::FriendsFeature(FriendsFeatureType type) const {
    // Null entries in the configured list are skipped.
    const auto found = std::find_if(features.begin(), features.end(),
                                    [type](const auto& feature) { return feature != nullptr && feature->id == type; });
    return found != features.end() ? *found : nullptr;
}

int64_t FriendsFeature::GetDateTimeForDayIndex(int32_t dayIndex) const {
    constexpr int64_t kDayMs = 24LL * 60 * 60 * 1000;
    // Widened before multiplying, as 25 days in milliseconds already exceed 32 bits; day 0 is the
    // start date itself.
    return startDate + static_cast<int64_t>(dayIndex) * kDayMs;
}

SERIAL_DEFINE(MinMaxRange)
SERIAL_DEFINE(FriendsFeature)
SERIAL_DEFINE(FriendsConfig)
