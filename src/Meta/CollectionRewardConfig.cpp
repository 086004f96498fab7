/*
 * Provides the JSON serialization of a reward road position.
 */
#include "Meta/CollectionRewardConfig.h"

#include "Platform/Json/RecordCodec.h"

SERIAL_DEFINE(CollectionRewardConfig)
