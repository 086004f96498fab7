/*
 * Reports the vault's dirty bit and hands out one event shared by the program.
 */
#include "Shop/VaultUserData.h"

#include "Data/Player/UserData.h"
#include "Platform/Engine/StaticState.h"
#include "Platform/Json/RecordCodec.h"

int VaultUserData::TitleDataFlag() { return BitWhileDirty(UserData::Instance().Vault, TitleData::Vault); }

engine::Event<>& VaultUserData::OnUserDataSet() {
    static engine::Event<> event;
    // A static initializer runs once, so repeated calls don't register the clearing again.
    static const bool registered = engine::StaticState::Register([] { event.Clear(); });
    (void)registered;
    return event;
}

SERIAL_DEFINE(VaultUserData)
