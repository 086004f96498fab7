/*
 * Keeps the time of the last show for each thing in the saved JSON and decides from it whether a
 * new show must wait. OnThingShown writes an entry with a time "t" and, for some categories, a
 * name "c", then sets the shared dirty flag. The LastThingShowTime overloads read entries back
 * through CategoryOf and ShownAt, which turn malformed values into defaults. IsCooldownBlocked
 * measures the time since the category's last show against limits that CooldownMilliseconds picks
 * by the player's age. Saved times and the arithmetic are in milliseconds, while the configured
 * limits are in seconds.
 */
#include "Shop/ShopPlayerData.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <map>

#include "Data/Config/ConfigValues.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/ServerClock.h"
#include "Data/SharedDirtyFlag.h"
#include "Data/TitleData.h"
#include "Platform/Json/RecordCodec.h"
#include "Utilities/Enums.h"
#include "Utilities/Strings.h"

namespace {

constexpr std::string_view ShowTimestampsKey = "showTimestamps";
constexpr std::int64_t MillisecondsPerHour = 3'600'000;

// The category of a saved show: a name in any case or a number; none (or anything else) is an interstitial.
ShowCategory CategoryOf(const serial::Json& entry) {
    const auto found = entry.find("c");
    if (found == entry.end()) {
        return ShowCategory::Interstitials;
    }
    // Whichever form "c" does not have gets a value that matches no category: an empty name or -1.
    // One loop can then test both forms.
    const std::string name = found->is_string() ? Strings::ToLowercase(found->get<std::string>()) : "";
    const std::int64_t number = found->is_number_integer() ? found->get<std::int64_t>() : -1;
    for (const ShowCategory candidate : Enums::Values<ShowCategory>()) {
        if (Enums::ToLowercase(candidate) == name || static_cast<std::int64_t>(candidate) == number) {
            return candidate;
        }
    }
    return ShowCategory::Interstitials;
}

// A saved time is whole epoch milliseconds; anything else (a fraction, a negative time, one past the 64-bit
// range) counts as never shown rather than as a time that would break the cooldown arithmetic.
std::int64_t ShownAt(const serial::Json& entry) {
    const auto found = entry.find("t");
    if (found == entry.end()) {
        return 0;
    }
    // The range is checked before the cast: 2^63 - 1 is kept and 2^63 becomes 0. A negative number
    // such as -5 takes the last line and also becomes 0.
    if (found->is_number_unsigned()) {
        const auto time = found->get<std::uint64_t>();
        return time <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                   ? static_cast<std::int64_t>(time)
                   : 0;
    }
    return found->is_number_integer() ? std::max<std::int64_t>(0, found->get<std::int64_t>()) : 0;
}

// The configured cooldown of a key for a player of that age, in milliseconds: the seconds of the largest
// age threshold not above it; 0 when nothing applies.
std::int64_t CooldownMilliseconds(const std::string& key, std::int64_t playerAgeHours) {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    if (key.empty() || !titleData || !titleData->ConfigValues()) {
        return 0;
    }
    const auto& cooldowns = titleData->ConfigValues()->cooldownsInSeconds;
    const auto found = cooldowns.find(key);
    if (found == cooldowns.end()) {
        return 0;
    }
    std::optional<std::int64_t> bestThreshold;
    std::int64_t seconds = 0;
    for (const auto& [thresholdText, value] : found->second.Value()) {
        std::int64_t threshold = 0;
        const auto [end, error] =
            std::from_chars(thresholdText.data(), thresholdText.data() + thresholdText.size(), threshold);
        // The whole key must be a number, so "24" counts and "24h" is skipped without ending the
        // search.
        if (error != std::errc() || end != thresholdText.data() + thresholdText.size()) {
            continue;
        }
        // Thresholds are compared as numbers, so the map's order does not matter. With {"0": 60,
        // "24": 300, "72": 600} and an age of 30 hours, 24 wins and the result is 300 * 1000 =
        // 300000.
        if (threshold <= playerAgeHours && (!bestThreshold || threshold > *bestThreshold)) {
            bestThreshold = threshold;
            seconds = value;
        }
    }
    // A negative setting stays negative here (-1 becomes -1000), and CooldownReason reads that as
    // turned off.
    return seconds * 1000;
}

// Why a thing is not past its cooldown, or none.
std::optional<std::string> CooldownReason(const std::string& name, std::int64_t cooldown, std::int64_t elapsed) {
    if (cooldown < 0) {
        return name + " is turned off";
    }
    // An elapsed time equal to the cooldown passes. The message cuts to whole seconds: 299999 of
    // 300000 reads "299s not past 300s".
    if (elapsed < cooldown) {
        return Strings::Format("{0}: {1}s not past {2}s", name, elapsed / 1000, cooldown / 1000);
    }
    return std::nullopt;
}

}  // namespace

bool ShopPlayerData::IsDirty() { return SharedDirtyFlag<ShopPlayerData>().IsSet(); }

void ShopPlayerData::SetDirty(bool dirty) { SharedDirtyFlag<ShopPlayerData>().Assign(dirty); }

int ShopPlayerData::TitleDataFlag() { return IsDirty() ? static_cast<int>(TitleData::Shop) : 0; }

std::string ShopPlayerData::GetJson(bool clearDirtyFlag) const {
    // With true, the caller takes over the duty to store the returned text, because nothing here
    // sets the flag again until the next edit.
    if (clearDirtyFlag) {
        SetDirty(false);
    }
    return Text();
}

void ShopPlayerData::OnThingShown(ShowCategory category, const std::string& thing) {
    serial::Json& saved = EditSaved();
    serial::Json& timestamps = saved[std::string(ShowTimestampsKey)];
    // A key not yet saved comes back as null, and saved data may hold another type. Both are
    // replaced, as an entry can't be added by name to something like an array.
    if (!timestamps.is_object()) {
        timestamps = serial::Json::object();
    }
    serial::Json entry = serial::Json::object();
    // An interstitial is saved without "c", which CategoryOf reads back as Interstitials.
    if (category != ShowCategory::Interstitials) {
        entry["c"] = Enums::Name(category);
    }
    entry["t"] = ServerClock::Now();
    // The old entry is replaced whole. A thing now shown under another category no longer counts
    // for its earlier one, whose latest time may therefore go back.
    timestamps[thing] = std::move(entry);
    SetDirty(true);
}

std::int64_t ShopPlayerData::LastThingShowTime(ShowCategory category) const {
    const auto timestamps = Saved().find(ShowTimestampsKey);
    if (timestamps == Saved().end() || !timestamps->is_object()) {
        return 0;
    }
    std::int64_t latest = 0;
    for (const auto& entry : *timestamps) {
        if (entry.is_object() && CategoryOf(entry) == category) {
            latest = std::max(latest, ShownAt(entry));
        }
    }
    return latest;
}

std::int64_t ShopPlayerData::LastThingShowTime(const std::string& thing) const {
    const auto timestamps = Saved().find(ShowTimestampsKey);
    if (timestamps == Saved().end() || !timestamps->is_object()) {
        return 0;
    }
    const auto entry = timestamps->find(thing);
    return entry != timestamps->end() && entry->is_object() ? ShownAt(*entry) : 0;
}

std::optional<std::string> ShopPlayerData::IsCooldownBlocked(ShowCategory category,
                                                             const std::string& placement) const {
    const std::int64_t now = ServerClock::Now();
    const std::int64_t playerAgeHours = (now - ServerClock::InstallDate()) / MillisecondsPerHour;
    // A category never shown has time 0, so elapsed is the full epoch time, far past an ordinary
    // cooldown.
    const std::int64_t elapsed = now - LastThingShowTime(category);
    const std::string categoryName = Enums::Name(category);
    const std::int64_t categoryCooldown = CooldownMilliseconds(Enums::ToLowercaseUnderscores(category), playerAgeHours);
    if (auto reason = CooldownReason(categoryName, categoryCooldown, elapsed)) {
        return reason;
    }
    if (placement.empty()) {
        return std::nullopt;
    }
    // The placement has its own limit but shares the category's elapsed time. With limits of 60s
    // and 300s and a show of that category 120s ago, the category passes and the placement blocks
    // with "120s not past 300s". A placement without a configured limit gets 0 and does not block.
    return CooldownReason(placement, CooldownMilliseconds(placement, playerAgeHours), elapsed);
}

SERIAL_DEFINE(ShopPlayerData)
