#include "Data/Config/ServerTitleData.h"

#include "Platform/Json/RecordCodec.h"

SERIAL_DEFINE(LanguageInfo)
SERIAL_DEFINE(ServerTitleData)
