/*
 * Keeps the player's letter records and answers what a letter is worth in play. Value queries go
 * through BoostOf, which pairs a power's tuning with the letter's record from the current player's
 * section. GetLetter is the single place here where records are created and linked, so code that
 * changes levels should get its record from it.
 */
#include "LetterPowers/LetterPowersData.h"

#include <algorithm>
#include <vector>

#include "Data/Config/TitleDataManager.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Player/KeptSection.h"
#include "Data/Player/UserData.h"
#include "LetterPowers/LetterPowersConfig.h"
#include "Platform/Json/RecordCodec.h"
#include "Platform/Json/Serial.h"
#include "Platform/Text/Unicode.h"
#include "Utilities/Enums.h"

namespace {

// Fetching the letter creates its record when there is none, so even a value query can add an
// entry to the section. A power missing from the tuning returns 0 before that happens.
int32_t BoostOf(LetterPower power, char16_t letter) {
    const auto config = LetterPowersConfig::Power(power);
    return config != nullptr ? config->GetWholeBoost(*LetterPowersData::Letter(letter)) : 0;
}

// Entry k is the level in the power of kind k, so each configured power's start level goes to its kind's
// entry, whatever the order of the configured list; kinds the tuning lacks start at 0.
std::vector<int32_t> StartLevels() {
    const auto* titleData = TitleDataManager::Instance();
    const auto config = titleData != nullptr ? titleData->LetterPowers() : nullptr;
    std::vector<int32_t> levels;
    if (config == nullptr) {
        return levels;
    }
    for (const LetterPower power : Enums::Values<LetterPower>()) {
        if (const auto configured = config->FindPower(power)) {
            // Growing to the kind's own index fills gaps with 0: kinds 0 and 2 starting at 1 give
            // 1, 0, 1. This relies on the kinds being visited in ascending order, since resizing
            // to a smaller index would cut off later entries.
            levels.resize(static_cast<std::size_t>(power) + 1, 0);
            levels[static_cast<std::size_t>(power)] = configured->startPower;
        }
    }
    return levels;
}

}  // namespace

int LetterPowersData::TitleDataFlag() { return BitWhileDirty(UserData::Instance().LetterPowers, TitleData::LetterPowers); }

std::string LetterPowersData::GetJson(bool markNotDirty) {
    // The flag is not among the serialized members, so clearing it first leaves the text
    // unchanged.
    if (markNotDirty) {
        dirty_.Clear();
    }
    return serial::ToText(*this, serial::Mode::Sparse);
}

std::string LetterPowersData::Key(char16_t letter) { return engine::text::FromUtf16(std::u16string(1, letter)); }

std::shared_ptr<LetterPowersLetterData> LetterPowersData::GetLetter(char16_t letter) {
    // Indexing the map inserts a null entry for a new letter, which the check below fills; a null
    // entry already in the map is filled the same way. Start levels are given only here, so a
    // record created while the tuning is absent begins with an empty list.
    auto& record = letters[Key(letter)];
    if (record == nullptr) {
        record = std::make_shared<LetterPowersLetterData>();
        record->powers = StartLevels();
    }
    // The link is weak so that section and record do not keep each other alive. It works only
    // while a shared_ptr owns the section; otherwise it is empty and level changes mark nothing
    // dirty.
    record->Data = weak_from_this();
    // A lookup that found no tuning is tried again on the next fetch.
    if (record->LetterConfig == nullptr) {
        record->LetterConfig = LetterPowersConfig::Letter(letter);
    }
    return record;
}

std::shared_ptr<LetterPowersLetterData> LetterPowersData::Letter(char16_t letter) {
    return UserData::Instance().LetterPowers->GetLetter(letter);
}

int32_t LetterPowersData::GetPowerValue(char16_t letter) {
    // Without progress gems in the tuning a letter is worth 1, where BoostOf alone would give 0.
    return LetterPowersConfig::Power(LetterPower::ProgressGems) != nullptr ? BoostOf(LetterPower::ProgressGems, letter)
                                                                         : 1;
}

int32_t LetterPowersData::GetExtraPowerValue(char16_t letter, const PlayerTask& task) {
    if (task.Task == nullptr) {
        return 0;
    }
    // The first matching type decides, so a task contributes at most one extra power.
    if (task.Task->IsStickerType()) {
        return BoostOf(LetterPower::Souvenir, letter);
    }
    if (task.Task->IsTreasureType()) {
        return BoostOf(LetterPower::Treasure, letter);
    }
    if (task.Task->IsTravelType()) {
        return BoostOf(LetterPower::Travel, letter);
    }
    return 0;
}

SERIAL_DEFINE(LetterPowersData)
