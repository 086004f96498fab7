/*
 * Defines small records whose SerialMembers functions pair JSON keys with members, getters or
 * setters. Basket covers the plain member types, Ledger the marks and setters, Gauge lambdas and
 * ordered raw JSON, Shelf nested records and typed dictionary keys, Ordered the key order. Each
 * SERIAL_RECORD here has a matching SERIAL_DEFINE in the source file, so a new record needs both.
 */
#pragma once

// Sample records that exercise every kind of member the serial layer knows; their codecs are compiled in
// SerialSampleRecords.cpp, as every record's is.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Engine/EnumNames.h"
#include "Platform/Json/Record.h"

namespace jsonsample {

// The gap before 7 leaves numbers without a name, such as 5, for the tests of unnamed values.
// Apple is 0 and so the value Sparse leaves out.
enum class Fruit { Apple = 0, Pear = 1, Plum = 7 };
// The unnamed parameter carries no value; its type alone selects the overload for Fruit. The texts
// in the table are the ones written to and matched in JSON.
constexpr auto EnumTable(Fruit) {
    return std::to_array<engine::EnumEntry<Fruit>>({{Fruit::Apple, "Apple"}, {Fruit::Pear, "Pear"}, {Fruit::Plum, "Plum"}});
}

struct Basket {
    bool open = false;
    int32_t count = 0;
    int64_t stamp = 0;
    uint8_t small = 0;
    float weight = 0;
    double price = 0;
    std::string label;
    Fruit fruit = Fruit::Apple;
    std::vector<int32_t> sizes;
    std::map<std::string, int32_t> tally;
    std::optional<int32_t> limit;
    // A Basket cannot contain itself by value, but a shared_ptr to the still incomplete type is
    // allowed. Copies of a Basket share this record.
    std::shared_ptr<Basket> inner;
    // Sorts the keys of its objects, unlike the ordered_json in Gauge.
    nlohmann::json extra;

    static auto SerialMembers() {
        return serial::Members(serial::Field("o", &Basket::open), serial::Field("c", &Basket::count),
                               serial::Field("t", &Basket::stamp), serial::Field("s", &Basket::small),
                               serial::Field("w", &Basket::weight), serial::Field("p", &Basket::price),
                               serial::Field("l", &Basket::label), serial::Field("f", &Basket::fruit),
                               serial::Field("sz", &Basket::sizes), serial::Field("ty", &Basket::tally),
                               serial::Field("lim", &Basket::limit), serial::Field("in", &Basket::inner),
                               serial::Field("x", &Basket::extra));
    }
    SERIAL_RECORD(Basket);
};

// Marks and members that are not plain fields.
struct Ledger {
    int32_t balance = 0;
    int32_t version = 0;
    // The default is not zero, so a test can tell an untouched member from one that was reset or
    // read.
    int32_t scratch = 7;
    std::string owner;
    int32_t legacyPoints = 0;

    const std::string& Owner() const { return owner; }
    // The prefix shows that the setter ran. It is added on each read, so text written from
    // "owner:ann" and read again would give "owner:owner:ann".
    void SetOwner(std::string name) { owner = "owner:" + name; }
    void SetPoints(int32_t points) { legacyPoints = points * 10; }

    // "b" and "balance" share one member: both are read, but just "b" is written. "pts" and "half"
    // share legacyPoints in the same way, with 4 stored as 40 by the first and 9 stored as 4 by
    // the second, through integer division.
    static auto SerialMembers() {
        return serial::Members(
            serial::Field("b", &Ledger::balance),
            serial::Field("balance", &Ledger::balance, serial::ReadOnly),
            serial::Field("v", &Ledger::version, serial::Always),
            serial::Field("scratch", &Ledger::scratch, serial::Never),
            serial::Property("ow", &Ledger::Owner, &Ledger::SetOwner),
            serial::Setter("pts", &Ledger::SetPoints),
            serial::Setter("half", [](Ledger& ledger, int32_t points) { ledger.legacyPoints = points / 2; }));
    }
    SERIAL_RECORD(Ledger);
};

// Getters and setters written as lambdas, a property that is always written, and a raw member that keeps
// the order of the text.
struct Gauge {
    int32_t tenths = 0;
    uint64_t total = 0;
    nlohmann::ordered_json notes;

    // The JSON value is ten times smaller than the stored one: 1.5 is kept as 15 and written as
    // 1.5 again. The cast cuts toward zero, so 1.59 would also become 15.
    static auto SerialMembers() {
        return serial::Members(
            serial::Property(
                "v", [](const Gauge& g) { return g.tenths / 10.0; },
                [](Gauge& g, double value) { g.tenths = static_cast<int32_t>(value * 10); }, serial::Always),
            serial::Field("tot", &Gauge::total), serial::Field("n", &Gauge::notes));
    }
    SERIAL_RECORD(Gauge);
};

struct Shelf {
    std::vector<Basket> baskets;
    std::vector<std::shared_ptr<Basket>> shared;
    std::map<Fruit, int32_t> byFruit;
    std::map<int32_t, std::string> byNumber;
    Basket front;

    static auto SerialMembers() {
        return serial::Members(serial::Field("b", &Shelf::baskets), serial::Field("sh", &Shelf::shared),
                               serial::Field("bf", &Shelf::byFruit), serial::Field("bn", &Shelf::byNumber),
                               serial::Field("fr", &Shelf::front));
    }
    SERIAL_RECORD(Shelf);
};

struct Ordered {
    // The values all differ, so the output shows which member each key was taken from.
    int32_t a = 1, b = 2, z = 3, upperZ = 4, underscore = 5, upperB = 6;

    static auto SerialMembers() {
        return serial::Members(serial::Field("b", &Ordered::b), serial::Field("_x", &Ordered::underscore),
                               serial::Field("z", &Ordered::z), serial::Field("B", &Ordered::upperB),
                               serial::Field("a", &Ordered::a), serial::Field("Z", &Ordered::upperZ));
    }
    SERIAL_RECORD(Ordered);
};

}  // namespace jsonsample
