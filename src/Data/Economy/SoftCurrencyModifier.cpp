/*
 * Computes what a modifier pays over time and until when it runs. Init takes the dates from the
 * inventory item, and CalcAmountToAdd then pays whole intervals counted from `Evaluated`, which it
 * moves on as it pays. Calling it therefore uses up the time it pays for. A replenisher without a
 * replenisher definition or a positive interval pays nothing.
 */
#include "Data/Economy/SoftCurrencyModifier.h"

#include <algorithm>
#include <limits>

#include "Data/Economy/EconomyMath.h"
#include "Data/Economy/SCModifierConfig.h"
#include "Data/ServerClock.h"
#include "Platform/Json/RecordCodec.h"

namespace {

// Converts nothing: the count is compared with server times, where a second is 1000, so DateTime
// must tick in milliseconds.
std::int64_t EpochMilliseconds(const sdk::playfab::DateTime& time) { return time.time_since_epoch().count(); }

}  // namespace

void SoftCurrencyModifier::Init(const sdk::playfab::ItemInstance* itemInstance, std::int64_t) {
    // An item without an expiration leaves an earlier Expires in place.
    if (itemInstance && itemInstance->Expiration) {
        Expires = EpochMilliseconds(*itemInstance->Expiration);
    }
}

const SCReplenisherConfig* SoftCurrencyReplenisher::ReplMod() const {
    // Null both when there is no definition and when it is of another kind; callers handle the two
    // alike.
    return dynamic_cast<const SCReplenisherConfig*>(Mod.get());
}

// Kept in 64 bits: an interval of a month in milliseconds does not fit in 32.
std::int64_t SoftCurrencyReplenisher::IntervalMS() const {
    const SCReplenisherConfig* config = ReplMod();
    return config ? static_cast<std::int64_t>(config->Interval) * 1000 : 0;
}

std::int64_t SoftCurrencyReplenisher::CalcEvaluationTimeStamp() const {
    const SCReplenisherConfig* config = ReplMod();
    const std::int64_t interval = IntervalMS();
    if (!config || !config->Anchor || interval <= 0) {
        return Evaluated;
    }
    const std::int64_t install = ServerClock::InstallDate();
    // Rounds down to the grid: install 1,000, interval 60,000 and Evaluated 150,000 give 121,000.
    return install + ((Evaluated - install) / interval) * interval;
}

void SoftCurrencyReplenisher::Init(const sdk::playfab::ItemInstance* itemInstance, std::int64_t serverTime) {
    SoftCurrencyModifier::Init(itemInstance, serverTime);
    const std::int64_t purchased =
        itemInstance && itemInstance->PurchaseDate ? EpochMilliseconds(*itemInstance->PurchaseDate) : serverTime;
    // Taking the later time keeps a repeated Init from paying again for intervals since the
    // purchase.
    ResetEvaluation(std::max(Evaluated, purchased));
}

std::optional<std::int32_t> SoftCurrencyReplenisher::TimeUntilNextReplenish(std::int64_t serverTime) const {
    if (IntervalMS() <= 0) {
        return std::nullopt;
    }
    // In milliseconds; a wait beyond the 32-bit range, such as 30 days, is cut to the maximum.
    return ClampToInt32(IntervalMS() + CalcEvaluationTimeStamp() - serverTime);
}

float SoftCurrencyReplenisher::AmountPerSecond() const {
    const SCReplenisherConfig* config = ReplMod();
    if (!config || config->Interval <= 0) {
        return 0.0f;
    }
    return static_cast<float>(config->Amount) / static_cast<float>(config->Interval);
}

// Pays the whole intervals since `Evaluated` and moves `Evaluated` on by exactly those intervals, so the
// part of an interval that has passed is kept for the next read.
std::int32_t SoftCurrencyReplenisher::CalcAmountToAdd(std::int64_t serverTime) {
    const std::int64_t until = Expires > 0 && Expires < serverTime ? Expires : serverTime;
    // No start time yet: counting begins now, as paying from 0 would cover all the time since the
    // epoch.
    if (Evaluated <= 0) {
        ResetEvaluation(until);
        return 0;
    }
    const SCReplenisherConfig* config = ReplMod();
    const std::int64_t interval = IntervalMS();
    if (!config || interval <= 0) {
        return 0;
    }
    const std::int64_t from = CalcEvaluationTimeStamp();
    // A start time ahead of the clock is pulled back, or nothing would be paid until the clock
    // caught up.
    if (until < from) {
        Evaluated = until;
    }
    // From 121,000 to 260,000 at 60,000 each is 2 intervals; Evaluated becomes 241,000 and 19,000
    // stays banked.
    const std::int64_t intervals = (until - from) / interval;
    if (intervals <= 0) {
        return 0;
    }
    Evaluated = from + interval * intervals;
    // Clamping the count first keeps the product inside 64 bits whatever the saved times were.
    return ClampToInt32(std::min<std::int64_t>(intervals, std::numeric_limits<std::int32_t>::max()) * config->Amount);
}

SERIAL_DEFINE(SoftCurrencyModifier)
SERIAL_DEFINE(SoftCurrencyReplenisher)
SERIAL_DEFINE(SoftCurrencyBooster)
SERIAL_DEFINE(SoftCurrencyCap)
SERIAL_DEFINE(SoftCurrencyCapBooster)
