/*
 * Looks up hint types in the fixed tables and picks a price from the configured list. Prices are
 * resolved on each call, so the choice follows what the player can pay at that moment.
 */
#include "Data/Config/HintsConfig.h"

#include "Data/Economy/UnlockedFeatures.h"
#include "Platform/Json/RecordCodec.h"

std::string_view HintConfig::HintItemOf(std::string_view hintType) {
    for (const HintItem& entry : HintTypeToResourceMap) {
        if (entry.hintType == hintType) {
            return entry.itemId;
        }
    }
    return {};
}

int HintConfig::LetterPowerIndexOf(std::string_view hintType) {
    for (std::size_t i = 0; i < LetterPowerHintTypeMap.size(); ++i) {
        if (LetterPowerHintTypeMap[i] == hintType) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

ResourcePtr HintConfig::GetActivePrice() const {
    ResourcePtr last;
    for (const auto& price : prices) {
        ResourcePtr value = price.Value();
        // A price without a value is skipped and cannot become the fallback.
        if (!value) {
            continue;
        }
        if (value->CanPay()) {
            return value;
        }
        // Overwritten by each unaffordable price, so the last one remains if the loop finds none
        // to pay.
        last = std::move(value);
    }
    return last;
}

ResourcePtr HintConfig::GetHintCurencyPrice() const {
    for (const auto& price : prices) {
        // Affordability plays no part here, unlike in GetActivePrice.
        if (ResourcePtr value = price.Value(); value && value->IsHint()) {
            return value;
        }
    }
    return nullptr;
}

bool HintConfig::IsUnlocked() const { return UnlockedFeatures::IsUnlocked(featureId); }

SERIAL_DEFINE(HintConfig)
