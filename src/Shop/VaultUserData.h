#pragma once

#include "Data/Player/KeptSection.h"
#include "Platform/Engine/Event.h"

// The saved section "vault", kept whole: the game does not read its members. Its dirty flag belongs to
// the object.
class VaultUserData : public OwnDirtyKeptSection {
public:
    SERIAL_RECORD(VaultUserData);

    // 1024 while the vault of UserData::Instance is dirty.
    static int TitleDataFlag();
    // Raised once the vault has been read at sign-in.
    static engine::Event<>& OnUserDataSet();
};
