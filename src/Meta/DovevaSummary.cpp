/*
 * Rebuilds a summary's derived tiles from its packed grid after loading.
 */
#include "Meta/DovevaSummary.h"

#include "Platform/Json/RecordCodec.h"

void DovevaSummary::PostDeserialization(const serial::Doc& /*raw*/) { Unpack(); }

SERIAL_DEFINE(DovevaSummary)
