/*
 * Compiles the sample records' codecs here, so tests need just the header.
 */
#include "SerialSampleRecords.h"

#include "Platform/Json/RecordCodec.h"

namespace jsonsample {

SERIAL_DEFINE(Basket)
SERIAL_DEFINE(Ledger)
SERIAL_DEFINE(Gauge)
SERIAL_DEFINE(Shelf)
SERIAL_DEFINE(Ordered)

}  // namespace jsonsample
