#include "Data/Config/LevelData.h"

#include "Platform/Json/RecordCodec.h"

SERIAL_DEFINE(LevelData)
