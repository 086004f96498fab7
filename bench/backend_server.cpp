// The backend server under concurrent players: 1, 8 and 64 kept-alive connections, each its own signed-in
// device sending cloud-function calls that change the store (a reward and a new call id each, so every call is
// a durable commit), reported as calls per second with the median and 99th percentile in ms. Beside it in the
// same run, the same load against a trivial server that answers every request with a fixed body at once, so
// the figures can be read against what the machine's loopback and HTTP parsing cost alone.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Backend/BackendServer.h"
#include "Platform/Engine/TestHost.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kRunFor = std::chrono::seconds(3);

struct Figures {
    double callsPerSecond = 0;
    double medianMs = 0;
    double p99Ms = 0;
};

// One player's connection: signs in once, then calls until the run ends; the time of each call.
std::vector<double> Player(int port, int index, const std::atomic<bool>& stop) {
    httplib::Client client("127.0.0.1", port);
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    client.set_read_timeout(30, 0);
    const nlohmann::json login = {{"TitleId", "ringword"}, {"AndroidDeviceId", "bench-" + std::to_string(index)},
                                  {"CreateAccount", true}};
    std::string ticket = "trivial";
    if (const auto answer = client.Post("/Client/LoginWithAndroidDeviceID", login.dump(), "application/json");
        answer && answer->status == 200) {
        const auto data = nlohmann::json::parse(answer->body, nullptr, false);
        if (data.is_object() && data.contains("data") && data["data"].contains("SessionTicket")) {
            ticket = data["data"]["SessionTicket"].get<std::string>();
        }
    }
    const httplib::Headers headers = {{"X-EntityToken", ticket}};
    std::vector<double> millis;
    for (int call = 0; !stop; ++call) {
        const nlohmann::json body = {{"FunctionName", "storeWordsMade"},
                                     {"FunctionParameter", {{"rewards", {{{"CO", 1}}}}}},
                                     {"CustomTags", {{"CallId", std::to_string(index) + "-" + std::to_string(call)}}}};
        const auto start = Clock::now();
        const auto answer = client.Post("/CloudScript/ExecuteFunction", headers, body.dump(), "application/json");
        if (!answer || answer->status != 200) {
            break;
        }
        millis.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return millis;
}

Figures Load(int port, int connections) {
    std::atomic<bool> stop = false;
    std::vector<std::vector<double>> times(static_cast<std::size_t>(connections));
    std::vector<std::thread> players;
    const auto start = Clock::now();
    for (int index = 0; index < connections; ++index) {
        players.emplace_back([&, index] { times[static_cast<std::size_t>(index)] = Player(port, index, stop); });
    }
    std::this_thread::sleep_for(kRunFor);
    stop = true;
    for (auto& player : players) {
        player.join();
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::vector<double> all;
    for (const auto& some : times) {
        all.insert(all.end(), some.begin(), some.end());
    }
    if (all.empty()) {
        return {};
    }
    std::sort(all.begin(), all.end());
    return {static_cast<double>(all.size()) / seconds, all[all.size() / 2],
            all[std::min(all.size() - 1, all.size() * 99 / 100)]};
}

void Report(benchmark::State& state, const char* name, const Figures& figures) {
    state.counters[std::string(name) + "_calls_per_s"] = figures.callsPerSecond;
    state.counters[std::string(name) + "_p50_ms"] = figures.medianMs;
    state.counters[std::string(name) + "_p99_ms"] = figures.p99Ms;
}

// A server that answers every post with the same small envelope, on a pool as large as the connections.
class TrivialServer {
public:
    explicit TrivialServer(int connections) {
        server_.new_task_queue = [connections] { return new httplib::ThreadPool(static_cast<std::size_t>(connections) + 4); };
        server_.set_tcp_nodelay(true);
        server_.Post(R"(/.*)", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(R"({"code":200,"status":"OK","data":{}})", "application/json");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~TrivialServer() {
        server_.stop();
        thread_.join();
    }
    int Port() const { return port_; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

void BM_BackendServerBesideTrivialServer(benchmark::State& state) {
    const int connections = static_cast<int>(state.range(0));
    for (auto _ : state) {
        engine::TestHost host;
        Figures trivial;
        {
            TrivialServer server(connections);
            trivial = Load(server.Port(), connections);
        }
        sdk::playfab::BackendServer server({host.DataPath() / "server" / "store.sqlite", {}, false});
        const int port = server.Start();
        const Figures backend = Load(port, connections);
        server.Stop();
        Report(state, "backend", backend);
        Report(state, "trivial", trivial);
    }
}
BENCHMARK(BM_BackendServerBesideTrivialServer)->Arg(1)->Arg(8)->Arg(64)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
