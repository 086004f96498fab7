// The road of one call to the embedded backend, durable (each call one SQLite transaction with a full sync):
// a call queued, sent, applied and answered, reported as median and 99th percentile beside one bare durable
// SQLite write in the same folder. And a 1 MB call merged with a follow-up and packed into the "zip" form,
// beside writing its text out alone.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "Data/Config/ServerTitleData.h"
#include "Data/Player/UserData.h"
#include "Platform/Backend/PlayFabClient.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Json/Base64.h"
#include "Platform/Json/Gzip.h"
#include "Platform/Json/Serial.h"
#include "PlayFab/LVCallResult.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/PlayFabRequestQueue.h"
#include "PlayFab/QueuedPlayFabRequest.h"

namespace {

using Clock = std::chrono::steady_clock;

void ReportPercentiles(benchmark::State& state, std::vector<double>& micros) {
    if (micros.empty()) {
        return;
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
}

void BM_CallThroughQueueToEmbeddedBackend(benchmark::State& state) {
    engine::TestHost host;
    PlayFabManager& manager = PlayFabManager::CreateInstance();
    bool signedIn = false;
    manager.SignInDevice("bench-device", [&] { signedIn = true; });
    while (!signedIn) {
        host.Frames(1);
    }
    PlayFabRequestQueue& queue = PlayFabRequestQueue::Instance();
    queue.MinDurationBetweenCalls = 0.0f;
    const ResourceList reward = {Resource::Make(ResType::Currency, 1, "CO")};
    std::vector<double> micros;
    for (auto _ : state) {
        const auto start = Clock::now();
        bool answered = false;
        queue.QueueCloudScript("storeWordsMade", "", serial::Doc::parse(R"({"rewards":[{"CO":1}]})"), false,
                               [&](const LVCallResult&) { answered = true; }, nullptr, 5, true);
        while (!answered) {
            host.Frames(1);
        }
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        host.Frames(1);  // the spacing of 0 s runs out
    }
    ReportPercentiles(state, micros);
}
BENCHMARK(BM_CallThroughQueueToEmbeddedBackend)->Unit(benchmark::kMicrosecond)->Iterations(300);

// Baseline: one durable transaction of one row, as the store writes it.
void BM_DurableSqliteWriteBaseline(benchmark::State& state) {
    engine::TestHost host;
    const auto file = host.DataPath() / "baseline.sqlite";
    sqlite3* db = nullptr;
    sqlite3_open(file.string().c_str(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; CREATE TABLE t (k INTEGER PRIMARY KEY, v TEXT)",
                 nullptr, nullptr, nullptr);
    std::vector<double> micros;
    for (auto _ : state) {
        const auto start = Clock::now();
        sqlite3_exec(db, "BEGIN IMMEDIATE; INSERT INTO t (v) VALUES ('x'); COMMIT", nullptr, nullptr, nullptr);
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    sqlite3_close(db);
    ReportPercentiles(state, micros);
}
BENCHMARK(BM_DurableSqliteWriteBaseline)->Unit(benchmark::kMicrosecond)->Iterations(300);

// Half a megabyte of section text and a hundred rewards in each of two calls.
serial::Doc LargeCall(int seed) {
    serial::Doc params = serial::Doc::object();
    std::string section;
    for (int i = 0; section.size() < 512 * 1024; ++i) {
        section += R"({"id":"task_)" + std::to_string(i * 7 + seed) + R"(","levelsPlayed":12,"status":"active"},)";
    }
    params["regionsData"] = section;
    serial::Doc rewards = serial::Doc::array();
    for (int i = 0; i < 100; ++i) {
        rewards.push_back({{"ID", "item_" + std::to_string(i)}, {"Amount", 1 + seed}});
    }
    params["rewards"] = rewards;
    params["totals"] = rewards;
    return params;
}

void BM_MergeAndZipOfA1MBCall(benchmark::State& state) {
    engine::TestHost host;
    QueuedPlayFabRequest first;
    first.Params = LargeCall(0);
    QueuedPlayFabRequest second;
    second.Params = LargeCall(1);
    for (auto _ : state) {
        QueuedPlayFabRequest head = first;
        head.MergeWith(second);
        const std::string text = head.Params.dump();
        benchmark::DoNotOptimize(serial::Base64Encode(serial::GzipCompress(text)));
    }
}
BENCHMARK(BM_MergeAndZipOfA1MBCall)->Unit(benchmark::kMicrosecond);

// Baseline: copying the call and writing its text, without merging or packing.
void BM_CopyAndWriteOfA1MBCallBaseline(benchmark::State& state) {
    QueuedPlayFabRequest first;
    first.Params = LargeCall(0);
    for (auto _ : state) {
        QueuedPlayFabRequest head = first;
        benchmark::DoNotOptimize(head.Params.dump());
    }
}
BENCHMARK(BM_CopyAndWriteOfA1MBCallBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace
