/*
 * Turns surplus gems into granted rewards. The inventory count of one item picks the upgrade,
 * whose FinishTask scales and grants its rewards.
 */
#include "Data/Config/GemOverShootConfig.h"

#include <algorithm>

#include "Data/Economy/UserInventory.h"
#include "Platform/Json/RecordCodec.h"

std::int32_t GemOverShootUpgrade::GetNumRewards(std::int32_t surplusGems) const {
    // Zero gems per reward means no rewards and avoids a division by zero. Otherwise 17 surplus
    // gems at 5 each give 3, cut to 2 by a maximum of 2.
    if (rewardPerNumberOfGems == 0) {
        return 0;
    }
    return std::min(surplusGems / rewardPerNumberOfGems, maxNumberOfRewards);
}

ResourceList GemOverShootUpgrade::FinishTask(std::int32_t surplusGems) const {
    ResourceList granted;
    const std::int32_t times = GetNumRewards(surplusGems);
    if (times <= 0) {
        return granted;
    }
    for (const ResourcePtr& reward : rewards) {
        if (!reward) {
            continue;
        }
        // Scaling works on a copy, so the configured amount stays unscaled for the next task.
        const ResourcePtr scaled = reward->Copy();
        scaled->Amount = times * reward->Amount;
        if (ResourcePtr result = scaled->Grant("task_overshoot", "won", false)) {
            granted.push_back(std::move(result));
        }
    }
    return granted;
}

std::shared_ptr<GemOverShootUpgrade> GemOverShootConfig::GetCurrentGemOverShootUpgrade(const UserInventory& inventory) const {
    if (upgrades.empty()) {
        return nullptr;
    }
    const auto last = static_cast<std::int32_t>(upgrades.size()) - 1;
    // With three upgrades, a count of 7 selects id 2. The match is by id, not by list position.
    const std::int32_t level = std::min(inventory.GetAmount(itemId), last);
    for (const auto& upgrade : upgrades) {
        if (upgrade && upgrade->id == level) {
            return upgrade;
        }
    }
    return nullptr;
}

SERIAL_DEFINE(GemOverShootUpgrade)
SERIAL_DEFINE(GemOverShootConfig)
