// The back key with nothing open on the hub: one press walks the whole order and opens the quit dialog, the
// next one closes it; the pair in nanoseconds, beside the quit dialog made from its table and destroyed the same
// way without the key, in the same run, and the open-dialog query alone. The untimed frame between iterations takes the destroyed dialogs away.
#include <benchmark/benchmark.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/TestHost.h"
#include "UI/ConfirmExitTabNodes.h"
#include "UI/UIController.h"
#include "main/BenchHub.h"
#include "main/RunTiming.h"

namespace {

// Times `run(hub)` on a started hub, a frame run untimed after each iteration.
template <class Run>
void TimeOnTheHub(benchmark::State& state, Run run) {
    engine::TestHost host;
    RegisterTheScreensQuietly();
    UIController* hub = StartTheHub(host);
    RunTiming timing;
    for (auto _ : state) {
        timing.Time(state, [hub, &run] { run(*hub); });
        host.Frames(1);
    }
    timing.Report(state);
}

void BM_BackKeyPressedTwiceWithNothingOpen(benchmark::State& state) {
    TimeOnTheHub(state, [](UIController& hub) {
        hub.OnBackButtonPressed();
        hub.OnBackButtonPressed();
    });
}
BENCHMARK(BM_BackKeyPressedTwiceWithNothingOpen)->UseManualTime()->Unit(benchmark::kNanosecond);

void BM_QuitDialogMadeAndDestroyedWithoutTheKey(benchmark::State& state) {
    TimeOnTheHub(state, [](UIController& hub) {
        engine::GameObject* tab = hub.Make(kConfirmExitTab, hub.transform());
        benchmark::DoNotOptimize(tab);
        engine::Object::Destroy(tab);
    });
}
BENCHMARK(BM_QuitDialogMadeAndDestroyedWithoutTheKey)->UseManualTime()->Unit(benchmark::kNanosecond);

// The open-dialog query the other screens ask, with nothing open.
void BM_HasOpenDialogsWithNothingOpen(benchmark::State& state) {
    TimeOnTheHub(state, [](UIController&) { benchmark::DoNotOptimize(UIController::HasOpenDialogs(false)); });
}
BENCHMARK(BM_HasOpenDialogsWithNothingOpen)->UseManualTime()->Unit(benchmark::kNanosecond);

}  // namespace
