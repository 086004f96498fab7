/*
 * Brings a balance up to server time only when asked, paying the refills that came due since the
 * last update. Get, Add, Subtract and TimeUntilNextReplenish start with Update, which runs
 * ApplyModifiersActiveAt once per probe time. Cap, Booster and CapBooster keep what the last probe
 * computed. SecondsUntilFull does not update, so its caller must do that first.
 */
#include "Data/Economy/SoftCurrency.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "Data/Economy/EconomyMath.h"
#include "Data/Economy/SCModifierConfig.h"
#include "Data/Economy/SoftCurrencyModifier.h"
#include "Platform/Json/RecordCodec.h"

namespace {

}  // namespace

// Every modifier that expired since the last update gets a probe at its expiry, so that a booster or cap
// applies to what was paid while it still ran. A capped currency that ends full drops the time it banked;
// an uncapped one keeps the part of an interval its replenishers have not paid yet.
std::int32_t SoftCurrency::Get(std::int64_t serverTime) {
    Update(serverTime);
    return Balance;
}

std::int32_t SoftCurrency::Add(std::int32_t amount, std::int64_t serverTime) {
    Update(serverTime);
    // The sum is taken in 64 bits and then limited, so 2,147,483,000 + 1,000 stops at
    // 2,147,483,647 instead of overflowing.
    Balance = static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{Balance} + amount, INT32_MIN, INT32_MAX));
    return Balance;
}

bool SoftCurrency::Subtract(std::int32_t amount, std::int64_t serverTime) {
    Update(serverTime);
    if (Balance < amount) {
        return false;
    }
    Balance -= amount;
    return true;
}

bool SoftCurrency::Update(std::int64_t serverTime) {
    // A second call for the same or an earlier time changes nothing; AddMod sets the field to -1
    // to get past this check.
    if (PreviousUpdateTime >= serverTime) {
        return false;
    }
    ProbeDates.clear();
    for (const auto& modifier : Mods) {
        if (modifier->Expires > 0 && modifier->Expires < serverTime) {
            ProbeDates.push_back(modifier->Expires);
        }
    }
    std::sort(ProbeDates.begin(), ProbeDates.end());
    // Goes in after the sort because the expiries collected are all earlier; the last probe thus
    // leaves the Cap of the modifiers still running.
    ProbeDates.push_back(serverTime);
    bool refilled = false;
    for (const std::int64_t probe : ProbeDates) {
        // The call stands left of the `||` so that it runs for every probe; the other way round,
        // the first refill would skip the rest.
        refilled = ApplyModifiersActiveAt(probe, serverTime) > 0 || refilled;
    }
    if (Cap > 0 && Balance >= Cap) {
        for (const auto& modifier : Mods) {
            modifier->ResetEvaluation(serverTime);
        }
    }
    PreviousUpdateTime = serverTime;
    return refilled;
}

std::int64_t SoftCurrency::ApplyModifiersActiveAt(std::int64_t probe, std::int64_t serverTime) {
    std::int64_t cap = 0;
    std::int64_t booster = 1;
    std::int64_t capBooster = 1;
    std::int64_t sum = 0;
    for (const auto& modifier : Mods) {
        // The comparison is strict, so a modifier still counts at the probe of its own expiry.
        // Expires of 0 means no end.
        if (modifier->Expires > 0 && modifier->Expires < probe) {
            continue;
        }
        sum = ClampToInt32(sum + modifier->CalcAmountToAdd(serverTime));
        if (modifier->Mod) {
            booster = ClampToInt32(booster * modifier->Mod->GetBooster());
            cap = ClampToInt32(cap + modifier->Mod->GetCap());
            capBooster = ClampToInt32(capBooster * modifier->Mod->GetCapBoost());
        }
    }
    Booster = static_cast<std::int32_t>(booster);
    CapBooster = static_cast<std::int32_t>(capBooster);
    // Caps add up and cap boosts multiply: caps of 100 and 50 with one boost of 2 give 300.
    Cap = ClampToInt32(cap * capBooster);
    std::int64_t add = ClampToInt32(booster * sum);
    if (add > 0) {
        if (Cap > 0) {
            // Only the room below the cap is paid: 290 of 300 with 30 due adds 10. A balance
            // already above the cap gives a negative room, hence the 0, and is not lowered.
            add = std::max<std::int64_t>(0, std::min<std::int64_t>(add, static_cast<std::int64_t>(Cap) - Balance));
        }
        const std::int32_t before = Balance;
        Balance = ClampToInt32(Balance + add);
        return static_cast<std::int64_t>(Balance) - before;
    }
    return 0;
}

void SoftCurrency::AddMod(const std::shared_ptr<SCModifierConfig>& config,
                          const sdk::playfab::ItemInstance* itemInstance, std::int64_t serverTime) {
    const auto attached = std::find_if(Mods.begin(), Mods.end(),
                                       [&config](const auto& modifier) { return modifier->Id == config->Id; });
    // One modifier per id: a second item of the same id re-initialises the attached modifier
    // instead of stacking another.
    if (attached != Mods.end()) {
        (*attached)->Init(itemInstance, serverTime);
    } else {
        auto modifier = config->CreateData();
        modifier->Init(itemInstance, serverTime);
        Mods.push_back(std::move(modifier));
    }
    PreviousUpdateTime = -1;
}

std::int32_t SoftCurrency::TimeUntilNextReplenish(std::int64_t serverTime) {
    Update(serverTime);
    std::optional<std::int32_t> soonest;
    for (const auto& modifier : Mods) {
        if (const auto next = modifier->TimeUntilNextReplenish(serverTime)) {
            soonest = soonest ? std::min(*soonest, *next) : *next;
        }
    }
    return soonest.value_or(std::numeric_limits<std::int32_t>::min());
}

std::int64_t SoftCurrency::SecondsUntilFull() const {
    double rate = 0.0;
    for (const auto& modifier : Mods) {
        rate += modifier->AmountPerSecond();
    }
    if (rate <= 0.0) {
        return 0;
    }
    // With cap 100, balance 40 and 30 per 60 seconds, 60 / 0.5 gives 120 seconds. A balance above
    // the cap comes out negative and returns 0.
    const double seconds = std::ceil(static_cast<double>(static_cast<std::int64_t>(Cap) - Balance) / rate);
    return std::max<std::int64_t>(0, static_cast<std::int64_t>(seconds));
}

SERIAL_DEFINE(SoftCurrency)
