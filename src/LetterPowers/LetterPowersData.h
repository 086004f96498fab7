#pragma once

#include <map>
#include <memory>
#include <string>

#include "Data/DirtyMark.h"
#include "LetterPowers/LetterPowersLetterData.h"
#include "Platform/Json/Record.h"

class PlayerTask;

// The saved section "letterPowers": the player's record of each letter met so far, keyed by the letter as a
// one-character text. Records appear on first access at the configured start levels; the dirty flag is set
// by every change of a level and cleared only when the section is gathered into a backend call.
class LetterPowersData : public std::enable_shared_from_this<LetterPowersData> {
public:
    std::map<std::string, std::shared_ptr<LetterPowersLetterData>> letters;

    // 262144 while the letter powers of UserData::Instance are dirty.
    static int TitleDataFlag();
    bool IsUserDataDirty() const { return dirty_.IsSet(); }
    void SetUserDataDirty() { dirty_.Set(); }
    // The flag with its count of changes, for the backend calls that carry the section.
    DirtyMark& UserDataDirtyMark() { return dirty_; }
    // The sparse saved form; `markNotDirty` when it is gathered into a backend call.
    std::string GetJson(bool markNotDirty);

    // The letter's record, created with every configured power at its start level (which does not make the
    // section dirty). Links the record to this section and, once, to the letter's tuning.
    std::shared_ptr<LetterPowersLetterData> GetLetter(char16_t letter);
    // GetLetter on the current player's section.
    static std::shared_ptr<LetterPowersLetterData> Letter(char16_t letter);
    // The letter's progress-gem value (whole), the number its orb and tiles show: 1 while the letter has no
    // record or the tuning has no progress gems.
    static int32_t GetPowerValue(char16_t letter);
    // The letter's extra value in a task of that kind: souvenir for sticker tasks, treasure for treasure
    // tasks, travel for travels; 0 for other tasks and for a power the tuning lacks.
    static int32_t GetExtraPowerValue(char16_t letter, const PlayerTask& task);

    static auto SerialMembers() { return serial::Members(serial::Field("letters", &LetterPowersData::letters)); }
    SERIAL_RECORD(LetterPowersData);

    // The one-character text a letter is saved under.
    static std::string Key(char16_t letter);

private:
    DirtyMark dirty_;
};
