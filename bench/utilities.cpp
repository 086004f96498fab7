// Cost per call of the text and random helpers that run in hot paths (analytics names, number labels, shop
// sorting, drop tables), and the heap allocations each call makes: the "allocs/call" counter must stay at
// what the result itself needs (0 for results that fit the small-string buffer, else 1).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Platform/Engine/AllocationCounter.h"
#include "Utilities/Rnd.h"
#include "Utilities/Strings.h"

namespace {

// Runs `body` once per iteration and reports the allocations per call.
template <class Body>
void Measure(benchmark::State& state, Body body) {
    const long before = engine::AllocationCount();
    for (auto _ : state) {
        body();
    }
    const auto allocations = static_cast<double>(engine::AllocationCount() - before);
    state.counters["allocs/call"] = benchmark::Counter(allocations / static_cast<double>(state.iterations()));
}

void BM_ToNumberString(benchmark::State& state) {
    const std::int64_t value = state.range(0);
    Measure(state, [value] { benchmark::DoNotOptimize(Strings::ToNumberString(value)); });
}
BENCHMARK(BM_ToNumberString)->Arg(42)->Arg(1234567)->Arg(-2147483647);

void BM_ToLowercaseUnderscores(benchmark::State& state) {
    const std::string name = state.range(0) == 0 ? "WordMade" : "XPLevelUpRewardClaimedFromRoad";
    Measure(state, [&name] { benchmark::DoNotOptimize(Strings::ToLowercaseUnderscores(name)); });
}
BENCHMARK(BM_ToLowercaseUnderscores)->Arg(0)->Arg(1);

void BM_AlphaNumericCompare(benchmark::State& state) {
    const std::string a = "shop_offer_bundle_0012_gold";
    const std::string b = "shop_offer_bundle_12_silver";
    Measure(state, [&a, &b] { benchmark::DoNotOptimize(Strings::AlphaNumericCompare(a, b)); });
}
BENCHMARK(BM_AlphaNumericCompare);

struct Drop {
    int id;
    int weight;
    float chance;
};

std::vector<Drop> DropTable() {
    std::vector<Drop> table;
    for (int i = 0; i < 16; ++i) {
        table.push_back({i, i % 4, static_cast<float>(i % 4) * 0.25f});
    }
    return table;
}

void BM_WeightedPickIntegerWeights(benchmark::State& state) {
    const std::vector<Drop> table = DropTable();
    Measure(state, [&table] { benchmark::DoNotOptimize(Rnd::Random(table, [](const Drop& d) { return d.weight; })); });
}
BENCHMARK(BM_WeightedPickIntegerWeights);

void BM_WeightedPickSeeded(benchmark::State& state) {
    const std::vector<Drop> table = DropTable();
    engine::SeededRandom rng(7);
    Measure(state, [&table, &rng] {
        benchmark::DoNotOptimize(Rnd::Random(table, rng, [](const Drop& d) { return d.chance; }));
    });
}
BENCHMARK(BM_WeightedPickSeeded);

}  // namespace
