// The settings screen over the hub, headless: opened from the hub's settings handler until its list is up, a
// switch flipped and the screen closed until it is gone, with its "settings_changed" report (per round trip,
// "u": microseconds, the slides run as simulated frames) beside the same simulated time of idle frames of the
// hub without the screen.
#include <benchmark/benchmark.h>

#include "Platform/Engine/TestHost.h"
#include "Platform/UI/Button.h"
#include "UI/SettingsController.h"
#include "UI/SettingsView.h"
#include "UI/UIController.h"
#include "main/BenchHub.h"

namespace {

// Long enough for each slide and the frame each waits first.
constexpr float kSlideSeconds = SettingsView::kPanelSeconds + 0.1F;

struct World {
    engine::TestHost host;
    UIController* hub = nullptr;

    World() {
        RegisterTheScreensQuietly();
        hub = StartTheHub(host);
        // Made once before timing, as the game makes it on first use.
        hub->UI__ShowSettingsTab();
        host.Advance(kSlideSeconds);
        hub->SettingsTab()->ClosePressed();
        host.Advance(kSlideSeconds);
    }
};

void BM_SettingsOpenedAndClosedWithItsReport(benchmark::State& state) {
    World world;
    SettingsView* view = world.hub->SettingsTab()->m_view.Get();
    for (auto _ : state) {
        world.hub->UI__ShowSettingsTab();
        world.host.Advance(kSlideSeconds);
        view->m_DarkModeButton->onClick().Invoke();
        world.hub->SettingsTab()->ClosePressed();
        world.host.Advance(kSlideSeconds);
    }
    if (SettingsController::IsShowing()) {
        state.SkipWithError("the screen did not close");
    }
}
BENCHMARK(BM_SettingsOpenedAndClosedWithItsReport)->Unit(benchmark::kMicrosecond);

// The baseline, in the same run: the hub's idle frames over the same simulated time.
void BM_HubIdleOverTheSameTime(benchmark::State& state) {
    World world;
    for (auto _ : state) {
        world.host.Advance(kSlideSeconds);
        world.host.Advance(kSlideSeconds);
    }
}
BENCHMARK(BM_HubIdleOverTheSameTime)->Unit(benchmark::kMicrosecond);

}  // namespace
