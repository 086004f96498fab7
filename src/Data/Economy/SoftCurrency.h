#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Data/Economy/SoftCurrencyModifier.h"
#include "Platform/Backend/CatalogModels.h"
#include "Platform/Json/Record.h"

class SCModifierConfig;

// One balance the game keeps itself, brought up to server time lazily by its modifiers.
class SoftCurrency {
public:
    std::string ID;
    std::int32_t Balance = 0;
    std::vector<std::shared_ptr<SoftCurrencyModifier>> Mods;

    // Computed by the last update.
    std::int32_t Cap = 0;  // 0: no cap
    std::int32_t Booster = 1;
    std::int32_t CapBooster = 1;
    std::int64_t PreviousUpdateTime = 0;  // -1 forces the next update
    std::vector<std::int64_t> ProbeDates;

    // True when the update refilled the balance.
    bool Update(std::int64_t serverTime);
    // The balance once updated to `serverTime`.
    std::int32_t Get(std::int64_t serverTime);
    // Updates, then adds `amount` (no cap applies to what is given); the new balance.
    std::int32_t Add(std::int32_t amount, std::int64_t serverTime);
    // Updates, then takes `amount` when the balance holds it; false (and nothing taken) when it does not.
    bool Subtract(std::int32_t amount, std::int64_t serverTime);
    void AddMod(const std::shared_ptr<SCModifierConfig>& config, const sdk::playfab::ItemInstance* itemInstance,
                std::int64_t serverTime);
    // After an update: the soonest refill of any modifier, or the lowest 32-bit value when none refills.
    std::int32_t TimeUntilNextReplenish(std::int64_t serverTime);
    // After an update: whole seconds until the cap is reached at the current refill rate; 0 when none.
    std::int64_t SecondsUntilFull() const;

    static auto SerialMembers() {
        return serial::Members(serial::Field("Balance", &SoftCurrency::Balance), serial::Field("ID", &SoftCurrency::ID),
                               serial::Field("Mods", &SoftCurrency::Mods));
    }
    SERIAL_RECORD(SoftCurrency);

private:
    // The amount added to the balance.
    std::int64_t ApplyModifiersActiveAt(std::int64_t probe, std::int64_t serverTime);
};
