// Reading and writing 10,000 resources (the compact forms every price and reward list uses) through the
// declarative layer, beside nlohmann's own parse and dump of the same bytes in the same run. Compare the
// bytes_per_second of the serial and raw pairs.
#include <benchmark/benchmark.h>

#include <string>

#include "Data/Economy/Resource.h"
#include "Platform/Json/Serial.h"

namespace {

// Builds one list of resources by formula, turns it once into a text shared by the whole file, and
// times four jobs on it: typed read, raw parse, typed write and raw dump. The data does not depend
// on which benchmarks run or in what order. Each one counts its bytes by the length of that same
// text, which is what makes the rates of a pair comparable.
constexpr int kResources = 10'000;

ResourceList MakeResources() {
    ResourceList resources;
    resources.reserve(kResources);
    for (int i = 0; i < kResources; ++i) {
        // The six kinds take turns: i = 0 gives 100 of "CO", i = 3 gives 3 of "key_3", i = 6 gives
        // 106 of "CO". As 10,000 is 6 x 1,666 + 4, the first four kinds occur 1,667 times and the
        // last two 1,666 times.
        switch (i % 6) {
            case 0: resources.push_back(Resource::Make(ResType::Currency, 100 + i, "CO")); break;
            case 1: resources.push_back(Resource::Make(ResType::Soft, i, "xp")); break;
            case 2: resources.push_back(Resource::Make(ResType::CatalogItem, 1, "avatar_" + std::to_string(i))); break;
            case 3: resources.push_back(Resource::Make(ResType::CatalogItem, 3, "key_" + std::to_string(i))); break;
            case 4: resources.push_back(Resource::Make(ResType::RealMoney, 1, "lt.deals.offer" + std::to_string(i))); break;
            default: resources.push_back(Resource::Make(ResType::Chest, 2, "chest_" + std::to_string(i))); break;
        }
    }
    return resources;
}

const std::string& Document() {
    // Serialised on the first call only, so callers fetch it before their timed loop to keep that
    // cost out of the figures.
    static const std::string text = serial::ToText(MakeResources(), serial::Mode::Sparse);
    return text;
}

void BM_SerialReadResources(benchmark::State& state) {
    const std::string& text = Document();
    for (auto _ : state) {
        benchmark::DoNotOptimize(serial::FromText<ResourceList>(text));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_SerialReadResources)->Unit(benchmark::kMillisecond);

void BM_RawParseSameBytes(benchmark::State& state) {
    const std::string& text = Document();
    for (auto _ : state) {
        benchmark::DoNotOptimize(serial::Doc::parse(text));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_RawParseSameBytes)->Unit(benchmark::kMillisecond);

void BM_SerialWriteResources(benchmark::State& state) {
    const ResourceList resources = MakeResources();
    const std::string& text = Document();
    for (auto _ : state) {
        // The mode must match the one in Document(), or the text written here would not have the
        // length that the byte count assumes.
        benchmark::DoNotOptimize(serial::ToText(resources, serial::Mode::Sparse));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_SerialWriteResources)->Unit(benchmark::kMillisecond);

void BM_RawDumpSameBytes(benchmark::State& state) {
    const std::string& text = Document();
    // Parsed ahead of the loop, so that only the dump is timed.
    const serial::Json parsed = serial::Json::parse(text);
    for (auto _ : state) {
        benchmark::DoNotOptimize(parsed.dump());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_RawDumpSameBytes)->Unit(benchmark::kMillisecond);

}  // namespace
