#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Data/Economy/Resource.h"
#include "Meta/FriendXPLevels.h"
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

    // Epoch milliseconds of the start date plus that many days.
    int64_t GetDateTimeForDayIndex(int32_t dayIndex) const;

    static auto SerialMembers() {
        using C = FriendsFeature;
        return serial::Members(serial::Field("id", &C::id), serial::Field("tabPrefab", &C::tabPrefab),
                               serial::Field("startDate", &C::startDate), serial::Field("parTurns", &C::parTurns),
                               serial::Field("levelFinishedRewards", &C::levelFinishedRewards));
    }
    SERIAL_RECORD(FriendsFeature);
};

// A range of whole numbers, `min` included and `max` not.
class MinMaxRange {
public:
    int32_t min = 0;
    int32_t max = 0;

    static auto SerialMembers() {
        using C = MinMaxRange;
        return serial::Members(serial::Field("min", &C::min), serial::Field("max", &C::max));
    }
    SERIAL_RECORD(MinMaxRange);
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
    // The friends' reward road.
    std::shared_ptr<FriendXPLevels> rewardRoad;
    std::vector<std::shared_ptr<::FriendsFeature>> features;
    bool requestFacebookFriendsPermission = false;
    // The share, in percent, of the built-in friend's Doveva letters found over par.
    MinMaxRange zavuzDovevaAmountOverParRange;

    // The first configured game of that kind, or nullptr.
    std::shared_ptr<::FriendsFeature> FriendsFeature(FriendsFeatureType type) const;

    static auto SerialMembers() {
        using C = FriendsConfig;
        return serial::Members(
            serial::Field("enabled", &C::enabled), serial::Field("newFriendRewards", &C::newFriendRewards),
            serial::Field("friendsGivingLevelUpRewardsAmount", &C::friendsGivingLevelUpRewardsAmount),
            serial::Field("rewardOnFriendLevelsUp", &C::rewardOnFriendLevelsUp),
            serial::Field("rewardsForFriendLevelsUp", &C::rewardsForFriendLevelsUp),
            serial::Field("rewardRoad", &C::rewardRoad),
            serial::Field("features", &C::features),
            serial::Field("requestFacebookFriendsPermission", &C::requestFacebookFriendsPermission),
            serial::Field("zavuzDovevaAmountOverParRange", &C::zavuzDovevaAmountOverParRange));
    }
    SERIAL_RECORD(FriendsConfig);
};
