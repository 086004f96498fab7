/*
 * Works out what a level earns its task: basic progress, extra progress and XP ration.
 * CalcEarnings first gathers the letters of the counted words, then goes through them once and
 * asks the configured letter powers what each is worth. Collection tasks take both progress
 * figures from the level state's tracks instead, while the ration depends on the letters for
 * either kind of task. Granting is left to the caller, which receives plain numbers.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/EconomyMath.h"
#include "Data/Journey/PlayerTask.h"
#include "LetterPowers/LetterPowersConfig.h"
#include "LetterPowers/LetterPowersData.h"
#include "Platform/Text/Unicode.h"
#include "Utilities/LVDebug.h"

namespace {

// The letters of the level's words that the player made, word by word; words made that are not among the
// level's words (bonus words) earn nothing.
std::u16string CountedLetters(const LevelState& level) {
    std::u16string letters;
    for (const auto& made : level.wordsMade) {
        // Each entry of wordsMade is judged by itself. With CAT and TEA in allWords, and CAT, TEA
        // and ATE made, the result is the six letters CATTEA.
        if (made == nullptr || std::find(level.allWords.begin(), level.allWords.end(), made->word) == level.allWords.end()) {
            continue;
        }
        for (engine::text::Utf16Reader reader(made->word); !reader.AtEnd();) {
            letters.push_back(reader.Next());
        }
    }
    return letters;
}

int32_t WholeBoost(const LetterPowerConfig* power, LetterPowersLetterData& letter) {
    return power != nullptr ? power->GetWholeBoost(letter) : 0;
}

}  // namespace

PlayerTask::Earnings PlayerTask::CalcEarnings() const {
    Earnings earnings;
    if (levelState == nullptr) {
        return earnings;
    }
    const std::u16string letters = CountedLetters(*levelState);
    if (IsCollectionTask()) {
        earnings.basic = levelState->collectionTracks;
        earnings.extra = levelState->extraCollectionTracks;
    }
    const TitleDataManager* titleData = TitleDataManager::Instance();
    const auto config = titleData != nullptr ? titleData->LetterPowers() : nullptr;
    if (config == nullptr) {
        if (!letters.empty()) {
            LVDebug::LogError(LogTag::LetterPowers, "No letter powers are configured: the level's letters earn nothing");
        }
        return earnings;
    }
    const auto gems = config->FindPower(LetterPower::ProgressGems);
    const auto travel = Task != nullptr && Task->IsTravelType() ? config->FindPower(LetterPower::Travel) : nullptr;
    const auto wallet = config->FindPower(LetterPower::Wallet);
    if (wallet == nullptr && !letters.empty()) {
        LVDebug::LogError(LogTag::LetterPowers, "No wallet power is configured: the level earns no XP ration");
    }
    // The sums run in 64 bits and are clamped once after the loop, so many large boosts cannot
    // wrap a 32-bit total.
    int64_t basic = earnings.basic;
    int64_t extra = earnings.extra;
    int64_t ration = 0;
    for (const char16_t letter : letters) {
        const auto record = LetterPowersData::Letter(letter);
        if (!IsCollectionTask()) {
            basic += WholeBoost(gems.get(), *record);
            extra += WholeBoost(travel.get(), *record);
        }
        // Every occurrence of a letter rolls separately: a letter that occurs three times has
        // three chances to add walletPowerMultiplier.
        if (wallet != nullptr && wallet->RollDice(letter)) {
            ration += config->walletPowerMultiplier;
        }
    }
    earnings.basic = ClampToInt32(basic);
    earnings.extra = ClampToInt32(extra);
    earnings.wallet = ClampToInt32(ration);
    return earnings;
}
