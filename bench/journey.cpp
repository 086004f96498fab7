// Building and linking a large journey configuration, the cost of one route query over it, and the
// dependency order over all tasks at two sizes (the order is meant to grow with n log n: eight times the
// tasks should cost about eight to ten times as much, not sixty-four).
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include "Data/Journey/Conditions.h"
#include "Data/Journey/RegionsConfig.h"
#include "Platform/Engine/AllocationCounter.h"

namespace {

constexpr int kRegions = 20;
constexpr int kLandmarks = 30;
constexpr int kTasks = 20;

// Each region is a chain of landmarks with a shortcut every fifth landmark and a parallel track on every
// seventh link; each task depends on the one before it.
std::string GeneratedJourney() {
    std::string text = R"({"regions": [)";
    for (int r = 0; r < kRegions; ++r) {
        text += fmt::format(R"({}{{"id": "r{}", "landmarks": [)", r == 0 ? "" : ",", r);
        for (int l = 0; l < kLandmarks; ++l) {
            text += fmt::format(R"({}{{"id": "lm{}", "tileId": "tile{}"}})", l == 0 ? "" : ",", l + 1, l + 1);
        }
        text += R"(], "connections": [)";
        bool first = true;
        auto connect = [&](int from, int to, int distance) {
            text += fmt::format(R"({}{{"start": "lm{}", "end": "lm{}", "distance": {}, "tilesUp": ["t{}"]}})",
                                first ? "" : ",", from, to, distance, from);
            first = false;
        };
        for (int l = 1; l < kLandmarks; ++l) {
            connect(l, l + 1, 3 + (l * 7) % 11);
            if (l % 7 == 0) {
                connect(l + 1, l, 2 + l % 5);
            }
            if (l % 5 == 0 && l + 5 <= kLandmarks) {
                connect(l, l + 5, 25 + l % 9);
            }
        }
        text += R"(], "tasks": [)";
        for (int t = 0; t < kTasks; ++t) {
            text += fmt::format(R"({}{{"id": "r{}_t{}", "type": "story", "landmark": "lm{}", "unlockConditions": [)",
                                t == 0 ? "" : ",", r, t, 1 + t % kLandmarks);
            if (t > 0) {
                text += fmt::format(R"({{"Class": "TaskFinishedCondition", "taskId": "r{}_t{}"}},)", r, t - 1);
            }
            text += R"({"Class": "VizurLevelCondition", "level": 2}]})";
        }
        text += "]}";
    }
    return text + "]}";
}

std::vector<std::string> LandmarkIds(const RegionConfig& region) {
    std::vector<std::string> ids;
    for (const auto& landmark : region.landmarks) {
        ids.push_back(landmark->id);
    }
    return ids;
}

void BM_ReadAndLinkJourney(benchmark::State& state) {
    const std::string text = GeneratedJourney();
    for (auto _ : state) {
        benchmark::DoNotOptimize(RegionsConfig::FromText(text));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ReadAndLinkJourney)->Unit(benchmark::kMillisecond);

// 10,000 queries between landmark pairs spread over all regions; reports the time per query (seconds, with
// a unit prefix: "u" is microseconds) and the
// allocations beyond the routes returned (each non-empty route is one allocation).
void BM_RouteQueries(benchmark::State& state) {
    const auto config = RegionsConfig::FromText(GeneratedJourney());
    std::vector<std::vector<std::string>> ids;
    for (const auto& region : config->regions) {
        ids.push_back(LandmarkIds(*region));
    }
    constexpr int kQueries = 10'000;
    long allocationsBeyondRoutes = 0;
    for (auto _ : state) {
        const long before = engine::AllocationCount();
        long routes = 0;
        for (int q = 0; q < kQueries; ++q) {
            const auto r = static_cast<std::size_t>(q % kRegions);
            const auto& landmarks = ids[r];
            const std::string& start = landmarks[static_cast<std::size_t>(q * 7 % kLandmarks)];
            const std::string& end = landmarks[static_cast<std::size_t>(q * 13 % kLandmarks)];
            int32_t distance = 0;
            const auto route = config->regions[r]->Dijkstra(landmarks, start, end, distance);
            routes += route.empty() ? 0 : 1;
            benchmark::DoNotOptimize(distance);
        }
        allocationsBeyondRoutes += engine::AllocationCount() - before - routes;
    }
    const double queries = static_cast<double>(state.iterations()) * kQueries;
    state.counters["us_per_query"] =
        benchmark::Counter(queries, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations_beyond_result"] =
        benchmark::Counter(static_cast<double>(allocationsBeyondRoutes) / queries);
}
BENCHMARK(BM_RouteQueries)->Unit(benchmark::kMillisecond);

// Chains of 40 tasks, every other chain listed backwards, each task also waiting on a task of the chain
// before it.
std::vector<std::shared_ptr<TaskData>> TaskChains(int count) {
    constexpr int kChain = 40;
    std::vector<std::shared_ptr<TaskData>> tasks;
    for (int i = 0; i < count; ++i) {
        const int chain = i / kChain;
        const int link = chain % 2 == 0 ? i % kChain : kChain - 1 - i % kChain;
        auto task = std::make_shared<TaskData>();
        task->id = fmt::format("c{}_t{}", chain, link);
        if (link > 0) {
            auto previous = std::make_shared<TaskFinishedCondition>();
            previous->taskId = fmt::format("c{}_t{}", chain, link - 1);
            task->unlockConditions.push_back(previous);
        }
        if (chain > 0) {
            auto other = std::make_shared<TaskNotFinishedCondition>();
            other->taskId = fmt::format("c{}_t{}", chain - 1, (link * 7) % kChain);
            task->activateConditions.push_back(other);
        }
        tasks.push_back(std::move(task));
    }
    return tasks;
}

void BM_SortTasks(benchmark::State& state) {
    const auto tasks = TaskChains(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto sorted = tasks;
        RegionsConfig::SortTasks(sorted, 0);
        benchmark::DoNotOptimize(sorted.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SortTasks)->Arg(960)->Arg(7680)->Unit(benchmark::kMillisecond);

}  // namespace
