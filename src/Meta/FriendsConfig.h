#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Data/Economy/Resource.h"
#include "Meta/FriendsFeatureType.h"
#include "Platform/Json/Record.h"

// The settings of one game of the friends feature.
class FriendsFeature {
public:
    FriendsFeatureType id = FriendsFeatureType::Doveva;
    // Address of the game's tab on the friends screen.
    std::string tabPrefab;
    // Epoch milliseconds from which the game's days are counted.
    int64_t startDate = 0;
    // The par number of turns (Doveva).
    int32_t parTurns = 0;
    // Added to the rewards of every won game of this kind.
    ResourceList levelFinishedRewards;

    static auto SerialMembers() {
        using C = FriendsFeature;
        return serial::Members(serial::Field("id", &C::id), serial::Field("tabPrefab", &C::tabPrefab),
                               serial::Field("startDate", &C::startDate), serial::Field("parTurns", &C::parTurns),
                               serial::Field("levelFinishedRewards", &C::levelFinishedRewards));
    }
    SERIAL_RECORD(FriendsFeature);
};

// The friends feature's configuration (title-data key "friends"): its switch, the rewards that friends bring
// and the settings of each friends game.
class FriendsConfig {
public:
    bool enabled = true;
    // Paid once when a friend who installed through the player's invite first shows up.
    ResourceList newFriendRewards;
    // Only the first this-many known friends can pay level-up rewards.
    int32_t friendsGivingLevelUpRewardsAmount = 0;
    // A friend pays the level-up reward at every Vizur level that is a multiple of this; 0 or less: never.
    int32_t rewardOnFriendLevelsUp = 0;
    std::optional<ResourceList> rewardsForFriendLevelsUp;
    std::vector<std::shared_ptr<::FriendsFeature>> features;
    bool requestFacebookFriendsPermission = false;

    // The first configured game of that kind, or nullptr.
    std::shared_ptr<::FriendsFeature> FriendsFeature(FriendsFeatureType type) const;

    static auto SerialMembers() {
        using C = FriendsConfig;
        return serial::Members(
            serial::Field("enabled", &C::enabled), serial::Field("newFriendRewards", &C::newFriendRewards),
            serial::Field("friendsGivingLevelUpRewardsAmount", &C::friendsGivingLevelUpRewardsAmount),
            serial::Field("rewardOnFriendLevelsUp", &C::rewardOnFriendLevelsUp),
            serial::Field("rewardsForFriendLevelsUp", &C::rewardsForFriendLevelsUp),
            serial::Field("features", &C::features),
            serial::Field("requestFacebookFriendsPermission", &C::requestFacebookFriendsPermission));
    }
    SERIAL_RECORD(FriendsConfig);
};
