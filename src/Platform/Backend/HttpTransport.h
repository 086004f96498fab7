#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace sdk::playfab {

struct HttpRequest {
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
};

struct HttpResponse {
    enum class Failure { None, Timeout, Connection, TooLarge };

    long status = 0;
    std::string body;
    Failure failure = Failure::None;
    // What went wrong when the answer never came; it names no header, so no credential reaches a log.
    std::string failureText;
};

// How long a transfer may take to connect, and in all.
struct HttpTimeouts {
    std::chrono::milliseconds connect{5000};
    std::chrono::milliseconds total{20000};
};

// The largest answer a transfer takes: a longer one fails (Failure::TooLarge) as soon as its length is known,
// or once that much of it has come, so no server can make the game hold more.
inline constexpr std::size_t kMostAnswerBytes = std::size_t{16} << 20;

// POSTs JSON over libcurl on a worker thread of its own, one transfer at a time over a kept-alive
// connection, with TLS certificates and host names verified. Each answer runs on the main thread, never
// inside the call that sent it. Destroying the transport aborts the transfer in hand and drops the rest
// unanswered.
class HttpTransport {
public:
    using OnAnswer = std::function<void(const HttpResponse&)>;

    explicit HttpTransport(HttpTimeouts timeouts = {}, std::size_t mostAnswerBytes = kMostAnswerBytes);
    ~HttpTransport();
    HttpTransport(const HttpTransport&) = delete;
    HttpTransport& operator=(const HttpTransport&) = delete;

    void Post(HttpRequest request, OnAnswer onAnswer);

private:
    struct Job {
        HttpRequest request;
        OnAnswer onAnswer;
    };

    void Work();

    HttpTimeouts timeouts_;
    std::size_t mostAnswerBytes_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::atomic<bool> stopping_ = false;
    std::thread worker_;
};

}  // namespace sdk::playfab
