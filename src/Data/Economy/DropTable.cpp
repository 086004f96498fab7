/*
 * Draws rewards from nested tables as lazy generators. Get is the entry point and repeats what a
 * table's own GetContents yields; tables that hold other tables call Get on them, so picks and
 * count apply again at each level. One random generator is passed by reference through all levels,
 * so it and the tables must outlive the walk, and the order of draws decides the result.
 */
#include "Data/Economy/DropTable.h"

#include "Data/Player/UserData.h"
#include "Platform/Json/RecordCodec.h"
#include "Utilities/LVDebug.h"

// Each pick draws afresh, while count repeats what was drawn. With picks 2 and count 3, a table
// yielding one resource per draw gives two draws, each three times over.
DropTable::Contents DropTable::Get(engine::SeededRandom& rng) const {
    for (int32_t pick = 0; pick < picks; ++pick) {
        for (ResourcePtr resource : GetContents(rng)) {
            for (int32_t copy = 0; copy < count; ++copy) {
                co_yield resource;
            }
        }
    }
}

// A drop without a resource gives nothing rather than an empty reward.
DropTable::Contents SingleResourceDrop::GetContents(engine::SeededRandom& /*rng*/) const {
    if (resource != nullptr) {
        co_yield resource;
    }
}

DropTable::Contents BundleDropTable::GetContents(engine::SeededRandom& rng) const {
    for (const auto& item : items) {
        if (item == nullptr) {
            continue;
        }
        for (ResourcePtr resource : item->Get(rng)) {
            co_yield resource;
        }
    }
}

template <class Entry>
std::shared_ptr<Entry> TWeighedDropTable<Entry>::Pick(const std::vector<std::shared_ptr<Entry>>& entries,
                                                      engine::SeededRandom& rng) {
    double total = 0;
    for (const auto& entry : entries) {
        total += static_cast<float>(entry != nullptr ? entry->Weight() : 0);
    }
    // Weights 1 and 3 total 4; a draw of 0.5 leaves 2, the first entry brings it to 1 and the
    // second to -2, so the second is chosen. Both loops must weigh entries alike, or the remainder
    // would not match the total.
    double remainder = rng.NextDouble() * total;
    for (const auto& entry : entries) {
        remainder -= static_cast<float>(entry != nullptr ? entry->Weight() : 0);
        if (remainder <= 0) {
            return entry;
        }
    }
    // An empty list ends here, and a null entry can itself be drawn, so callers check the result.
    return nullptr;
}

template <class Entry>
DropTable::Contents TWeighedDropTable<Entry>::GetContents(engine::SeededRandom& rng) const {
    if (items.empty()) {
        LVDebug::Verify(false, LogTag::Rewards, "A weighted drop table without entries cannot be drawn from");
        co_return;
    }
    // A single draw needs no record of what was taken, so it skips the copy below.
    if (uniques <= 1) {
        if (const auto entry = Pick(items, rng)) {
            for (ResourcePtr resource : entry->Get(rng)) {
                co_yield resource;
            }
        }
        co_return;
    }
    std::vector<std::shared_ptr<Entry>> left = items;
    // With 3 entries and uniques 5, three draws empty the list, the fourth only refills it and the
    // fifth draws again, giving four entries in all.
    for (int32_t draws = uniques; draws > 0; --draws) {
        if (left.empty()) {
            // Running out costs one draw, then every entry may come again.
            if (draws - 1 > 0) {
                left = items;
            }
            continue;
        }
        const auto entry = Pick(left, rng);
        if (entry == nullptr) {
            co_return;
        }
        for (ResourcePtr resource : entry->Get(rng)) {
            co_yield resource;
        }
        // Removes one occurrence only, so an entry listed twice can still come a second time.
        left.erase(std::find(left.begin(), left.end(), entry));
    }
}

template <class Entry>
DropTable::Contents TLocalizedDropTable<Entry>::GetContents(engine::SeededRandom& rng) const {
    const std::string language = UserData::Language();
    // An unset language goes straight to the default entry; a null entry for the language is
    // treated as missing too.
    auto found = language.empty() ? items.end() : items.find(language);
    if (found == items.end() || found->second == nullptr) {
        found = items.find(DefaultEntry);
    }
    if (found == items.end() || found->second == nullptr) {
        LVDebug::Verify(false, LogTag::Rewards, "A localised drop table has no entry for " + language + " or default");
        co_return;
    }
    for (ResourcePtr resource : found->second->Get(rng)) {
        co_yield resource;
    }
}

// The template bodies live in this source, so each entry type must be instantiated here for other
// sources to link against it.
template class TWeighedDropTable<SingleResourceDrop>;
template class TWeighedDropTable<DropTable>;
template class TLocalizedDropTable<SingleResourceDrop>;
template class TLocalizedDropTable<DropTable>;

SERIAL_DEFINE(DropTable)
SERIAL_DEFINE(SingleResourceDrop)
SERIAL_DEFINE(BundleDropTable)
SERIAL_DEFINE(WeighedDropTable)
SERIAL_DEFINE(WeighedDropTables)
SERIAL_DEFINE(LocalizedDropTable)
SERIAL_DEFINE(LocalizedDropTables)
