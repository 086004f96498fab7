/*
 * Places the serialization definitions of both kept-section records.
 */
#include "Data/KeptSection.h"
#include "Platform/Json/RecordCodec.h"

SERIAL_DEFINE(KeptSection)
SERIAL_DEFINE(OwnDirtyKeptSection)
