// Sign-in to the end of the sign-in repair ("authenticated" queued) on the embedded backend with the sample
// content, for a player with 500 completed tasks, in ms (target under 20 ms); beside it, in the same run, the
// backend's own answer to "authenticate" for that player, which the sign-in cannot be faster than.
#include <benchmark/benchmark.h>

#include <chrono>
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

namespace {

using Clock = std::chrono::steady_clock;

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

void BM_SignInToAuthenticated(benchmark::State& state) {
    engine::TestHost host;
    MakePlayerWith500Tasks(host);
    for (auto _ : state) {
        const auto start = Clock::now();
        PlayFabManager::RemoveInstance();
        UserData::RemoveInstance();
        ServicesHandler::SetPlayFabIsDoneLoading(false);
        PlayFabManager::CreateInstance();
        RunUntilLoaded(host);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.counters["completed_tasks"] = static_cast<double>(UserData::Instance().Regions->regions.front()->completedTasks.size());
}
BENCHMARK(BM_SignInToAuthenticated)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BackendAuthenticateAnswerAlone(benchmark::State& state) {
    engine::TestHost host;
    MakePlayerWith500Tasks(host);
    auto& backend = sdk::playfab::PlayFabClient::Backend();
    int call = 0;
    for (auto _ : state) {
        sdk::playfab::ExecuteFunctionRequest request;
        request.FunctionName = "authenticate";
        request.SessionTicket = sdk::playfab::PlayFabClient::SessionTicket();
        request.CallId = "bench-" + std::to_string(call++);
        benchmark::DoNotOptimize(backend.ExecuteFunction(request, std::nullopt));
    }
}
BENCHMARK(BM_BackendAuthenticateAnswerAlone)->Unit(benchmark::kMillisecond);

}  // namespace
