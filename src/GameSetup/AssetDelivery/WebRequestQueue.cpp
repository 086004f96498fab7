/*
 * Sends web requests up to a fixed limit and keeps the rest in arrival order. QueueRequest either
 * begins a request or parks it, and each finished request frees its place and begins the oldest
 * parked one. All of this works on one shared state.
 */
#include "GameSetup/AssetDelivery/WebRequestQueue.h"

#include <algorithm>

#include "Platform/Engine/StaticState.h"
#include "Platform/Web/WebRequest.h"

namespace {

struct Queue {
    std::deque<std::shared_ptr<sdk::web::WebRequest>> s_QueuedOperations;
    std::vector<std::shared_ptr<sdk::web::WebRequest>> s_ActiveRequests;
};

Queue& State() { return engine::StaticState::Fresh<Queue>(); }

}  // namespace

void WebRequestQueue::QueueRequest(std::shared_ptr<sdk::web::WebRequest> request) {
    if (State().s_ActiveRequests.size() < s_MaxRequest) {
        Begin(std::move(request));
        return;
    }
    State().s_QueuedOperations.push_back(std::move(request));
}

// The request's own callback runs first; then it leaves the active list and the oldest waiting one starts.
void WebRequestQueue::Begin(std::shared_ptr<sdk::web::WebRequest> request) {
    // Listed before Send, so that the finish callback finds the request even if it ends at once.
    State().s_ActiveRequests.push_back(request);
    // A raw pointer avoids a cycle in which the request would own a callback that owns the
    // request.
    sdk::web::WebRequest* raw = request.get();
    auto callback = [raw] {
        auto& active = State().s_ActiveRequests;
        const auto found = std::find_if(active.begin(), active.end(), [raw](const auto& r) { return r.get() == raw; });
        if (found == active.end()) {
            return;
        }
        // Keeps the request alive after the erase, because its own callback is still running.
        const std::shared_ptr<sdk::web::WebRequest> finished = *found;
        active.erase(found);
        if (!State().s_QueuedOperations.empty()) {
            auto next = std::move(State().s_QueuedOperations.front());
            State().s_QueuedOperations.pop_front();
            Begin(std::move(next));
        }
    };
    raw->OnFinished(std::move(callback));
    raw->Send();
}

std::size_t WebRequestQueue::ActiveCount() { return State().s_ActiveRequests.size(); }

std::size_t WebRequestQueue::QueuedCount() { return State().s_QueuedOperations.size(); }
