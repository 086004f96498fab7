/*
 * Holds the level arithmetic of one letter's record. Reads and writes of a single power go through
 * EntryOf, which makes short lists long enough, and saved changes reach the section through
 * SetDirty. Upgrade checks combine these levels with the tuning: the letter's own for earned
 * levels, each power's for caps and costs.
 */
#include "LetterPowers/LetterPowersLetterData.h"

#include <algorithm>
#include <numeric>

#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/EconomyMath.h"
#include "LetterPowers/LetterPowersConfig.h"
#include "LetterPowers/LetterPowersData.h"
#include "Platform/Json/RecordCodec.h"

namespace {

// The entry of a power, the list first lengthened with zeros up to it.
int32_t& EntryOf(std::vector<int32_t>& levels, LetterPower power) {
    // Asking a list holding only 1 for kind 3 turns it into 1, 0, 0, 0. The returned reference is
    // valid only until the list grows again.
    const auto index = static_cast<std::size_t>(power);
    if (levels.size() <= index) {
        levels.resize(index + 1, 0);
    }
    return levels[index];
}

}  // namespace

void LetterPowersLetterData::SetDirty() const {
    // A record that was not fetched through its section, or has outlived it, has nothing to mark,
    // and its change stays unmarked.
    if (const auto section = Data.lock()) {
        section->SetUserDataDirty();
    }
}

// Not const, because reading a missing power lengthens the list; that alone does not mark the
// section dirty.
int32_t LetterPowersLetterData::GetPowerLevel(LetterPower power) { return EntryOf(powers, power); }

int32_t LetterPowersLetterData::IncPowerLevel(LetterPower power, int32_t num) {
    int32_t& level = EntryOf(powers, power);
    // The sum is taken in 64 bits and clamped, so a large increase stops at the int32 limit
    // instead of overflowing.
    level = ClampToInt32(int64_t{level} + num);
    SetDirty();
    return level;
}

int32_t LetterPowersLetterData::GetTotalLetterLevel() const {
    // The 64-bit start value makes the whole sum run in 64 bits; a plain 0 would add in int.
    return ClampToInt32(std::accumulate(powers.begin(), powers.end(), int64_t{0}));
}

int32_t LetterPowersLetterData::GetLetterLevelUpgradesToDo() const {
    // Without tuning the reached level counts as 0, so the result is minus the total. With level
    // 12 reached and powers at 5, 2, 2 and 2, one upgrade is left.
    const int32_t reached = LetterConfig != nullptr ? LetterConfig->GetLetterLevelForCurrentXP() : 0;
    return ClampToInt32(int64_t{reached} - GetTotalLetterLevel());
}

bool LetterPowersLetterData::HasRoomToUpgrade(LetterPower power) {
    const auto config = LetterPowersConfig::Power(power);
    // The cap depends on the total over all powers, not on this power's level alone, so an upgrade
    // elsewhere can change the answer.
    return config != nullptr && GetPowerLevel(power) < config->GetMaxPowerForLetterLevel(GetTotalLetterLevel());
}

bool LetterPowersLetterData::CanPayForOneOfLetterPowers(int32_t coinBalance) {
    const auto* titleData = TitleDataManager::Instance();
    const auto config = titleData != nullptr ? titleData->LetterPowers() : nullptr;
    if (config == nullptr) {
        return false;
    }
    for (const auto& power : config->powers) {
        if (power != nullptr && coinBalance >= power->GetUpgradeCost(GetPowerLevel(power->Type()))) {
            return true;
        }
    }
    return false;
}

int32_t LetterPowersLetterData::SeenPowerLevel(LetterPower power, int32_t powerLevel) {
    int32_t& stored = EntryOf(seen, power);
    // Entries added by EntryOf start at 0, so passing -1 raises nothing and returns the stored
    // level.
    if (stored < powerLevel) {
        stored = powerLevel;
        SetDirty();
    }
    return stored;
}

void LetterPowersLetterData::MarkSeen(LetterPower power, int32_t powerLevel) {
    int32_t& stored = EntryOf(seen, power);
    // A lower level than the stored one is ignored, so the seen level never falls.
    stored = std::max(stored, powerLevel);
}

SERIAL_DEFINE(LetterPowersLetterData)
