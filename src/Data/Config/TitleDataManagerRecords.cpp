// The codecs of the title data's own records, generated once here.
#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/SCModifierConfig.h"
#include "Data/Economy/SoftCurrency.h"
#include "Platform/Json/RecordCodec.h"

SERIAL_DEFINE(TitleDataManager::SoftCurrencyConfig)
SERIAL_DEFINE(TitleDataManager::DefaultPlayerData)
