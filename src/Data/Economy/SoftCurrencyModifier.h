#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Backend/CatalogModels.h"
#include "Platform/Json/Record.h"

class SCModifierConfig;
class SCReplenisherConfig;

// A modifier attached to one of the player's soft currencies, backed by an inventory item. Saved
// replenishers carry "Class" so that reading makes a replenisher again.
class SoftCurrencyModifier {
public:
    using SerialKindRoot = SoftCurrencyModifier;
    virtual ~SoftCurrencyModifier() = default;

    std::string Id;                         // the modifier item's id and its definition's id
    std::shared_ptr<SCModifierConfig> Mod;  // the definition; nullptr when the title data lacks it
    std::int64_t Expires = 0;               // epoch ms; 0 or less never expires

    virtual bool CanInitializeFromItemInstance() const { return true; }
    virtual void Init(const sdk::playfab::ItemInstance* itemInstance, std::int64_t serverTime);
    virtual void ResetEvaluation(std::int64_t) {}
    // Milliseconds until this modifier next adds to its currency, for modifiers that add over time.
    virtual std::optional<std::int32_t> TimeUntilNextReplenish(std::int64_t) const { return std::nullopt; }
    virtual float AmountPerSecond() const { return 0.0f; }
    virtual std::int32_t CalcAmountToAdd(std::int64_t) { return 0; }

    bool CanExpire() const { return Expires > 0; }
    bool HasExpired(std::int64_t serverTime) const { return Expires > 0 && Expires < serverTime; }

    static auto SerialMembers() { return serial::Members(serial::Field("Id", &SoftCurrencyModifier::Id)); }
    SERIAL_RECORD(SoftCurrencyModifier);
};

// Refills its currency by the definition's amount every whole interval since `Evaluated`.
class SoftCurrencyReplenisher : public SoftCurrencyModifier {
public:
    std::int64_t Evaluated = 0;  // epoch ms up to which refills have been paid

    const SCReplenisherConfig* ReplMod() const;
    std::int64_t IntervalMS() const;
    std::int64_t CalcEvaluationTimeStamp() const;

    bool CanInitializeFromItemInstance() const override { return false; }
    void Init(const sdk::playfab::ItemInstance* itemInstance, std::int64_t serverTime) override;
    void ResetEvaluation(std::int64_t time) override { Evaluated = time; }
    std::optional<std::int32_t> TimeUntilNextReplenish(std::int64_t serverTime) const override;
    float AmountPerSecond() const override;
    std::int32_t CalcAmountToAdd(std::int64_t serverTime) override;

    static auto SerialMembers() {
        return serial::Members(serial::Inherit<SoftCurrencyModifier>(),
                               serial::Field("Evaluated", &SoftCurrencyReplenisher::Evaluated));
    }
    SERIAL_RECORD(SoftCurrencyReplenisher);
};

// Saved modifiers may name these kinds; the definitions attach plain modifiers for them.
class SoftCurrencyBooster : public SoftCurrencyModifier {
    SERIAL_RECORD(SoftCurrencyBooster);
};
class SoftCurrencyCap : public SoftCurrencyModifier {
    SERIAL_RECORD(SoftCurrencyCap);
};
class SoftCurrencyCapBooster : public SoftCurrencyModifier {
    SERIAL_RECORD(SoftCurrencyCapBooster);
};
