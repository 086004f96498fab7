#include "Platform/Engine/MainThread.h"

#include <mutex>
#include <utility>
#include <vector>

#include "Platform/Engine/StaticState.h"
#include "Platform/Engine/World.h"

namespace engine {
namespace {

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> posted;
    std::vector<std::function<void()>> running;  // kept between frames so that a quiet frame allocates nothing
};

// Never destroyed: a worker thread that finishes while the process exits (an HTTP call in flight at the
// quit) still posts its answer after the statics are gone, into a queue nobody reads any more.
Queue& TheQueue() {
    static Queue& queue = *new Queue;
    static const bool registered = StaticState::Register([] {
        Queue& q = TheQueue();
        std::lock_guard lock(q.mutex);
        q.posted.clear();
    });
    (void)registered;
    return queue;
}

}  // namespace

void MainThread::Post(std::function<void()> function) {
    Queue& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    queue.posted.push_back(std::move(function));
}

void MainThread::RunPending() {
    Queue& queue = TheQueue();
    {
        std::lock_guard lock(queue.mutex);
        if (queue.posted.empty()) {
            return;
        }
        std::swap(queue.posted, queue.running);
    }
    for (auto& function : queue.running) {
        detail::Guarded(function);
    }
    queue.running.clear();
}

bool MainThread::HasPending() {
    Queue& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    return !queue.posted.empty();
}

}  // namespace engine
