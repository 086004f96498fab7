#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Data/Economy/Resource.h"
#include "Platform/Json/Record.h"

class UserInventory;

// One level of the reward for finishing a task with more gems than its target.
class GemOverShootUpgrade {
public:
    std::int32_t id = 0;
    std::int32_t maxNumberOfRewards = 0;
    std::int32_t rewardPerNumberOfGems = 0;
    ResourceList rewards;

    // Whole multiples of `rewardPerNumberOfGems` in the surplus, capped at `maxNumberOfRewards`.
    std::int32_t GetNumRewards(std::int32_t surplusGems) const;
    // Grants every reward times GetNumRewards; the result lists the grants that succeeded.
    ResourceList FinishTask(std::int32_t surplusGems) const;

    static auto SerialMembers() {
        using C = GemOverShootUpgrade;
        return serial::Members(serial::Field("id", &C::id), serial::Field("maxNumberOfRewards", &C::maxNumberOfRewards),
                               serial::Field("rewardPerNumberOfGems", &C::rewardPerNumberOfGems),
                               serial::Field("rewards", &C::rewards));
    }
    SERIAL_RECORD(GemOverShootUpgrade);
};

// The title-data key "gemOvershootConfig": the count of `itemId` in the player's inventory selects the upgrade.
class GemOverShootConfig {
public:
    std::string itemId;
    std::vector<std::shared_ptr<GemOverShootUpgrade>> upgrades;

    std::shared_ptr<GemOverShootUpgrade> GetCurrentGemOverShootUpgrade(const UserInventory& inventory) const;

    static auto SerialMembers() {
        return serial::Members(serial::Field("itemId", &GemOverShootConfig::itemId),
                               serial::Field("upgrades", &GemOverShootConfig::upgrades));
    }
    SERIAL_RECORD(GemOverShootConfig);
};
