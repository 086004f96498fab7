#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "LetterPowers/LetterConfig.h"
#include "LetterPowers/LetterPowerConfig.h"
#include "Platform/Json/Record.h"

// The letter-power tuning of the title-data key "letterPowers": one record per power, the screen layouts of
// the alphabet, what a successful wallet roll gives, and per language the letters with their experience
// requirements (rebuilt from "letters", "classes" and "order" every time the key is read).
class LetterPowersConfig : public std::enable_shared_from_this<LetterPowersConfig> {
public:
    using LetterList = std::vector<std::shared_ptr<LetterConfig>>;

    std::vector<std::shared_ptr<LetterPowerConfig>> powers;
    std::map<std::string, std::vector<int32_t>> layouts;
    // The XP ration one successful wallet roll adds to a level's wallet.
    int32_t walletPowerMultiplier = 0;
    // Read only: the experience requirement lists, one per letter class.
    std::vector<std::vector<int32_t>> classes;
    // Read only: the display order of the letters.
    std::string order;
    // Read only: per language code, text i lists the letters of class i.
    std::map<std::string, std::vector<std::string>> letters;

    // The current configuration's record of that power, or nullptr.
    static std::shared_ptr<LetterPowerConfig> Power(LetterPower power);
    // The current configuration's letter of the player's language, or nullptr.
    static std::shared_ptr<LetterConfig> Letter(char16_t letter);

    // Per language code, its letters in display order.
    const std::map<std::string, LetterList>& AllLanguages() const { return allLanguages_; }
    // The letters of the player's language, else those under "default", else nullptr.
    const LetterList* Letters() const;
    // The first record of that power, or nullptr.
    std::shared_ptr<LetterPowerConfig> FindPower(LetterPower power) const;
    // The first letter of the player's language with that character, or nullptr.
    std::shared_ptr<LetterConfig> FindLetter(char16_t letter) const;
    // The levels every letter starts with, summed over the powers.
    int32_t TotalStartPowers() const;
    // The highest total letter level a letter can reach.
    int32_t TotalLetterLevelsCount() const;

    // Once per player: turns the older per-letter upgrade currency ("letter_upgrade_<letter>") of the player's
    // language into letter experience and power levels, converting every letter of the language as soon as
    // one holds any of it. True when anything was converted.
    bool ConvertOldLetterLevels();

    // Rebuilds the per-language letter lists from what was read.
    void PostDeserialization();

    static auto SerialMembers() {
        using C = LetterPowersConfig;
        return serial::Members(serial::Field("powers", &C::powers), serial::Field("layouts", &C::layouts),
                               serial::Field("walletPowerMultiplier", &C::walletPowerMultiplier),
                               serial::Field("classes", &C::classes, serial::ReadOnly),
                               serial::Field("order", &C::order, serial::ReadOnly),
                               serial::Field("letters", &C::letters, serial::ReadOnly));
    }
    SERIAL_RECORD(LetterPowersConfig);

private:
    LetterList BuildLetters(const std::vector<std::string>& classTexts) const;

    std::map<std::string, LetterList> allLanguages_;
};
