// The UI hub made from its table: "prefabs/MainUIWidgets" built and started, its top bar shown, and a question
// ("prefabs/YesNoTab") made and shown, each in microseconds beside the same table built bare on a new object in
// the same run. Then an idle frame of a level's word play with the hub and its top bar over it, with its heap
// allocations per frame, beside the same level without the hub; and a frame of a 45-coin fly-in to the coin
// counter (twenty icons in the air) beside an idle frame of the same world.
#include <benchmark/benchmark.h>

#include <string>

#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/Engine/AllocationCounter.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Progression/ProgressionScreens.h"
#include "UI/MainUIWidgetsNodes.h"
#include "UI/TopBar.h"
#include "UI/TopBarCurrencyWidget.h"
#include "UI/UIController.h"
#include "UI/UIScreens.h"
#include "UI/YesNoTab.h"
#include "UI/YesNoTabNodes.h"
#include "Utilities/Screens/ScreenLoader.h"
#include "main/LevelInPlay.h"

namespace {

using bench_level::LevelInPlay;

void RegisterHubScreens() {
    RegisterUIScreens();
    RegisterGameplayScreens();
    RegisterProgressionScreens();
}

// The hub as the start-up leaves it once the game runs: started, its top bar shown.
UIController* StartedHub() {
    ScreenLoader::Make(kMainUIWidgets, nullptr);
    UIController* hub = UIController::Instance();
    if (hub != nullptr) {
        hub->StartOfTheGame();
        hub->SetUIVisible(std::nullopt, std::nullopt, std::nullopt, true, false);
    }
    return hub;
}

void BM_MainUIWidgetsMadeAndStarted(benchmark::State& state) {
    engine::TestHost host;
    RegisterHubScreens();
    for (auto _ : state) {
        UIController* hub = StartedHub();
        benchmark::DoNotOptimize(hub);
        engine::Object::DestroyImmediate(hub->gameObject());
    }
}
BENCHMARK(BM_MainUIWidgetsMadeAndStarted)->Unit(benchmark::kMicrosecond);

void BM_MainUIWidgetsTableBuiltBare(benchmark::State& state) {
    engine::TestHost host;
    RegisterHubScreens();
    for (auto _ : state) {
        engine::GameObject* root = engine::GameObject::Create("MainUIWidgets");
        root->SetActive(false);
        benchmark::DoNotOptimize(assets::TemplateBuilder::Build(kMainUIWidgets.table(), *root));
        engine::Object::DestroyImmediate(root);
    }
}
BENCHMARK(BM_MainUIWidgetsTableBuiltBare)->Unit(benchmark::kMicrosecond);

void BM_YesNoTabMadeAndShown(benchmark::State& state) {
    engine::TestHost host;
    RegisterHubScreens();
    UIController* hub = StartedHub();
    for (auto _ : state) {
        YesNoTab* tab = hub->ShowYesNoTab("UI/purchase_failed", "UI/purchase_failed_store_not_initialized", [] {}, [] {});
        benchmark::DoNotOptimize(tab);
        engine::Object::DestroyImmediate(tab->gameObject());
    }
}
BENCHMARK(BM_YesNoTabMadeAndShown)->Unit(benchmark::kMicrosecond);

void BM_YesNoTabTableBuiltBare(benchmark::State& state) {
    engine::TestHost host;
    RegisterHubScreens();
    UIController* hub = StartedHub();
    for (auto _ : state) {
        engine::GameObject* root = engine::GameObject::Create("YesNoTab");
        root->transform()->SetParent(hub->transform(), false);
        benchmark::DoNotOptimize(assets::TemplateBuilder::Build(kYesNoTab.table(), *root));
        engine::Object::DestroyImmediate(root);
    }
}
BENCHMARK(BM_YesNoTabTableBuiltBare)->Unit(benchmark::kMicrosecond);

// Frames of a level's word play at rest, with or without the hub over it; allocations per frame counted.
void IdleLevelFrames(benchmark::State& state, bool withHub) {
    LevelInPlay play;
    RegisterHubScreens();
    if (!play.Open() || (withHub && StartedHub() == nullptr)) {
        state.SkipWithError("no level");
        return;
    }
    play.host.Advance(3.0F);
    long allocations = 0;
    for (auto _ : state) {
        const long before = engine::AllocationCount();
        play.host.Frames(1);
        allocations += engine::AllocationCount() - before;
    }
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

void BM_IdleLevelFrameWithTheTopBar(benchmark::State& state) { IdleLevelFrames(state, true); }
BENCHMARK(BM_IdleLevelFrameWithTheTopBar)->Unit(benchmark::kMicrosecond);

void BM_IdleLevelFrameWithoutTheHub(benchmark::State& state) { IdleLevelFrames(state, false); }
BENCHMARK(BM_IdleLevelFrameWithoutTheHub)->Unit(benchmark::kMicrosecond);

// A frame while the twenty icons of a 45-coin reward fly to the coin counter (each fly-in set up untimed,
// its first 0.3 s of frames timed, a frame at a time), beside an idle frame of the same world.
void BM_FrameOfA45CoinFlyIn(benchmark::State& state) {
    engine::TestHost host;
    RegisterHubScreens();
    UIController* hub = StartedHub();
    TopBarCurrencyWidget& coins = *hub->TopBar->CurrencyWidget("CO");
    auto* example = coins.m_Icon->gameObject()->GetComponent<ui::RectTransform>();
    int framesLeft = 0;
    for (auto _ : state) {
        if (framesLeft == 0) {
            state.PauseTiming();
            host.Advance(2.0F);
            TopBarCurrencyWidget::FlyRewardToWidget(0.0F, coins.GetCurrencyTarget(), hub->CoinsParent.Get(), &coins, 45,
                                                    example, {540, 960}, {0, 100}, 60, 0.7F, {});
            framesLeft = 18;
            state.ResumeTiming();
        }
        host.Frames(1);
        --framesLeft;
    }
}
BENCHMARK(BM_FrameOfA45CoinFlyIn)->Unit(benchmark::kMicrosecond);

void BM_IdleFrameOfTheSameWorld(benchmark::State& state) {
    engine::TestHost host;
    RegisterHubScreens();
    StartedHub();
    host.Advance(2.0F);
    for (auto _ : state) {
        host.Frames(1);
    }
}
BENCHMARK(BM_IdleFrameOfTheSameWorld)->Unit(benchmark::kMicrosecond);

}  // namespace
