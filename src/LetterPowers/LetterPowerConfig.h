#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "LetterPowers/LetterPower.h"
#include "Platform/Json/Record.h"

class LetterPowersLetterData;

// The tuning of one letter power: the level a letter starts at, the letter levels that unlock each further
// level, the coin price of each upgrade, and what each level is worth -- a value ("boost") for value powers,
// or one chance in percent per outcome ("chances") for outcome powers. Lists are read clamped: a level past
// the end uses the last entry.
class LetterPowerConfig {
public:
    int32_t startPower = 0;
    int32_t visibleFrom = 0;
    std::vector<int32_t> unlocksAt;
    std::vector<int32_t> cost;
    std::vector<float> boost;
    std::vector<std::vector<float>> chances;

    const std::string& ID() const { return id_; }
    LetterPower Type() const { return type_; }
    // The lower_underscore form of the kind (sprite names, analytics).
    std::string TypeID() const;
    // Takes the kind by name, loosely ("ProgressGems" and "progress_gems" alike); an empty or unknown name
    // gives ProgressGems.
    void SetID(std::string id);

    // The highest level the power can have.
    int32_t MaxPower() const { return static_cast<int32_t>(unlocksAt.size()); }
    // The highest level the power may have at that total letter level.
    int32_t GetMaxPowerForLetterLevel(int32_t letterLevel) const;
    // The total letter level from which that power level may be bought.
    int32_t GetTotalPowerLevelRequiredForUnlock(int32_t letterLevel) const;
    // The coin price of raising the power from that level by one.
    int32_t GetUpgradeCost(int32_t powerLevel) const;

    // The power's value at a level: 0 at level 0 or below; a value power's boost; an outcome power's chances
    // summed over the outcomes (only those listed in `allowed` when it is given).
    float GetBoostAtPowerLevel(int32_t powerLevel, const std::vector<int32_t>* allowed = nullptr) const;
    // The value at the letter's current level of this power.
    float GetBoost(LetterPowersLetterData& data) const;
    // That value as a whole number, truncated toward zero (what orbs, tiles and progress count).
    int32_t GetWholeBoost(LetterPowersLetterData& data) const;

    // A roll of 0 to 100 inclusive on the engine's shared random generator: the roll when `chance` reaches
    // it, else -1.
    static float TakeChance(float chance);
    // True when a roll of 0 to 100 is at most the current player's boost of this power for the letter; a
    // boost of 100 always succeeds.
    bool RollDice(char16_t letter) const;
    // The outcome a roll picks at that level among the allowed outcomes: -1 when the roll misses the summed
    // chances, else the first outcome whose chance brings the roll down to 0 (0 when none does).
    int32_t RollDice(int32_t powerLevel, const std::vector<int32_t>* allowed = nullptr) const;

    static auto SerialMembers() {
        using C = LetterPowerConfig;
        return serial::Members(serial::Setter("id", &C::SetID), serial::Field("startPower", &C::startPower),
                               serial::Field("visibleFrom", &C::visibleFrom), serial::Field("unlocksAt", &C::unlocksAt),
                               serial::Field("cost", &C::cost), serial::Field("boost", &C::boost),
                               serial::Field("chances", &C::chances));
    }
    SERIAL_RECORD(LetterPowerConfig);

private:
    std::string id_;
    LetterPower type_ = LetterPower::ProgressGems;
};
