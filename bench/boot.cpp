// Headless boot on the embedded backend with the sample content, from the host's construction (a fresh world
// and data folder, as a first run finds them) to "ready_to_play", in ms (target under 100 ms); beside it, in
// the same run, the same fresh start through the backend sign-in alone (to the player's data loaded), which the
// boot contains and cannot be faster than.
#include <benchmark/benchmark.h>

#include <chrono>

#include "GameLoader.h"
#include "GameSetup/HXCore/Rivoviro.h"
#include "GameSetup/ServicesHandler.h"
#include "Platform/Engine/TestHost.h"
#include "PlayFab/PlayFabManager.h"
#include "Screens.h"
#include "Utilities/GameObjects.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFrameLimit = 100000;

// Times each iteration from a fresh world to `done`, running frames after `start`; the frames of the last run.
template <class Start, class Done>
void TimeFreshRuns(benchmark::State& state, Start start, Done done) {
    int frames = 0;
    for (auto _ : state) {
        const auto begin = Clock::now();
        engine::TestHost host;
        RegisterScreens();
        start();
        frames = 0;
        do {
            host.Frames(1);
        } while (++frames < kFrameLimit && !done());
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
    }
    state.counters["frames"] = frames;
}

void BM_BootToReadyToPlay(benchmark::State& state) {
    TimeFreshRuns(
        state,
        [] {
            Rivoviro::Core().OnSplashCompleted();
            GameObjects::New<GameLoader>("LoadingScene");
        },
        [] { return !GameLoader::IsLoading() && ServicesHandler::Instance()->GameReadyToStart(); });
}
BENCHMARK(BM_BootToReadyToPlay)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SignInAloneBaseline(benchmark::State& state) {
    TimeFreshRuns(
        state, [] { PlayFabManager::CreateInstance().Login(); }, [] { return ServicesHandler::PlayFabIsDoneLoading(); });
}
BENCHMARK(BM_SignInAloneBaseline)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
