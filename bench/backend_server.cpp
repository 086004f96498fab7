// The backend server under concurrent players: 1, 8 and 64 kept-alive connections, each its own signed-in
// device sending cloud-function calls that change the store (a reward and a new call id each, so every call is
// a durable commit), reported as calls per second with the median and 99th percentile in ms. Beside it in the
// same run, the same load against a trivial server that answers every request with a fixed body at once, so
// the figures can be read against what the machine's loopback and HTTP parsing cost alone. Then sign-ins of new
// devices with hundreds of idle and slow connections open, beside the same sign-ins alone.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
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

// New devices signing in one after another, each on a connection of its own: sign-ins per second and the
// median and 99th percentile in ms.
Figures SignIns(int port, const std::string& name, int count) {
    std::vector<double> millis;
    const auto begin = Clock::now();
    for (int index = 0; index < count; ++index) {
        httplib::Client client("127.0.0.1", port);
        client.set_read_timeout(30, 0);
        const nlohmann::json login = {{"TitleId", "ringword"}, {"AndroidDeviceId", name + std::to_string(index)},
                                      {"CreateAccount", true}};
        const auto start = Clock::now();
        const auto answer = client.Post("/Client/LoginWithAndroidDeviceID", login.dump(), "application/json");
        if (!answer || answer->status != 200) {
            return {};
        }
        millis.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
    std::sort(millis.begin(), millis.end());
    return {static_cast<double>(millis.size()) / seconds, millis[millis.size() / 2],
            millis[std::min(millis.size() - 1, millis.size() * 99 / 100)]};
}

// A connection to the port that sends `bytes` and then nothing more; -1 when it cannot connect.
int Opened(int port, const std::string& bytes) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        if (fd >= 0) {
            ::close(fd);
        }
        return -1;
    }
    ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    return fd;
}

// Sign-ins while 500 kept-alive connections sit idle and 10 requests trickle in unfinished, beside the same
// sign-ins with nothing else open: idle and slow clients hold no worker, so the two should read alike.
void BM_SignInsBesideIdleAndSlowConnections(benchmark::State& state) {
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &limit);
    for (auto _ : state) {
        engine::TestHost host;
        sdk::playfab::BackendServer server({host.DataPath() / "server" / "store.sqlite", {}, false});
        const int port = server.Start();
        const Figures alone = SignIns(port, "alone-", 200);
        std::vector<int> others;
        for (int n = 0; n < 500; ++n) {
            others.push_back(Opened(port, ""));
        }
        for (int n = 0; n < 10; ++n) {
            others.push_back(Opened(port, "POST /Client/LoginWithAndroidDeviceID HTTP/1.1\r\nContent-Length: 100\r\n\r\n{"));
        }
        const Figures crowded = SignIns(port, "crowded-", 200);
        state.counters["connections_open"] =
            static_cast<double>(std::count_if(others.begin(), others.end(), [](int fd) { return fd >= 0; }));
        for (const int fd : others) {
            if (fd >= 0) {
                ::close(fd);
            }
        }
        server.Stop();
        Report(state, "signin_alone", alone);
        Report(state, "signin_beside_idle_and_slow", crowded);
    }
}
BENCHMARK(BM_SignInsBesideIdleAndSlowConnections)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
