/*
 * Turns each letter's old upgrade currency into power levels once some configured letter still
 * holds a positive amount of it. ConvertOldLetterLevels first makes sure that the needed sections
 * exist, then goes through every configured letter: it reads and deletes the old currency, sets
 * the letter's experience and raises the levels in its saved record. Experience moves through
 * Resource grants and payments, while levels go through the record, which marks the section dirty.
 */
#include <algorithm>
#include <cstdint>
#include <string>

#include "Data/Economy/EconomyMath.h"
#include "Data/Economy/Resource.h"
#include "Data/Economy/SoftCurrencyManager.h"
#include "Data/Player/StateFlagManager.h"
#include "Data/Player/UserData.h"
#include "LetterPowers/LetterPowersConfig.h"
#include "LetterPowers/LetterPowersData.h"

namespace {

constexpr const char* kLocation = "login";
constexpr const char* kConvert = "letter_power_convert";
constexpr const char* kConvertedTutorial = "converted_letter_powers";

std::string OldUpgradeCurrencyId(char16_t letter) { return "letter_upgrade_" + LetterPowersData::Key(letter); }

// A power missing from the tuning gets a maximum of 0, so the conversion puts no levels into it.
int32_t MaxPowerOf(const LetterPowersConfig& config, LetterPower power) {
    const auto found = config.FindPower(power);
    return found != nullptr ? found->MaxPower() : 0;
}

bool AnyLetterHoldsOldUpgrades(const LetterPowersConfig::LetterList& letters, SoftCurrencyManager& soft) {
    return std::any_of(letters.begin(), letters.end(),
                       [&soft](const auto& letter) { return soft.GetAmount(OldUpgradeCurrencyId(letter->Letter)) > 0; });
}

// The letter's experience becomes exactly what `target` needs: the shortfall granted, the excess paid.
void SetLetterXPTo(const LetterConfig& letter, int32_t target) {
    const int32_t current = letter.GetLetterXPProgress();
    const std::string id = LetterConfig::XPCurrencyId(letter.Letter);
    // With a target of 100, a letter at 40 is granted 60 and one at 130 pays 30; an equal amount
    // causes no transaction. The difference is taken in 64 bits and then clamped, so it cannot
    // overflow.
    if (current < target) {
        Resource(ResType::Soft, ClampToInt32(int64_t{target} - current), id).Grant(kLocation, kConvert, false);
    } else if (current > target) {
        Resource(ResType::Soft, ClampToInt32(int64_t{current} - target), id).Pay(kLocation, kConvert, "depletion", {});
    }
}

void RaisePowerTo(LetterPowersLetterData& record, LetterPower power, int32_t level) {
    const int32_t current = record.GetPowerLevel(power);
    // Levels are only ever raised; a power already at or above the level keeps it and does not
    // mark the section dirty.
    if (current < level) {
        record.IncPowerLevel(power, level - current);
    }
}

}  // namespace

bool LetterPowersConfig::ConvertOldLetterLevels() {
    UserData& user = UserData::Instance();
    const LetterList* letters = Letters();
    // One letter with old upgrades is enough to convert all letters, including those that hold
    // none.
    if (letters == nullptr || !user.SoftCurrency || !user.LetterPowers ||
        !AnyLetterHoldsOldUpgrades(*letters, *user.SoftCurrency)) {
        return false;
    }
    if (user.StateFlags) {
        user.StateFlags->AddFlag(StateFlagManager::Tutorial, kConvertedTutorial);
    }
    const int32_t gemsMax = MaxPowerOf(*this, LetterPower::ProgressGems);
    const int32_t travelMax = MaxPowerOf(*this, LetterPower::Travel);
    for (const auto& letter : *letters) {
        const std::string oldId = OldUpgradeCurrencyId(letter->Letter);
        // The amount counts upgrades above level 1, so 0 or a negative amount means level 1. It
        // must be read before the currency is deleted on the next line.
        const int64_t oldLevel = int64_t{std::max(0, user.SoftCurrency->GetAmount(oldId))} + 1;
        user.SoftCurrency->DeleteCurrency(oldId);
        // Progress gems take the old level up to their maximum and only the remainder goes to the
        // other powers. With an amount of 6 and both maxima at 5, the old level is 7, gems get 5
        // and rest is 2.
        const auto gems = static_cast<int32_t>(std::min<int64_t>(oldLevel, gemsMax));
        const auto rest = static_cast<int32_t>(std::min<int64_t>(oldLevel - gems, travelMax));
        // The rest counts three times because three powers each receive it, and the extra 1 aims
        // one letter level above the converted sum: gems 5 and rest 2 give 5 + 6 + 1 = 12.
        SetLetterXPTo(*letter, letter->GetLetterXPRequiredForLevel(ClampToInt32(int64_t{gems} + 3 * int64_t{rest} + 1)));
        const auto record = user.LetterPowers->GetLetter(letter->Letter);
        RaisePowerTo(*record, LetterPower::ProgressGems, gems);
        // Travel's maximum limits the level given to all three of these powers.
        for (const LetterPower power : {LetterPower::Travel, LetterPower::Souvenir, LetterPower::Treasure}) {
            RaisePowerTo(*record, power, rest);
        }
    }
    return true;
}
