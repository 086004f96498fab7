// One cloud-function call through the backend client, answered in a frame: 1,000 calls to the embedded
// backend served on loopback HTTP (one kept-alive connection), beside 1,000 calls to the same backend in
// process in the same run. Reports median and 99th percentile in ms of both and the ratio of the medians.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Backend/BackendServer.h"
#include "Platform/Backend/PlayFabClient.h"
#include "Platform/Engine/TestHost.h"

namespace {

using Clock = std::chrono::steady_clock;
using sdk::playfab::PlayFabClient;

constexpr int kCalls = 1000;

struct Percentiles {
    double median = 0;
    double p99 = 0;
};

Percentiles Of(std::vector<double> millis) {
    std::sort(millis.begin(), millis.end());
    return {millis[millis.size() / 2], millis[std::min(millis.size() - 1, millis.size() * 99 / 100)]};
}

void SignIn(engine::TestHost& host) {
    bool signedIn = false;
    PlayFabClient::LoginWithDevice("bench-device", [&](const auto&) { signedIn = true; }, nullptr);
    while (!signedIn) {
        host.Frames(1);
    }
}

// The time of each of `kCalls` calls from sending to its answer on the main thread.
std::vector<double> TimeCalls(engine::TestHost& host) {
    std::vector<double> millis;
    sdk::playfab::ExecuteFunctionRequest request;
    request.FunctionName = "storeWordsMade";
    request.FunctionParameter = nlohmann::json::parse(R"({"rewards":[{"CO":1}]})");
    request.SessionTicket = PlayFabClient::SessionTicket();
    for (int call = 0; call < kCalls; ++call) {
        request.CallId = "bench-" + std::to_string(call);
        bool answered = false;
        const auto start = Clock::now();
        PlayFabClient::ExecuteFunction(request, [&](const auto&) { answered = true; }, [&](const auto&) { answered = true; });
        while (!answered) {
            host.Frames(1);
        }
        millis.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return millis;
}

void BM_CallOverLoopbackHttpBesideInProcess(benchmark::State& state) {
    for (auto _ : state) {
        engine::TestHost host;
        SignIn(host);
        const Percentiles inProcess = Of(TimeCalls(host));

        sdk::playfab::BackendServer server({host.DataPath() / "server" / "store.sqlite", {}, false});
        const int port = server.Start();
        PlayFabClient::UseServer("http://127.0.0.1:" + std::to_string(port));
        SignIn(host);
        const Percentiles overHttp = Of(TimeCalls(host));
        PlayFabClient::UseServer("");
        server.Stop();

        state.counters["http_median_ms"] = overHttp.median;
        state.counters["http_p99_ms"] = overHttp.p99;
        state.counters["inprocess_median_ms"] = inProcess.median;
        state.counters["inprocess_p99_ms"] = inProcess.p99;
        state.counters["median_ratio"] = overHttp.median / inProcess.median;
    }
}
BENCHMARK(BM_CallOverLoopbackHttpBesideInProcess)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
