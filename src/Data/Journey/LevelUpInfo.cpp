/*
 * Carries a level-up through the constructor in one pass: HighestReachedLevel compares the balance
 * with the thresholds, RewardsOfReachedLevels collects what the crossed levels give, GrantRewards
 * hands it out, and only then is the stored level moved. When no level is gained the object is
 * left with equal levels and an empty rewardsToShow, and nothing is reported, granted or stored.
 */
#include "Data/Journey/LevelUpInfo.h"

#include <algorithm>

#include "Data/ModelEvents.h"
#include "Data/Player/UserData.h"
#include "Meta/EventsData.h"

// HighestReachedLevel reads Source and FromLevel, so both must stay declared ahead of ToLevel in
// the class.
LevelUpInfo::LevelUpInfo(std::shared_ptr<XPLevelsConfig> source, const std::string& location,
                         std::int32_t maxToLevel)
    : Source(std::move(source)), FromLevel(Source->CurrentLevel()), ToLevel(HighestReachedLevel()) {
    if (maxToLevel >= 0 && Source->PlayerNeedsToClaim()) {
        // With FromLevel 5 and level 9 reached, a cap of 7 gives 7, while a cap of 3 gives 5 and
        // so no level-up.
        ToLevel = std::max(FromLevel, std::min(ToLevel, maxToLevel));
    }
    if (ToLevel == FromLevel) {
        return;
    }
    UserData::Instance().Events->OnLevelUp(FromLevel, ToLevel, Source->ConfigType());
    rewardsToShow = RewardsOfReachedLevels();
    // Asked before GrantRewards, so the answer is about what the player held before this level-up.
    // One such reward is enough to add a copy of each dummy reward, and those copies are granted
    // with the rest.
    if (std::any_of(rewardsToShow.begin(), rewardsToShow.end(),
                    [](const ResourcePtr& reward) { return reward->AlreadyHas(); })) {
        for (const auto& dummy : Source->dummyRewards) {
            if (dummy) {
                rewardsToShow.push_back(dummy->Copy());
            }
        }
    }
    const ResourceList rewardsToSend = GrantRewards(location);
    Source->SetCurrentLevel(ToLevel);
    ModelEvents::LevelUpReached()(*this, rewardsToSend, Source->SoftCurrencyName());
}

// Levels below 3 without an entry are stepped over, so that a table at level 0 or 1 still reaches level 2.
// The walk stops after MaxLevelsPerWalk levels, whatever the balance.
std::int32_t LevelUpInfo::HighestReachedLevel() const {
    const std::int32_t balance = Source->CurrentProgress();
    // Summed in 64 bits so that a high FromLevel cannot overflow; level + 1 never passes last, so
    // the casts below lose nothing.
    const std::int64_t last = std::min<std::int64_t>(INT32_MAX, std::int64_t{FromLevel} + XPLevelsConfig::MaxLevelsPerWalk);
    std::int32_t reached = FromLevel;
    for (std::int64_t level = FromLevel; level < last; ++level) {
        const XPLevelPtr next = Source->GetForLevel(static_cast<std::int32_t>(level + 1));
        if (!next) {
            // A gap never raises reached by itself. From level 0 with only an entry for level 2
            // that the balance covers, 1 is stepped over, 2 is reached, 3 is stepped over and the
            // missing 4 ends the walk with 2.
            if (level > 2) {
                break;
            }
            continue;
        }
        if (balance < next->xp) {
            break;
        }
        reached = static_cast<std::int32_t>(level + 1);
    }
    return reached;
}

ResourceList LevelUpInfo::RewardsOfReachedLevels() const {
    ResourceList rewards;
    for (const auto& level : Source->GetRangeTo(FromLevel + 1, ToLevel)) {
        for (const auto& reward : level->rewards) {
            if (reward) {
                rewards.push_back(reward);
            }
        }
    }
    return Resource::CompoundResourceList(rewards);
}

ResourceList LevelUpInfo::GrantRewards(const std::string& location) const {
    ResourceList granted;
    for (const auto& reward : rewardsToShow) {
        // A reward whose grant returns nothing stays in rewardsToShow but is left out of the list
        // sent with the level-up.
        if (auto given = reward->Grant(location, "level_up", false)) {
            granted.push_back(std::move(given));
        }
    }
    return granted;
}
