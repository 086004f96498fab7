#include "Shop/NewShopData.h"

#include "Platform/Json/RecordCodec.h"

SERIAL_DEFINE(NewShopIAPData)
SERIAL_DEFINE(NewShopData)
