#include "Data/Economy/SCModifierConfig.h"

#include "Data/Economy/SoftCurrencyModifier.h"
#include "Platform/Json/RecordCodec.h"

// The title data holds its definitions in shared pointers; a definition held any other way has no
// reference to hand out, and its modifiers act as ones whose definition is missing.
std::shared_ptr<SCModifierConfig> SCModifierConfig::Self() const {
    return std::const_pointer_cast<SCModifierConfig>(weak_from_this().lock());
}

std::shared_ptr<SoftCurrencyModifier> SCModifierConfig::CreateData() const {
    auto modifier = std::make_shared<SoftCurrencyModifier>();
    modifier->Id = Id;
    modifier->Mod = Self();
    return modifier;
}

std::shared_ptr<SoftCurrencyModifier> SCReplenisherConfig::CreateData() const {
    auto modifier = std::make_shared<SoftCurrencyReplenisher>();
    modifier->Id = Id;
    modifier->Mod = Self();
    return modifier;
}

SERIAL_DEFINE(SCModifierConfig)
SERIAL_DEFINE(SCReplenisherConfig)
SERIAL_DEFINE(SCBoosterConfig)
SERIAL_DEFINE(SCCapConfig)
SERIAL_DEFINE(SCCapBoosterConfig)
