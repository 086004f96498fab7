/*
 * Expands SERIAL_DEFINE for LevelData, giving the record its serialization code.
 */
#include "Gameplay/LevelData.h"

#include "Platform/Json/RecordCodec.h"

SERIAL_DEFINE(LevelData)
