#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Data/Economy/Resource.h"
#include "Platform/Engine/Generator.h"
#include "Platform/Engine/SeededRandom.h"
#include "Platform/Json/Record.h"

// Randomised contents, described as a tree of single, bundled, weighted and per-language entries. Nothing is
// drawn until a result is walked, and walking it again draws again.
class DropTable {
public:
    using Contents = engine::Generator<ResourcePtr>;

    // In the configuration each table names its kind under "Class".
    using SerialKindRoot = DropTable;

    virtual ~DropTable() = default;

    int32_t picks = 1;
    int32_t count = 1;
    int32_t weight = 1;

    // The weight of this table as an entry of a weighted table.
    virtual int32_t Weight() const { return weight; }
    // One draw of the table's own entries.
    virtual Contents GetContents(engine::SeededRandom& rng) const = 0;
    // "picks" draws in a row, each resource repeated "count" times.
    Contents Get(engine::SeededRandom& rng) const;

    static auto SerialMembers() {
        return serial::Members(serial::Field("picks", &DropTable::picks), serial::Field("count", &DropTable::count),
                               serial::Field("weight", &DropTable::weight));
    }
    SERIAL_RECORD(DropTable);
};

// Always the one resource.
class SingleResourceDrop : public DropTable {
public:
    ResourcePtr resource;

    Contents GetContents(engine::SeededRandom& rng) const override;

    static auto SerialMembers() {
        return serial::Members(serial::Inherit<DropTable>(), serial::Field("resource", &SingleResourceDrop::resource));
    }
    SERIAL_RECORD(SingleResourceDrop);
};

// The full result of every entry, in order.
class BundleDropTable : public DropTable {
public:
    std::vector<std::shared_ptr<DropTable>> items;

    Contents GetContents(engine::SeededRandom& rng) const override;

    static auto SerialMembers() {
        return serial::Members(serial::Inherit<DropTable>(), serial::Field("items", &BundleDropTable::items));
    }
    SERIAL_RECORD(BundleDropTable);
};

// Draws by weight; with "uniques" above 1, that many different entries without replacement.
template <class Entry>
class TWeighedDropTable : public DropTable {
public:
    std::vector<std::shared_ptr<Entry>> items;
    int32_t uniques = 1;

    Contents GetContents(engine::SeededRandom& rng) const override;

    static auto SerialMembers() {
        return serial::Members(serial::Inherit<DropTable>(), serial::Field("items", &TWeighedDropTable::items),
                               serial::Field("uniques", &TWeighedDropTable::uniques));
    }

private:
    // The entry a weighted draw lands on; nullptr for a list that cannot be drawn from.
    static std::shared_ptr<Entry> Pick(const std::vector<std::shared_ptr<Entry>>& entries, engine::SeededRandom& rng);
};

// The entry of the player's language, else the entry "default".
template <class Entry>
class TLocalizedDropTable : public DropTable {
public:
    static constexpr const char* DefaultEntry = "default";

    std::map<std::string, std::shared_ptr<Entry>> items;

    Contents GetContents(engine::SeededRandom& rng) const override;

    static auto SerialMembers() {
        return serial::Members(serial::Inherit<DropTable>(), serial::Field("items", &TLocalizedDropTable::items));
    }
};

class WeighedDropTable : public TWeighedDropTable<SingleResourceDrop> {
    SERIAL_RECORD(WeighedDropTable);
};
class WeighedDropTables : public TWeighedDropTable<DropTable> {
    SERIAL_RECORD(WeighedDropTables);
};
class LocalizedDropTable : public TLocalizedDropTable<SingleResourceDrop> {
    SERIAL_RECORD(LocalizedDropTable);
};
class LocalizedDropTables : public TLocalizedDropTable<DropTable> {
    SERIAL_RECORD(LocalizedDropTables);
};
