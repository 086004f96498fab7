// serial:: against nlohmann's own parse and dump of the same bytes, on three documents: 10,000 small
// economy-like records, about 1 MB of configuration-like records, and one dictionary of 20,000 entries (like a
// large set of state flags). The declarative read should cost at most half again the raw parse.
#include "Platform/Json/RecordCodec.h"
#include "Platform/Json/Serial.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Times typed reads and writes through serial:: beside nlohmann's untyped parse and dump. The
// records and the enum declare their mapping to JSON, the Make functions fill them from the loop
// index alone so that the bytes are the same in every run, and the Text functions turn them into
// strings kept for the life of the process. The four helper templates and functions hold the timed
// loops, and the BM_ wrappers only pair a helper with a text. Whatever is needed before timing,
// such as making the text or parsing the value to be written, happens ahead of the loop.
enum class Kind { Coin = 1, Item = 2, Soft = 10, Chest = 102 };
// The parameter is unnamed because only its type matters: it picks the overload for this enum. The
// values have gaps (1, 2, 10, 102), so names are paired with values here and not found by
// position; a new enumerator needs its own entry.
constexpr auto EnumTable(Kind) {
    return std::to_array<engine::EnumEntry<Kind>>(
        {{Kind::Coin, "Coin"}, {Kind::Item, "Item"}, {Kind::Soft, "Soft"}, {Kind::Chest, "Chest"}});
}

struct SmallRecord {
    // The member order matters: MakeSmallRecords fills records by position as kind, id, amount.
    Kind kind = Kind::Coin;
    std::string id;
    int32_t amount = 0;
    static auto SerialMembers() {
        // The JSON keys are given apart from the member names and differ from them here: kind goes
        // under "ResourceType" and id under "ID", while Reward uses a lower-case "id".
        return serial::Members(serial::Field("ResourceType", &SmallRecord::kind), serial::Field("ID", &SmallRecord::id),
                               serial::Field("Amount", &SmallRecord::amount));
    }
    SERIAL_RECORD(SmallRecord);
};
SERIAL_DEFINE(SmallRecord)

struct Reward {
    std::string id;
    int32_t amount = 0;
    static auto SerialMembers() {
        return serial::Members(serial::Field("id", &Reward::id), serial::Field("amount", &Reward::amount));
    }
    SERIAL_RECORD(Reward);
};
SERIAL_DEFINE(Reward)

struct StageConfig {
    std::string id;
    std::string title;
    int32_t order = 0;
    int32_t goal = 0;
    int64_t startsAt = 0;
    float weight = 0;
    bool hidden = false;
    Kind kind = Kind::Coin;
    std::vector<std::string> tags;
    std::vector<Reward> rewards;
    std::map<std::string, int32_t> limits;
    // The one member held through a pointer, so reading it costs an allocation of its own;
    // MakeConfigDocument sets it on every stage.
    std::shared_ptr<Reward> bonus;

    static auto SerialMembers() {
        return serial::Members(
            serial::Field("id", &StageConfig::id), serial::Field("title", &StageConfig::title),
            serial::Field("order", &StageConfig::order), serial::Field("goal", &StageConfig::goal),
            serial::Field("startsAt", &StageConfig::startsAt), serial::Field("weight", &StageConfig::weight),
            serial::Field("hidden", &StageConfig::hidden), serial::Field("kind", &StageConfig::kind),
            serial::Field("tags", &StageConfig::tags), serial::Field("rewards", &StageConfig::rewards),
            serial::Field("limits", &StageConfig::limits), serial::Field("bonus", &StageConfig::bonus));
    }
    SERIAL_RECORD(StageConfig);
};
SERIAL_DEFINE(StageConfig)

struct ConfigDocument {
    int32_t version = 0;
    std::vector<StageConfig> stages;
    static auto SerialMembers() {
        return serial::Members(serial::Field("version", &ConfigDocument::version),
                               serial::Field("stages", &ConfigDocument::stages));
    }
    SERIAL_RECORD(ConfigDocument);
};
SERIAL_DEFINE(ConfigDocument)

std::vector<SmallRecord> MakeSmallRecords() {
    const std::array<Kind, 4> kinds{Kind::Coin, Kind::Item, Kind::Soft, Kind::Chest};
    const std::array<const char*, 4> ids{"CO", "avatar_owl", "xp", "chest_free_daily"};
    std::vector<SmallRecord> records(10000);
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Kinds and ids are taken with the same index, so they stay in step, 2,500 records of each
        // pair. Amounts run from 1 to 1000: record 150 gets 1050 % 1000 + 1 = 51.
        records[i] = {kinds[i % 4], ids[i % 4], static_cast<int32_t>(i * 7 % 1000 + 1)};
    }
    return records;
}

ConfigDocument MakeConfigDocument() {
    ConfigDocument document;
    document.version = 42;
    constexpr std::size_t kTargetBytes = 1 << 20;
    std::size_t written = 0;
    // The size of the text, not a count of stages, ends the loop, so adding a field to StageConfig
    // makes for fewer stages and not a larger document.
    for (int i = 0; written < kTargetBytes; ++i) {
        StageConfig stage;
        stage.id = "stage_" + std::to_string(i);
        stage.title = "Journey stage number " + std::to_string(i);
        stage.order = i;
        stage.goal = 10 + i % 50;
        // The cast comes before the product because i * 3600000 would overflow a 32-bit int from i
        // = 597 on.
        stage.startsAt = 1767225600000 + static_cast<int64_t>(i) * 3600000;
        // Quarter steps from 0 to 2 are exact in binary, so the weights have short decimal forms.
        stage.weight = 0.25f * static_cast<float>(i % 9);
        stage.hidden = i % 5 == 0;
        stage.kind = i % 2 == 0 ? Kind::Item : Kind::Soft;
        stage.tags = {"north", "river", "tag_" + std::to_string(i % 13)};
        stage.rewards = {{"CO", 100 + i}, {"xp", 20}, {"avatar_" + std::to_string(i % 7), 1}};
        stage.limits = {{"daily", 3}, {"weekly", 15}, {"streak", i % 4}};
        stage.bonus = std::make_shared<Reward>(Reward{"DI", i % 3});
        // Each stage is serialized once just to measure it, with one byte added for the separating
        // comma. This has to come before the move below, which empties the stage.
        written += serial::ToText(stage, serial::Mode::All).size() + 1;
        document.stages.push_back(std::move(stage));
    }
    return document;
}

const std::string& SmallText() {
    // Made on the first call and then shared, so the raw and serial runs work on the very same
    // bytes.
    static const std::string text = serial::ToText(MakeSmallRecords(), serial::Mode::All);
    return text;
}

using Dictionary = std::map<std::string, int32_t>;

const std::string& DictionaryText() {
    static const std::string text = [] {
        Dictionary flags;
        // The map sorts its keys as text, so "flag_number_10" stands before "flag_number_2".
        // Values start at 1, so no entry is zero.
        for (int32_t i = 0; i < 20000; ++i) {
            flags["flag_number_" + std::to_string(i)] = i + 1;
        }
        return serial::ToText(flags, serial::Mode::All);
    }();
    return text;
}

const std::string& ConfigText() {
    static const std::string text = serial::ToText(MakeConfigDocument(), serial::Mode::All);
    return text;
}

void Account(benchmark::State& state, const std::string& text) {
    // Write runs also count the size of the text they started from, not of their output, which
    // keeps the byte rates of a pair comparable.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void RawParse(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        // The parsed document is a temporary, so freeing it is part of the time; the same holds
        // for the results in the other three loops.
        benchmark::DoNotOptimize(nlohmann::json::parse(text));
    }
    Account(state, text);
}

void RawDump(benchmark::State& state, const std::string& text) {
    const nlohmann::json parsed = nlohmann::json::parse(text);
    for (auto _ : state) {
        benchmark::DoNotOptimize(parsed.dump());
    }
    Account(state, text);
}

// V can't be deduced from the arguments, so the caller names it, and it has to be the type the
// text was made from.
template <class V>
void SerialRead(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(serial::FromText<V>(text));
    }
    Account(state, text);
}

template <class V>
void SerialWrite(benchmark::State& state, const std::string& text) {
    const auto value = serial::FromText<V>(text);
    for (auto _ : state) {
        benchmark::DoNotOptimize(serial::ToText(value, serial::Mode::All));
    }
    Account(state, text);
}

void BM_SmallRecords_NlohmannParse(benchmark::State& state) { RawParse(state, SmallText()); }
void BM_SmallRecords_SerialRead(benchmark::State& state) { SerialRead<std::vector<SmallRecord>>(state, SmallText()); }
void BM_SmallRecords_NlohmannDump(benchmark::State& state) { RawDump(state, SmallText()); }
void BM_SmallRecords_SerialWrite(benchmark::State& state) { SerialWrite<std::vector<SmallRecord>>(state, SmallText()); }
void BM_Config1MB_NlohmannParse(benchmark::State& state) { RawParse(state, ConfigText()); }
void BM_Config1MB_SerialRead(benchmark::State& state) { SerialRead<ConfigDocument>(state, ConfigText()); }
void BM_Config1MB_NlohmannDump(benchmark::State& state) { RawDump(state, ConfigText()); }
void BM_Config1MB_SerialWrite(benchmark::State& state) { SerialWrite<ConfigDocument>(state, ConfigText()); }
void BM_Dictionary_NlohmannParse(benchmark::State& state) { RawParse(state, DictionaryText()); }
void BM_Dictionary_SerialRead(benchmark::State& state) { SerialRead<Dictionary>(state, DictionaryText()); }
void BM_Dictionary_NlohmannDump(benchmark::State& state) { RawDump(state, DictionaryText()); }
void BM_Dictionary_SerialWrite(benchmark::State& state) { SerialWrite<Dictionary>(state, DictionaryText()); }

// Each nlohmann run is registered right before its serial counterpart, so the two stand together
// in the report: beside a parse of 10 ms, the read should take at most 15 ms.
BENCHMARK(BM_SmallRecords_NlohmannParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmallRecords_SerialRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmallRecords_NlohmannDump)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmallRecords_SerialWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Config1MB_NlohmannParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Config1MB_SerialRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Config1MB_NlohmannDump)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Config1MB_SerialWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dictionary_NlohmannParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dictionary_SerialRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dictionary_NlohmannDump)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dictionary_SerialWrite)->Unit(benchmark::kMillisecond);

}  // namespace
