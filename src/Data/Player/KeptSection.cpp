/*
 * Writes a kept section as sparse text and defines both records' serialization.
 */
#include "Data/Player/KeptSection.h"
#include "Platform/Json/RecordCodec.h"
#include "Platform/Json/Serial.h"

std::string KeptSection::Text() const { return serial::ToText(*this, serial::Mode::Sparse); }

SERIAL_DEFINE(KeptSection)
SERIAL_DEFINE(OwnDirtyKeptSection)
