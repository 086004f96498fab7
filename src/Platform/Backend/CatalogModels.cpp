/*
 * Supplies the SERIAL_DEFINE side of the three catalogue records that declare SERIAL_RECORD.
 */
#include "Platform/Backend/CatalogModels.h"

#include "Platform/Json/RecordCodec.h"

namespace sdk::playfab {

SERIAL_DEFINE(CatalogItemBundleInfo)
SERIAL_DEFINE(CatalogItemConsumableInfo)
SERIAL_DEFINE(CatalogItem)

}  // namespace sdk::playfab
