/*
 * Looks up what one power is worth, costs and needs at a level, and rolls the dice for it. In the
 * value lists level n reads entry n - 1, while the price list is indexed by the current level
 * itself. Both RollDice overloads draw one number on a 0 to 100 scale and compare it with the
 * boost: one takes the level from the letter's data, the other is handed it and goes on to pick an
 * outcome.
 */
#include "LetterPowers/LetterPowerConfig.h"

#include <algorithm>
#include <cmath>

#include "LetterPowers/LetterPowersData.h"
#include "Platform/Engine/Random.h"
#include "Platform/Json/RecordCodec.h"
#include "Utilities/Enums.h"
#include "Utilities/Linq.h"

namespace {

float RollPercent() { return engine::Random::value() * 100.0f; }

bool IsAllowed(std::size_t outcome, const std::vector<int32_t>* allowed) {
    return allowed == nullptr ||
           std::find(allowed->begin(), allowed->end(), static_cast<int32_t>(outcome)) != allowed->end();
}

// Entry `level - 1` of a row, clamped; an empty row is worth 0.
float AtLevel(const std::vector<float>& row, int32_t level) { return Linq::ClampedOrDefault(row, level - 1); }

}  // namespace

std::string LetterPowerConfig::TypeID() const { return Enums::ToLowercaseUnderscores(type_); }

void LetterPowerConfig::SetID(std::string id) {
    // The kind is resolved before the move below, which leaves id with unspecified contents.
    type_ = Enums::Find(id, LetterPower::ProgressGems);
    id_ = std::move(id);
}

int32_t LetterPowerConfig::GetMaxPowerForLetterLevel(int32_t letterLevel) const {
    // The index of the first entry above the letter level equals the number of levels unlocked,
    // provided the list ascends: {3, 5, 9} at letter level 5 gives 2. When no entry is above it,
    // the result is MaxPower().
    const auto first = std::find_if(unlocksAt.begin(), unlocksAt.end(), [letterLevel](int32_t at) { return at > letterLevel; });
    return static_cast<int32_t>(first - unlocksAt.begin());
}

int32_t LetterPowerConfig::GetTotalPowerLevelRequiredForUnlock(int32_t letterLevel) const {
    return Linq::ClampedOrDefault(unlocksAt, letterLevel);
}

// Entry 0 is the price of going from level 0 to level 1.
int32_t LetterPowerConfig::GetUpgradeCost(int32_t powerLevel) const { return Linq::ClampedOrDefault(cost, powerLevel); }

float LetterPowerConfig::GetBoostAtPowerLevel(int32_t powerLevel, const std::vector<int32_t>* allowed) const {
    if (powerLevel <= 0) {
        return 0.0f;
    }
    // A non-empty boost list takes precedence; chances and allowed then play no part in the value.
    if (!boost.empty()) {
        return AtLevel(boost, powerLevel);
    }
    float sum = 0.0f;
    for (std::size_t outcome = 0; outcome < chances.size(); ++outcome) {
        if (IsAllowed(outcome, allowed)) {
            sum += AtLevel(chances[outcome], powerLevel);
        }
    }
    return sum;
}

float LetterPowerConfig::GetBoost(LetterPowersLetterData& data) const {
    return GetBoostAtPowerLevel(data.GetPowerLevel(type_));
}

// Held inside the 32-bit range, and 0 for a value that is no number, so that hostile tuning cannot overflow.
int32_t LetterPowerConfig::GetWholeBoost(LetterPowersLetterData& data) const {
    const float boost = GetBoost(data);
    // The bounds stay below the 32-bit limit because its maximum is not exact as a float and would
    // round up to a value the cast cannot hold.
    return std::isfinite(boost) ? static_cast<int32_t>(std::clamp(std::trunc(boost), -2.0e9f, 2.0e9f)) : 0;
}

float LetterPowerConfig::TakeChance(float chance) {
    const float roll = RollPercent();
    return chance >= roll ? roll : -1.0f;
}

bool LetterPowerConfig::RollDice(char16_t letter) const {
    const auto data = LetterPowersData::Letter(letter);
    const float chance = data != nullptr ? GetBoost(*data) : 0.0f;
    return RollPercent() <= chance;
}

int32_t LetterPowerConfig::RollDice(int32_t powerLevel, const std::vector<int32_t>* allowed) const {
    float roll = RollPercent();
    if (roll > GetBoostAtPowerLevel(powerLevel, allowed)) {
        return -1;
    }
    // Walks the outcomes as adjoining bands. With chances of 20 and 30 at this level, a roll of 35
    // passes the check against 50, drops to 15 after the first outcome and to -15 after the
    // second, so outcome 1 is picked.
    for (std::size_t outcome = 0; outcome < chances.size(); ++outcome) {
        if (!IsAllowed(outcome, allowed)) {
            continue;
        }
        // At level 0 or below the boost is 0, so only a roll of exactly 0 gets this far, and there
        // is no chance to subtract.
        if (powerLevel >= 1) {
            roll -= AtLevel(chances[outcome], powerLevel);
        }
        if (roll <= 0.0f) {
            return static_cast<int32_t>(outcome);
        }
    }
    // Reached when float rounding leaves a small remainder, or when a boost list supplied the
    // total and the chances are missing or add up to less.
    return 0;
}

SERIAL_DEFINE(LetterPowerConfig)
