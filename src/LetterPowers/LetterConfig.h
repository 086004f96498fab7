#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class LetterPowersConfig;

// One letter of a language's alphabet as the letter-power tuning sees it: its place in the display order and
// the experience its letter levels need. Built from the tuning when it is read, never stored.
class LetterConfig {
public:
    char16_t Letter = u'\0';
    // Position in its language's sorted list.
    int32_t Index = 0;
    // The tuning this letter belongs to.
    std::weak_ptr<const LetterPowersConfig> LetterPowers;
    // Cumulative experience needed for each letter level above the start level.
    std::vector<int32_t> LetterXPRequirements;

    // The letter upper-cased, as a one-character text.
    std::string DisplayLetter() const;
    // The player's experience in this letter (the soft currency "<letter>_xp").
    int32_t GetLetterXPProgress() const;
    // The start powers plus the requirements the experience reaches, counted from the first.
    int32_t GetLetterLevelForXP(int32_t xpProgress) const;
    int32_t GetLetterLevelForCurrentXP() const { return GetLetterLevelForXP(GetLetterXPProgress()); }
    // The experience a letter level needs; past the list the last step repeats.
    int32_t GetLetterXPRequiredForLevel(int32_t letterLevel) const;

    // The soft-currency id of a letter's experience.
    static std::string XPCurrencyId(char16_t letter);

private:
    int32_t TotalStartPowers() const;
};
