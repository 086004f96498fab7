/*
 * Defines the JSON serialization of the finished friends game record.
 */
#include "Meta/FriendGameSummary.h"

#include "Platform/Json/RecordCodec.h"

SERIAL_DEFINE(FriendGameSummary)
