#include "LetterPowers/LetterPowersData.h"

#include "Data/UserData.h"

int LetterPowersData::TitleDataFlag() { return BitWhileDirty(UserData::Instance().LetterPowers, TitleData::LetterPowers); }
