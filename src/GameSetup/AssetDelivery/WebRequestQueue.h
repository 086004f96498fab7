#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace sdk::web {
class WebRequest;
}

// Bounds the downloads that run at once: a request beyond the limit waits until a running one finishes.
class WebRequestQueue {
public:
    static constexpr std::size_t s_MaxRequest = 500;

    // Sends the request now when fewer than the limit run, else when its turn comes.
    static void QueueRequest(std::shared_ptr<sdk::web::WebRequest> request);
    static std::size_t ActiveCount();
    static std::size_t QueuedCount();

private:
    static void Begin(std::shared_ptr<sdk::web::WebRequest> request);
};
