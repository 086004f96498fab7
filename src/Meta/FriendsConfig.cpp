#include "Meta/FriendsConfig.h"

#include <algorithm>

#include "Platform/Json/RecordCodec.h"

std::shared_ptr<FriendsFeature> FriendsConfig::FriendsFeature(FriendsFeatureType type) const {
    const auto found = std::find_if(features.begin(), features.end(),
                                    [type](const auto& feature) { return feature != nullptr && feature->id == type; });
    return found != features.end() ? *found : nullptr;
}

SERIAL_DEFINE(FriendsFeature)
SERIAL_DEFINE(FriendsConfig)
