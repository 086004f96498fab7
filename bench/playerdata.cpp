// Loading a realistic title data set (over 1 MB: configuration values, a shop, news, train units and a journey
// of 7,680 tasks) into the title-data root, and a full player record into the player-data root, beside
// nlohmann's raw parse of the same bytes. Targets: both loads together cost at most 1.5 times the raw parse
// of their texts ("times_raw_parse", both measured in the same iterations), and the loaded title data keeps
// less than four bytes of heap per byte of its text ("heap_per_text_byte", from the allocator's count of
// bytes in use; the resident size cannot show it, as the freed parse documents are reused).
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Data/Config/PlayFabSegments.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Player/PlayerDataResult.h"
#include "Data/Player/UserData.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/StaticState.h"
#include "PlayFab/PlayFabManager.h"

namespace {

// The builders write JSON texts in memory before any timing, and the same texts feed both the raw
// parser and the model loaders. Separate benchmarks time each side for the title data and for the
// player record, and one of them reads the heap instead to see what a loaded root keeps. The last
// benchmark runs both sides within each iteration, so their ratio is taken under the same
// conditions. Benchmarks that load the model first reset the engine's static state, which they
// share within the process, and then turn the console echo off.
std::string Tasks(int regions, int tasksPerRegion) {
    std::string text = R"({"regions":[)";
    for (int r = 0; r < regions; ++r) {
        // The comma goes before every element but the first, which keeps the array valid JSON for
        // any count, zero included.
        text += (r ? "," : "") + std::string(R"({"id":"region_)") + std::to_string(r) + R"(","tasks":[)";
        for (int t = 0; t < tasksPerRegion; ++t) {
            // Each task depends on the one before it in its region, so task_3_5 names task_3_4;
            // the first has none before it and names itself.
            text += (t ? "," : "") + std::string(R"({"id":"task_)") + std::to_string(r) + "_" + std::to_string(t) +
                    R"(","missionType":"crossword","rewards":[{"ID":"CO","Amount":25},{"ID":"xp","Amount":10}],"dependencies":["task_)" +
                    std::to_string(r) + "_" + std::to_string(t > 0 ? t - 1 : 0) + R"("]})";
        }
        text += "]}";
    }
    return text + "]}";
}

TitleDataManager::TitleDataMap TitleDataSet() {
    TitleDataManager::TitleDataMap data;
    data["server"] = R"({"languages":[{"id":"en-US","isEnabled":true,"isDefault":true},{"id":"de-DE","isEnabled":true}]})";
    data["configValues"] = R"({"maxCallsInQueue":20,"segmentOrder":["payer","whale"],"cooldownsInSeconds":{"spotlight":{"offer":60}},
        "subscriptionConfig":[{"subscriptionId":"gt","trialDays":7,"renewalDays":30,"maxRenewalsNotTracked":3}],
        "piggyBank":[{"limit":500},{"limit":1000}],"showDealsPopup":{"value":true,"segments":{"whale":false}}})";
    // 64 regions of 120 tasks make the 7,680 tasks, and this one text holds most of the bytes of
    // the whole set.
    data["regionsConfig"] = Tasks(64, 120);
    std::string shop = R"({"iap":[)";
    for (int i = 0; i < 400; ++i) {
        // Ids and prices rise together, from pack_0 at 99 to pack_399 at 498, so no two entries
        // are alike.
        shop += (i ? "," : "") + std::string(R"({"id":"pack_)") + std::to_string(i) + R"(","usd_cent":)" + std::to_string(99 + i) + "}";
    }
    data["shop"] = shop + R"(],"widgets":[{"id":"main"}]})";
    std::string units = "[";
    for (int i = 0; i < 300; ++i) {
        units += (i ? "," : "") + std::string(R"({"unit":"wagon_)") + std::to_string(i) + R"(","parts":["a","b","c"]})";
    }
    data["trainUnits"] = units + "]";
    data["newsConfig"] = R"({"news":[{"id":"n1","title":"Harbour opens"},{"id":"n2","title":"New road"}]})";
    return data;
}

// Counts the texts without their keys, because only the texts are parsed. This sum is the base of
// the throughput and of the heap kept per byte.
std::size_t TotalBytes(const TitleDataManager::TitleDataMap& data) {
    std::size_t bytes = 0;
    for (const auto& [key, text] : data) {
        bytes += text.size();
    }
    return bytes;
}

// Bytes the allocator has handed out and not yet been given back.
double HeapBytesInUse() { return static_cast<double>(mallinfo2().uordblks); }

PlayerDataResult PlayerRecord() {
    PlayerDataResult result;
    std::string flags = "{";
    for (int i = 0; i < 3000; ++i) {
        // The flags form one flat object with 3,000 different keys, which makes this entry a test
        // of key handling more than of nesting.
        flags += (i ? "," : "") + std::string("\"completedtask+task_") + std::to_string(i) + "\":1";
    }
    result.readOnlyEntries["stateFlags"] = flags + "}";
    std::string hashes;
    // The 2,000 hashes go with the levelCounter and the "l" count written as 2000 in the text
    // below; change the three together.
    for (int i = 0; i < 2000; ++i) {
        hashes += (i ? "," : "") + std::string("\"lvl") + std::to_string(i) + "\"";
    }
    result.readOnlyEntries["progress"] =
        R"({"language":"en-US","levelCounter":2000,"levelsPlayedByGameType":{"crossword":{"l":[{"w":3,"l":2000,"h":[)" + hashes +
        R"(]}],"s":4}}})";
    result.readOnlyEntries["stats"] = R"({"numAdsWatched":40,"flags":["no_xp","shop_xp"]})";
    result.readOnlyEntries["segments"] = R"({"segments":["whale","payer"]})";
    // The currencies are already a map and not a text, so the raw parse of the record does not
    // cover them while the model load receives them.
    result.virtualCurrency = std::map<std::string, std::int32_t>{{"CO", 1200}, {"DI", 40}};
    return result;
}

void BM_RawParseOfTheTitleData(benchmark::State& state) {
    const auto data = TitleDataSet();
    for (auto _ : state) {
        for (const auto& [key, text] : data) {
            // The parsed document is a temporary, so freeing it is part of the measured time.
            benchmark::DoNotOptimize(nlohmann::json::parse(text));
        }
    }
    // Gives the throughput in bytes per second, which can be compared directly with that of the
    // model load.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * TotalBytes(data)));
}
BENCHMARK(BM_RawParseOfTheTitleData)->Unit(benchmark::kMillisecond);

void BM_LoadTheTitleData(benchmark::State& state) {
    // Clears what earlier benchmarks in the same process left in static state. It runs once here,
    // since each iteration loads into a manager of its own.
    engine::StaticState::ResetAll();
    engine::Debug::SetConsoleEcho(false);
    const auto data = TitleDataSet();
    for (auto _ : state) {
        // A new manager per iteration means that no load finds data from the one before. It is
        // destroyed at the end of the loop body, so its teardown is timed as well.
        TitleDataManager titleData;
        titleData.InitializeTitleData(nullptr, data, nullptr);
        benchmark::DoNotOptimize(titleData.RegionsConfig());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * TotalBytes(data)));
    state.counters["bytes"] = static_cast<double>(TotalBytes(data));
}
BENCHMARK(BM_LoadTheTitleData)->Unit(benchmark::kMillisecond);

void BM_LoadTheTitleDataThenMemory(benchmark::State& state) {
    engine::StaticState::ResetAll();
    engine::Debug::SetConsoleEcho(false);
    const auto data = TitleDataSet();
    for (auto _ : state) {
        state.PauseTiming();
        // Read before the manager exists, so that the difference taken later includes the manager
        // itself. The timer is paused because asking the allocator is not part of the load.
        const double before = HeapBytesInUse();
        state.ResumeTiming();
        // Held by pointer so that it can outlive the load, be measured while still loaded, and be
        // freed at a chosen moment.
        auto titleData = std::make_unique<TitleDataManager>();
        titleData->InitializeTitleData(nullptr, data, nullptr);
        state.PauseTiming();
        // What the load allocated and has already freed cancels out, leaving only what stays.
        // Keeping 3 MB for a set of 1 MB of text gives 3.0 per byte, under the target of four.
        const double kept = HeapBytesInUse() - before;
        state.counters["heap_kb_kept"] = kept / 1024.0;
        state.counters["heap_per_text_byte"] = kept / static_cast<double>(TotalBytes(data));
        // Freed while the timer is paused, so this benchmark's time leaves out the teardown. It
        // must come after the reading above, or nothing would be left to count.
        titleData.reset();
        state.ResumeTiming();
    }
}
// The counters are overwritten in each iteration, so the values shown are those of the third.
BENCHMARK(BM_LoadTheTitleDataThenMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RawParseOfThePlayerRecord(benchmark::State& state) {
    const auto record = PlayerRecord();
    for (auto _ : state) {
        for (const auto& [key, text] : record.readOnlyEntries) {
            benchmark::DoNotOptimize(nlohmann::json::parse(text));
        }
    }
}
BENCHMARK(BM_RawParseOfThePlayerRecord)->Unit(benchmark::kMillisecond);

void BM_LoadThePlayerRecord(benchmark::State& state) {
    const auto record = PlayerRecord();
    for (auto _ : state) {
        // Everything up to the resume is preparation, which leaves only the loading of the record
        // in the measured time.
        state.PauseTiming();
        // The reset is repeated for each iteration so that the record goes into fresh player data.
        // The echo setting and the manager are set up again after it, in this order.
        engine::StaticState::ResetAll();
        engine::Debug::SetConsoleEcho(false);
        PlayFabManager::CreateInstance();
        state.ResumeTiming();
        // No title data is loaded in this benchmark, so the time is that of the record alone.
        UserData::Instance().InitializeWith(&record, *TitleDataManager::Instance(), 0);
    }
}
BENCHMARK(BM_LoadThePlayerRecord)->Unit(benchmark::kMillisecond);

// Measures one call in wall time on a clock that never runs backwards. The benchmark's own timer
// gives a single total, so this is what separates the two halves of an iteration.
template <class Work>
double Milliseconds(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Each iteration parses every text raw, then loads the title data and the player record into the model; the
// time reported is the model load's.
void BM_TitleAndPlayerDataOverRawParse(benchmark::State& state) {
    const auto data = TitleDataSet();
    const auto record = PlayerRecord();
    double rawMs = 0.0;
    double modelMs = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::StaticState::ResetAll();
        engine::Debug::SetConsoleEcho(false);
        PlayFabManager::CreateInstance();
        // The raw parse runs while the benchmark's timer is paused, so it is seen only by this
        // stopwatch and does not enter the reported time.
        rawMs += Milliseconds([&] {
            for (const auto& [key, text] : data) {
                benchmark::DoNotOptimize(nlohmann::json::parse(text));
            }
            for (const auto& [key, text] : record.readOnlyEntries) {
                benchmark::DoNotOptimize(nlohmann::json::parse(text));
            }
        });
        state.ResumeTiming();
        modelMs += Milliseconds([&] {
            // The title data is loaded first because the player data is initialized with it, and
            // both steps fall under one measurement since the target is set for their sum.
            TitleDataManager& titleData = *TitleDataManager::Instance();
            titleData.InitializeTitleData(nullptr, data, nullptr);
            UserData::Instance().InitializeWith(&record, titleData, 0);
        });
    }
    state.counters["raw_parse_ms"] = rawMs / static_cast<double>(state.iterations());
    // Both totals cover the same iterations, so their ratio needs no division by the count. Over
    // three iterations, 60 ms raw and 84 ms for the model give 20 ms per raw parse and a ratio of
    // 1.4, within the target of 1.5.
    state.counters["times_raw_parse"] = modelMs / rawMs;
}
BENCHMARK(BM_TitleAndPlayerDataOverRawParse)->Unit(benchmark::kMillisecond);

}  // namespace
