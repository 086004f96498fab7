/*
 * Derives the figures of the level-won screens from the raw numbers the caller stored in the
 * result. Nothing is cached, so each getter reflects the fields as they are at the call. The XP
 * getters split one ration: the level's basic progress draws on it first, the distance bonus takes
 * from what is left, and the rest counts as missed.
 */
#include "Data/Journey/FinishLevelResult.h"

#include <algorithm>
#include <cmath>

#include "Data/Config/CurrentConfigValues.h"
#include "Data/Economy/EconomyMath.h"

// Sums are taken in 64 bits and held at the 32-bit range: the numbers come from saved balances and
// configuration, and a huge one must not wrap into a negative reward.

int64_t FinishLevelResult::RationAvailable() const {
    return int64_t{VizurXPRationEarned} + VizurXPRationAtLevelEnd;
}

int32_t FinishLevelResult::ExceededProgress() const {
    // With a goal of 100 and progress of 130 this is 30, while the bar value below stops at 100.
    return ClampToInt32(std::max<int64_t>(0, int64_t{ProgressAfterFinishTask} - GoalAtLevelEnd));
}

int32_t FinishLevelResult::ProgressForBarInLevelWonScreen() const {
    return std::min(ProgressAfterFinishTask, GoalAtLevelEnd);
}

int32_t FinishLevelResult::PotentialExtraProgressReward() const {
    // Letter-power progress counts toward the extra progress but not toward the extra XP below,
    // which uses basic progress alone.
    return ExtraDistanceScore(ClampToInt32(int64_t{BasicProgressEarned} + ExtraProgressFromLetterPowers));
}

int32_t FinishLevelResult::PotentialExtraVizurXPReward() const { return ExtraDistanceScore(BasicProgressEarned); }

int32_t FinishLevelResult::FinalScoreTotal() const {
    return ClampToInt32(int64_t{BasicProgressEarned} + ExtraProgressFromLetterPowers + ProgressFromDistanceBonus);
}

int32_t FinishLevelResult::VizurXPRationAtLevelWon() const { return ClampToInt32(RationAvailable()); }

int32_t FinishLevelResult::TotalVizurXP() const {
    return ClampToInt32(int64_t{BasicProgressEarned} + VizurXPFromDistanceBonus);
}

int32_t FinishLevelResult::VizurXPEarnedForLevel() const {
    return ClampToInt32(std::min<int64_t>(RationAvailable(), BasicProgressEarned));
}

int32_t FinishLevelResult::BonusVizurXPEarned() const {
    const int64_t leftAfterLevel = RationAvailable() - BasicProgressEarned;
    // With a ration of 50, basic progress of 30 and a bonus of 40, the level earns 30, the bonus
    // 20, and 20 are missed. The outer maximum matters when the level alone exceeds the ration and
    // the remainder is negative.
    return ClampToInt32(std::max<int64_t>(0, std::min<int64_t>(VizurXPFromDistanceBonus, leftAfterLevel)));
}

int32_t FinishLevelResult::VizurXPMissed() const {
    return ClampToInt32(std::max<int64_t>(0, int64_t{BasicProgressEarned} + VizurXPFromDistanceBonus - RationAvailable()));
}

int32_t FinishLevelResult::ExtraDistanceScore(int32_t score) {
    const int32_t percentage = CurrentConfigValues().extraDistancePercentage;
    const float extra = static_cast<float>(score) * static_cast<float>(percentage) / 100.0f;
    // The float is clamped before the cast because converting an out-of-range float to an integer
    // is undefined. 25 percent of 50 is 12.5 and gives 12.
    return ClampToInt32(static_cast<int64_t>(std::floor(std::clamp(extra, -2147483648.0f, 2147483648.0f))));
}
