#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "Platform/Backend/HttpRequestReader.h"

namespace sdk::playfab::http {

// An HTTP/1.1 server on 127.0.0.1 for many connections at once: one thread reads and writes every connection
// without blocking, and only a request that has arrived whole goes to the pool of workers that run the handler.
// An idle kept-alive connection or a request that trickles in therefore holds no worker, and a connection
// holds only the bytes of the request it is sending. Idle connections are closed after the keep-alive time; a
// request not whole within the read time is answered 408, an answer not taken within the write time ends its
// connection; beyond the most connections, or the most bytes waiting in all of them, new ones are answered 503
// and closed. Framing the reader refuses is answered with its status, and the connection closes.
class Server {
public:
    using Handler = std::function<Answer(const Request&)>;
    // Where the server tells of a handler that threw, under the id its 500 answer names.
    using FailureLog = std::function<void(const std::string& id, const std::string& what)>;

    struct Options {
        Limits limits;
        std::size_t workers = 32;
        int backlog = 1024;
        std::size_t mostConnections = 4096;
        std::size_t mostBufferedBytes = std::size_t{256} << 20;
        std::chrono::milliseconds keepAlive{5000};
        std::chrono::milliseconds readTime{10000};
        std::chrono::milliseconds writeTime{10000};
        // The answer to framing the server refuses, or to a client it has no room for (status and why).
        std::function<Answer(int status, const std::string& reason)> refusal;
    };

    Server(Options options, Handler handler, FailureLog log);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Listens on 127.0.0.1:`port` (0: a free port); the port, or -1 when it cannot.
    int Bind(int port);
    // Serves until Stop; only after a Bind that succeeded.
    void Serve();
    // Ends Serve soon after; safe to call from a signal handler.
    void Stop();

private:
    struct Connection;
    struct Job {
        std::uint64_t connection;
        Request request;
    };
    struct Done {
        std::uint64_t connection;
        Answer answer;
        bool keepAlive;
    };
    using Clock = std::chrono::steady_clock;

    void Work();
    void Accept();
    void OnEvent(std::uint64_t id, std::uint32_t events);
    void ReadFrom(Connection& connection);
    void ReadRequests(Connection& connection);
    void Refuse(Connection& connection, int status, const std::string& reason);
    void Send(Connection& connection, std::string bytes, bool thenClose);
    void WriteTo(Connection& connection);
    void Finish(Connection& connection);
    void Close(std::uint64_t id);
    void TakeDone();
    void Sweep();
    void Watch(Connection& connection, std::uint32_t events);
    // Counts the connection's waiting bytes anew towards the server's most.
    void Recount(Connection& connection);

    Options options_;
    Handler handler_;
    FailureLog log_;
    int listener_ = -1;
    int epoll_ = -1;
    int wake_ = -1;
    int spare_ = -1;
    std::atomic<bool> stopping_ = false;
    std::uint64_t nextId_ = 2;
    std::unordered_map<std::uint64_t, std::unique_ptr<Connection>> connections_;
    std::size_t bufferedBytes_ = 0;

    std::mutex mutex_;
    std::condition_variable wakeWorkers_;
    std::deque<Job> jobs_;
    std::vector<Done> done_;
    std::vector<std::thread> workers_;
};

}  // namespace sdk::playfab::http
