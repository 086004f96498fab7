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

void BM_BootToReadyToPlay(benchmark::State& state) {
    int frames = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        engine::TestHost host;
        RegisterScreens();
        Rivoviro::Core().OnSplashCompleted();
        GameObjects::New<GameLoader>("LoadingScene");
        frames = 0;
        do {
            host.Frames(1);
        } while (++frames < kFrameLimit && (GameLoader::IsLoading() || !ServicesHandler::Instance()->GameReadyToStart()));
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_BootToReadyToPlay)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SignInAloneBaseline(benchmark::State& state) {
    int frames = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        engine::TestHost host;
        RegisterScreens();
        PlayFabManager::CreateInstance().Login();
        frames = 0;
        do {
            host.Frames(1);
        } while (++frames < kFrameLimit && !ServicesHandler::PlayFabIsDoneLoading());
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_SignInAloneBaseline)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
