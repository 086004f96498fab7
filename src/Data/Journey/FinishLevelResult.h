#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "Data/Config/MissionType.h"
#include "Data/Economy/Resource.h"
#include "Platform/Engine/EnumNames.h"

class PlayerTask;

// What paid for the bonus XP of a won level.
enum class BonusVizurXPSource {
    GoldenTicket = 0,
    AdWatched = 1,
    Diamonds = 2,
};

constexpr auto EnumTable(BonusVizurXPSource) {
    return std::to_array<engine::EnumEntry<BonusVizurXPSource>>({
        {BonusVizurXPSource::GoldenTicket, "GoldenTicket"},
        {BonusVizurXPSource::AdWatched, "AdWatched"},
        {BonusVizurXPSource::Diamonds, "Diamonds"},
    });
}

// The outcome of one won task level, read by the level-complete screens; never saved.
class FinishLevelResult {
public:
    // Filled by the caller: the rewards the reward sequence shows.
    ResourceList RewardsForSequence;
    // The XP ration paid after the level to become XP.
    ResourceList PostLevelPrices;
    // Rewards for the progress beyond the goal of a task finished in this level.
    ResourceList ExceededRewards;
    // Set by the caller for a perfect score.
    std::optional<ResourceList> RewardsForPerfect;
    int32_t GoalAtLevelEnd = 0;
    int32_t ProgressAfterFinishTask = 0;
    int32_t BasicProgressEarned = 0;
    int32_t ExtraProgressFromLetterPowers = 0;
    int32_t ProgressFromDistanceBonus = 0;
    int32_t VizurXPFromDistanceBonus = 0;
    int32_t VizurXPRationEarned = 0;
    // The XP-ration balance before the level's ration was granted.
    int32_t VizurXPRationAtLevelEnd = 0;
    BonusVizurXPSource BonusXPSource = BonusVizurXPSource::GoldenTicket;
    std::shared_ptr<PlayerTask> PlayedTask;
    bool TaskWon = false;
    int32_t ParScore = 0;
    ::MissionType MissionType = ::MissionType::Crossword;

    int32_t ExceededProgress() const;
    int32_t ProgressForBarInLevelWonScreen() const;
    int32_t PotentialExtraProgressReward() const;
    int32_t PotentialExtraVizurXPReward() const;
    int32_t FinalScoreTotal() const;
    int32_t VizurXPRationAtLevelWon() const;
    int32_t TotalVizurXP() const;
    int32_t VizurXPEarnedForLevel() const;
    int32_t BonusVizurXPEarned() const;
    int32_t VizurXPMissed() const;

    // The extra distance the distance ad adds to a score: the configured percentage of it, rounded down.
    static int32_t ExtraDistanceScore(int32_t score);

private:
    // The ration the level and the balance before it could turn into XP.
    int64_t RationAvailable() const;
};
