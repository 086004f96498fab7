#include "Shop/ShopPlayerData.h"

#include "Data/Player/SharedDirtyFlag.h"
#include "Data/Player/TitleData.h"
#include "Platform/Json/RecordCodec.h"

bool ShopPlayerData::IsDirty() { return SharedDirtyFlag<ShopPlayerData>(); }

void ShopPlayerData::SetDirty(bool dirty) { SharedDirtyFlag<ShopPlayerData>() = dirty; }

int ShopPlayerData::TitleDataFlag() { return IsDirty() ? static_cast<int>(TitleData::Shop) : 0; }

std::string ShopPlayerData::GetJson(bool clearDirtyFlag) const {
    if (clearDirtyFlag) {
        SetDirty(false);
    }
    return Text();
}

SERIAL_DEFINE(ShopPlayerData)
