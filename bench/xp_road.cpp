// The Vizur XP reward road over a table of 100 levels: its opening (the road laid out and its window of items
// made), beside an idle frame of the hub in the same run; and a frame of scrolling, its allocations counted,
// beside an idle frame with the road open: a slow drag that keeps the window's levels, and a fast one that
// brings a new level in on every frame (an item leaves the window and is reused for it).
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include "Data/Config/TitleDataManager.h"
#include "Gameplay/GameplayScreens.h"
#include "Platform/Engine/AllocationCounter.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/UI/ScrollRect.h"
#include "PlayFab/PlayFabManager.h"
#include "Progression/ProgressionScreens.h"
#include "Progression/XPRewardRoad.h"
#include "UI/MainUIWidgetsNodes.h"
#include "UI/UIController.h"
#include "UI/UIScreens.h"
#include "Utilities/Screens/ScreenLoader.h"
#include "main/BenchHub.h"

namespace {

constexpr int kLevels = 100;

std::string HundredLevels() {
    std::string levels;
    for (int i = 1; i <= kLevels; ++i) {
        levels += fmt::format(R"({}{{"xp": {}, "rewards": [{{"CO": {}}}]}})", i == 1 ? "" : ",", i * 100, i * 50);
    }
    return R"({"levels": [)" + levels + "]}";
}

struct World {
    engine::TestHost host;
    UIController* hub = nullptr;

    World() {
        RegisterTheScreensQuietly();
        PlayFabManager::CreateInstance();
        TitleDataManager::TitleDataMap data = {{"vizurXP", HundredLevels()}};
        PlayFabManager::Instance().TitleData().InitializeTitleData(nullptr, data, nullptr);
        hub = StartTheHub(host);
    }
};

void BM_OpenTheXPRoadOf100Levels(benchmark::State& state) {
    World world;
    XPRewardRoad* road = world.hub->LoadVizurXPRewardRoad();
    for (auto _ : state) {
        road->Show(true);
        benchmark::DoNotOptimize(road->Items().size());
        state.PauseTiming();
        road->HideMe(false);
        state.ResumeTiming();
    }
    state.counters["items"] = static_cast<double>(road->Items().size());
}
BENCHMARK(BM_OpenTheXPRoadOf100Levels)->Unit(benchmark::kMicrosecond);

// The baseline, in the same run: a frame of the hub with nothing open.
void BM_IdleHubFrame(benchmark::State& state) {
    World world;
    for (auto _ : state) {
        world.host.Frames(1);
    }
}
BENCHMARK(BM_IdleHubFrame)->Unit(benchmark::kMicrosecond);

// Each frame moves the road by `step` of its length, back and forth.
void ScrollFrames(benchmark::State& state, float step) {
    World world;
    XPRewardRoad* road = world.hub->LoadVizurXPRewardRoad();
    road->Show(false);
    world.host.Frames(3);
    ui::ScrollRect& scroll = *road->m_ScrollView;
    float at = 0.0F;
    float direction = 1.0F;
    long allocations = 0;
    for (auto _ : state) {
        const long before = engine::AllocationCount();
        if (at + direction * step > 1.0F || at + direction * step < 0.0F) {
            direction = -direction;
        }
        at += direction * step;
        scroll.SetHorizontalNormalizedPosition(at);
        world.host.Frames(1);
        allocations += engine::AllocationCount() - before;
    }
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["items"] = static_cast<double>(road->Items().size());
}

void BM_SlowScrollFrameOfTheXPRoad(benchmark::State& state) { ScrollFrames(state, 0.0001F); }
BENCHMARK(BM_SlowScrollFrameOfTheXPRoad)->Unit(benchmark::kMicrosecond);

void BM_FastScrollFrameOfTheXPRoad(benchmark::State& state) { ScrollFrames(state, 1.0F / 102.0F); }
BENCHMARK(BM_FastScrollFrameOfTheXPRoad)->Unit(benchmark::kMicrosecond);

// The baseline of both, in the same run: a frame with the road open and still.
void BM_IdleFrameWithTheXPRoadOpen(benchmark::State& state) { ScrollFrames(state, 0.0F); }
BENCHMARK(BM_IdleFrameWithTheXPRoadOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
