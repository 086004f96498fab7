// Headless boot on the embedded backend with the sample content to "ready_to_play", in ms (target under
// 100 ms), wall time and the process's processor time ("cpu_ms"): a first run (from the host's construction,
// with a fresh world and data folder, as a first run finds them) and a returning player's run (a fresh world on
// the data folder the run before left, its store closed as that run's quit closed it). Beside each, in the same
// run, the same start through the backend sign-in alone (to the player's data loaded), which the boot contains
// and cannot be faster than. Each is measured with the data folder on the disk and in memory (tmpfs): the
// difference is the time spent waiting for the disk's syncs.
#include <benchmark/benchmark.h>

#include <functional>
#include <optional>

#include "GameLoader.h"
#include "GameSetup/HXCore/Rivoviro.h"
#include "GameSetup/ServicesHandler.h"
#include "Platform/Engine/TestHost.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/PlayFabRequestQueue.h"
#include "Screens.h"
#include "Utilities/GameObjects.h"
#include "main/DataFolder.h"
#include "main/RunTiming.h"

namespace {

constexpr int kFrameLimit = 100000;

// How a run starts and when it has got where it is going.
struct Road {
    std::function<void()> start;
    std::function<bool()> done;
};

Road Boot() {
    return {[] {
                Rivoviro::Core().OnSplashCompleted();
                GameObjects::New<GameLoader>("LoadingScene");
            },
            [] { return !GameLoader::IsLoading() && ServicesHandler::Instance()->GameReadyToStart(); }};
}

Road SignInAlone() {
    return {[] { PlayFabManager::CreateInstance().Login(); }, [] { return ServicesHandler::PlayFabIsDoneLoading(); }};
}

// Starts the road in the host's world and runs frames until it is done; the frames it took.
int Travel(engine::TestHost& host, const Road& road) {
    RegisterScreens();
    road.start();
    int frames = 0;
    do {
        host.Frames(1);
    } while (++frames < kFrameLimit && !road.done());
    return frames;
}

// Lets the calls the run left queued reach the backend, as they would while the player plays.
void AnswerQueuedCalls(engine::TestHost& host) {
    for (int second = 0; second < 600 && PlayFabRequestQueue::Instance().NumRequests() > 0; ++second) {
        host.Advance(1.0f);
    }
}

void TimeFirstRuns(benchmark::State& state, DataDisk disk, const Road& road) {
    const DataFolderOn folder(disk);
    if (!folder.Describe(state)) {
        return;
    }
    int frames = 0;
    RunTiming timing;
    std::optional<engine::TestHost> host;
    for (auto _ : state) {
        timing.Time(state, [&] {
            host.emplace();
            frames = Travel(*host, road);
        });
        host.reset();  // the run's quit, which is no part of its start
    }
    timing.Report(state);
    state.counters["frames"] = frames;
}

void TimeReturningRuns(benchmark::State& state, DataDisk disk, const Road& road) {
    const DataFolderOn folder(disk);
    if (!folder.Describe(state)) {
        return;
    }
    engine::TestHost host;
    Travel(host, road);
    int frames = 0;
    RunTiming timing;
    for (auto _ : state) {
        AnswerQueuedCalls(host);
        host.Relaunch();
        timing.Time(state, [&] { frames = Travel(host, road); });
    }
    timing.Report(state);
    state.counters["frames"] = frames;
}

void BM_BootToReadyToPlay(benchmark::State& state, DataDisk disk) { TimeFirstRuns(state, disk, Boot()); }
void BM_SignInAloneBaseline(benchmark::State& state, DataDisk disk) { TimeFirstRuns(state, disk, SignInAlone()); }
void BM_ReturningBootToReadyToPlay(benchmark::State& state, DataDisk disk) { TimeReturningRuns(state, disk, Boot()); }
void BM_ReturningSignInAloneBaseline(benchmark::State& state, DataDisk disk) {
    TimeReturningRuns(state, disk, SignInAlone());
}

// Each boot beside its baseline, on the disk and then in memory.
RINGWORD_TIMED_RUN(BM_BootToReadyToPlay, disk, DataDisk::Disk);
RINGWORD_TIMED_RUN(BM_SignInAloneBaseline, disk, DataDisk::Disk);
RINGWORD_TIMED_RUN(BM_BootToReadyToPlay, tmpfs, DataDisk::Memory);
RINGWORD_TIMED_RUN(BM_SignInAloneBaseline, tmpfs, DataDisk::Memory);
RINGWORD_TIMED_RUN(BM_ReturningBootToReadyToPlay, disk, DataDisk::Disk);
RINGWORD_TIMED_RUN(BM_ReturningSignInAloneBaseline, disk, DataDisk::Disk);
RINGWORD_TIMED_RUN(BM_ReturningBootToReadyToPlay, tmpfs, DataDisk::Memory);
RINGWORD_TIMED_RUN(BM_ReturningSignInAloneBaseline, tmpfs, DataDisk::Memory);

}  // namespace
