#pragma once

#include "Data/KeptSection.h"

// The saved section "letterPowers": the letters' experience and power levels, kept whole until the
// letter-power screens read it. Its dirty flag belongs to the object.
class LetterPowersData : public OwnDirtyKeptSection {
public:
    // 262144 while the letter powers of UserData::Instance are dirty.
    static int TitleDataFlag();
};
