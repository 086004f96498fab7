// Sign-in to the end of the sign-in repair ("authenticated" queued) on the embedded backend with the sample
// content, for a player with 500 completed tasks, in ms (target under 20 ms), wall time and the process's
// processor time ("cpu_ms"); beside it, in the same run, the backend's own answer to "authenticate" for that
// player, which the sign-in cannot be faster than. Each with the data folder on the disk and in memory (tmpfs).
#include <benchmark/benchmark.h>

#include <string>

#include "Data/Journey/RegionPlayerData.h"
#include "Data/Journey/RegionsPlayerData.h"
#include "Data/Player/UserData.h"
#include "GameSetup/ServicesHandler.h"
#include "Platform/Backend/LocalBackend.h"
#include "Platform/Backend/PlayFabClient.h"
#include "Platform/Engine/TestHost.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/PlayFabRequestQueue.h"
#include "main/DataFolder.h"
#include "main/RunTiming.h"

namespace {

void RunUntilLoaded(engine::TestHost& host) {
    PlayFabManager::Instance().Login();
    while (!ServicesHandler::PlayFabIsDoneLoading() && PlayFabManager::Instance().SignIn().fatalErrorTitle.empty()) {
        host.Advance(1.0f);
    }
}

// A signed-in player whose saved regions hold 500 completed tasks, all accepted by the backend.
void MakePlayerWith500Tasks(engine::TestHost& host) {
    PlayFabManager::CreateInstance();
    PlayFabRequestQueue::Instance().MinDurationBetweenCalls = 0.0f;
    RunUntilLoaded(host);
    auto& region = UserData::Instance().Regions->regions.front();
    for (int n = 0; n < 500; ++n) {
        region->completedTasks.push_back("bench_task_" + std::to_string(n));
    }
    PlayFabManager::Instance().UpdateRegionsDataCall();
    while (PlayFabRequestQueue::Instance().NumRequests() > 0) {
        host.Advance(2.0f);
    }
}

void BM_SignInToAuthenticated(benchmark::State& state, DataDisk disk) {
    const DataFolderOn folder(disk);
    if (!folder.Describe(state)) {
        return;
    }
    engine::TestHost host;
    MakePlayerWith500Tasks(host);
    RunTiming timing;
    for (auto _ : state) {
        timing.Time(state, [&] {
            PlayFabManager::RemoveInstance();
            UserData::RemoveInstance();
            ServicesHandler::SetPlayFabIsDoneLoading(false);
            PlayFabManager::CreateInstance();
            RunUntilLoaded(host);
        });
    }
    timing.Report(state);
    const auto& region = UserData::Instance().Regions->regions.front();
    state.counters["completed_tasks"] = static_cast<double>(region->completedTasks.size());
}
RINGWORD_TIMED_RUN(BM_SignInToAuthenticated, disk, DataDisk::Disk);
RINGWORD_TIMED_RUN(BM_SignInToAuthenticated, tmpfs, DataDisk::Memory);

void BM_BackendAuthenticateAnswerAlone(benchmark::State& state, DataDisk disk) {
    const DataFolderOn folder(disk);
    if (!folder.Describe(state)) {
        return;
    }
    engine::TestHost host;
    MakePlayerWith500Tasks(host);
    auto& backend = sdk::playfab::PlayFabClient::Backend();
    int call = 0;
    for (auto _ : state) {
        sdk::playfab::ExecuteFunctionRequest request;
        request.FunctionName = "authenticate";
        request.GeneratePlayStreamEvent = true;  // as the sign-in sends it: the backend logs it, one commit
        request.SessionTicket = sdk::playfab::PlayFabClient::SessionTicket();
        request.CallId = "bench-" + std::to_string(call++);
        benchmark::DoNotOptimize(backend.ExecuteFunction(request, std::nullopt));
    }
}
BENCHMARK_CAPTURE(BM_BackendAuthenticateAnswerAlone, disk, DataDisk::Disk)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BackendAuthenticateAnswerAlone, tmpfs, DataDisk::Memory)->Unit(benchmark::kMillisecond);

}  // namespace
