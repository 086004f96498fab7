#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "LetterPowers/LetterConfig.h"
#include "LetterPowers/LetterPower.h"
#include "Platform/Json/Record.h"

class LetterPowersData;

// The player's record of one letter: its level in each power and the highest level of each power the player
// has acknowledged. Both lists grow with zeros when a power beyond them is asked for.
class LetterPowersLetterData {
public:
    // Entry k is the letter's level in the power of kind k.
    std::vector<int32_t> powers;
    // Entry k is the highest level of power k the player has seen unlocked.
    std::vector<int32_t> seen;
    // Never saved: the section holding the record and the letter's tuning, set when the letter is fetched.
    std::weak_ptr<LetterPowersData> Data;
    std::shared_ptr<::LetterConfig> LetterConfig;

    int32_t GetPowerLevel(LetterPower power);
    // Raises the power by `num` levels and marks the section dirty; the new level.
    int32_t IncPowerLevel(LetterPower power, int32_t num);
    // The letter's total letter level: its levels summed over the powers.
    int32_t GetTotalLetterLevel() const;
    // Letter levels earned by experience and not yet spent on a power (0 or negative when none).
    int32_t GetLetterLevelUpgradesToDo() const;
    // The power is below the highest level the letter's total level allows.
    bool HasRoomToUpgrade(LetterPower power);
    // Some configured power's next upgrade costs no more than the balance (room and unlock aside).
    bool CanPayForOneOfLetterPowers(int32_t coinBalance);
    // Raises the seen level to `powerLevel` (marking the section dirty) when it was lower; the seen level.
    // -1 only reads.
    int32_t SeenPowerLevel(LetterPower power, int32_t powerLevel);
    // Raises the seen level without marking the section dirty.
    void MarkSeen(LetterPower power, int32_t powerLevel);

    static auto SerialMembers() {
        using C = LetterPowersLetterData;
        return serial::Members(serial::Field("powers", &C::powers), serial::Field("seen", &C::seen));
    }
    SERIAL_RECORD(LetterPowersLetterData);

private:
    void SetDirty() const;
};
