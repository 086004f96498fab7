/*
 * Turns the letter-power tuning into per-language lists of letters and answers lookups on them.
 * After a read, PostDeserialization has BuildLetters combine the letter texts, the class
 * requirements and the display order into the lists that Letters and FindLetter search. The static
 * Power and Letter go through the title data's current configuration, and the language is asked
 * for at each lookup, so a change of language needs no rebuild.
 */
#include "LetterPowers/LetterPowersConfig.h"

#include <algorithm>

#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/EconomyMath.h"
#include "Data/Player/UserData.h"
#include "Platform/Json/RecordCodec.h"
#include "Platform/Text/Unicode.h"

namespace {

std::u16string Units(std::string_view text) {
    std::u16string units;
    for (engine::text::Utf16Reader reader(text); !reader.AtEnd();) {
        units.push_back(reader.Next());
    }
    return units;
}

// The pointer is borrowed from the title data, so callers use it at once and do not keep it.
const LetterPowersConfig* Current() {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    return titleData != nullptr ? titleData->LetterPowers().get() : nullptr;
}

}  // namespace

std::shared_ptr<LetterPowerConfig> LetterPowersConfig::Power(LetterPower power) {
    const LetterPowersConfig* config = Current();
    return config != nullptr ? config->FindPower(power) : nullptr;
}

std::shared_ptr<LetterConfig> LetterPowersConfig::Letter(char16_t letter) {
    const LetterPowersConfig* config = Current();
    return config != nullptr ? config->FindLetter(letter) : nullptr;
}

// No fall-back to any particular language beyond "default": a language the tuning lacks has no letters.
const LetterPowersConfig::LetterList* LetterPowersConfig::Letters() const {
    for (const std::string& language : {UserData::Language(), std::string("default")}) {
        // A language that is present but has an empty list still counts as found and stops the
        // search. The returned pointer refers into allLanguages_ and does not outlive the next
        // rebuild.
        if (const auto found = allLanguages_.find(language); found != allLanguages_.end()) {
            return &found->second;
        }
    }
    return nullptr;
}

std::shared_ptr<LetterPowerConfig> LetterPowersConfig::FindPower(LetterPower power) const {
    const auto found = std::find_if(powers.begin(), powers.end(),
                                    [power](const auto& config) { return config && config->Type() == power; });
    return found != powers.end() ? *found : nullptr;
}

std::shared_ptr<LetterConfig> LetterPowersConfig::FindLetter(char16_t letter) const {
    const LetterList* list = Letters();
    if (list == nullptr) {
        return nullptr;
    }
    const auto found = std::find_if(list->begin(), list->end(),
                                    [letter](const auto& config) { return config->Letter == letter; });
    return found != list->end() ? *found : nullptr;
}

int32_t LetterPowersConfig::TotalStartPowers() const {
    // Summed in 64 bits and clamped once at the end, so large entries cannot overflow on the way.
    int64_t sum = 0;
    for (const auto& power : powers) {
        sum += power ? power->startPower : 0;
    }
    return ClampToInt32(sum);
}

int32_t LetterPowersConfig::TotalLetterLevelsCount() const {
    int64_t sum = 0;
    for (const auto& power : powers) {
        sum += power ? power->MaxPower() : 0;
    }
    return ClampToInt32(sum);
}

void LetterPowersConfig::PostDeserialization() {
    // Cleared first so that a language absent from the new data does not linger. The three source
    // fields must already be filled, since BuildLetters reads them all.
    allLanguages_.clear();
    for (const auto& [language, classTexts] : letters) {
        allLanguages_[language] = BuildLetters(classTexts);
    }
}

// Text i of a language lists the letters of class i; the letters are then put in display order, those the
// order lacks first.
LetterPowersConfig::LetterList LetterPowersConfig::BuildLetters(const std::vector<std::string>& classTexts) const {
    const std::u16string displayOrder = Units(order);
    // A letter missing from the order gets -1 and sorts ahead of position 0: with the order "bca",
    // the letters a, b, z come out as z, b, a.
    const auto position = [&displayOrder](char16_t letter) {
        const std::size_t at = displayOrder.find(letter);
        return at == std::u16string::npos ? -1 : static_cast<int64_t>(at);
    };
    LetterList list;
    for (std::size_t letterClass = 0; letterClass < classTexts.size(); ++letterClass) {
        for (const char16_t letter : Units(classTexts[letterClass])) {
            auto config = std::make_shared<LetterConfig>();
            config->Letter = letter;
            // A weak pointer avoids an ownership cycle, as this object owns the letters. It is
            // empty unless a shared_ptr already owns this object, and the letters then see a start
            // level of 0.
            config->LetterPowers = weak_from_this();
            // A class without a requirement list leaves its letters with an empty one.
            if (letterClass < classes.size()) {
                config->LetterXPRequirements = classes[letterClass];
            }
            list.push_back(std::move(config));
        }
    }
    // Stability matters for letters that share a position, such as those missing from the order:
    // they keep the sequence of their class texts.
    std::stable_sort(list.begin(), list.end(),
                     [&position](const auto& a, const auto& b) { return position(a->Letter) < position(b->Letter); });
    // Numbered only after sorting, because Index is the place in the finished list.
    for (std::size_t index = 0; index < list.size(); ++index) {
        list[index]->Index = static_cast<int32_t>(index);
    }
    return list;
}

SERIAL_DEFINE(LetterPowersConfig)
