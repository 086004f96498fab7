#pragma once

#include <string>

#include "Data/Player/KeptSection.h"

// The saved section "shop": the player's shop history and show cooldowns, kept whole: the game does
// not read its members. Its dirty flag is one for the whole program.
class ShopPlayerData : public KeptSection {
public:
    SERIAL_RECORD(ShopPlayerData);

    static bool IsDirty();
    static void SetDirty(bool dirty);
    // 512 while the shop history is dirty.
    static int TitleDataFlag();
    std::string GetJson(bool clearDirtyFlag) const;
};
