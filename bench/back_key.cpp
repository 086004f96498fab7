// The back key with nothing open on the hub: one press walks the whole order and opens the quit dialog, the
// next one closes it; the pair in nanoseconds, beside the quit dialog made from its table and destroyed the same
// way without the key, in the same run. The untimed frame between iterations takes the destroyed dialogs away.
#include <benchmark/benchmark.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/TestHost.h"
#include "UI/ConfirmExitTabNodes.h"
#include "UI/UIController.h"
#include "main/BenchHub.h"
#include "main/RunTiming.h"

namespace {

void BM_BackKeyPressedTwiceWithNothingOpen(benchmark::State& state) {
    engine::TestHost host;
    RegisterTheScreensQuietly();
    UIController* hub = StartTheHub(host);
    RunTiming timing;
    for (auto _ : state) {
        timing.Time(state, [hub] {
            hub->OnBackButtonPressed();
            hub->OnBackButtonPressed();
        });
        host.Frames(1);
    }
    timing.Report(state);
}
BENCHMARK(BM_BackKeyPressedTwiceWithNothingOpen)->UseManualTime()->Unit(benchmark::kNanosecond);

void BM_QuitDialogMadeAndDestroyedWithoutTheKey(benchmark::State& state) {
    engine::TestHost host;
    RegisterTheScreensQuietly();
    UIController* hub = StartTheHub(host);
    RunTiming timing;
    for (auto _ : state) {
        timing.Time(state, [hub] {
            engine::GameObject* tab = hub->Make(kConfirmExitTab, hub->transform());
            benchmark::DoNotOptimize(tab);
            engine::Object::Destroy(tab);
        });
        host.Frames(1);
    }
    timing.Report(state);
}
BENCHMARK(BM_QuitDialogMadeAndDestroyedWithoutTheKey)->UseManualTime()->Unit(benchmark::kNanosecond);

}  // namespace
