#pragma once

#include <atomic>
#include <exception>
#include <memory>

namespace engine {

// A piece of work that finishes on some thread and is watched from the main thread: the engine stand-in's
// form of a standard-library task. Copies share one state. Any thread may complete or fail it once (later
// calls do nothing); routines that yield it resume in the first frame after it completed, successfully or
// not.
class Task {
public:
    Task() : state_(std::make_shared<State>()) {}

    static Task Completed() {
        Task task;
        task.Complete();
        return task;
    }

    bool IsCompleted() const { return state_->completed.load(std::memory_order_acquire); }
    bool IsFaulted() const { return IsCompleted() && state_->error != nullptr; }
    // The failure of a faulted task, else nullptr.
    std::exception_ptr Exception() const { return IsCompleted() ? state_->error : nullptr; }

    void Complete() { Finish(nullptr); }
    void Fail(std::exception_ptr error) { Finish(std::move(error)); }

    friend bool operator==(const Task& a, const Task& b) { return a.state_ == b.state_; }

private:
    struct State {
        std::atomic<bool> claimed{false};
        std::atomic<bool> completed{false};
        std::exception_ptr error;
    };

    void Finish(std::exception_ptr error) {
        if (state_->claimed.exchange(true, std::memory_order_acq_rel)) {
            return;
        }
        state_->error = std::move(error);
        state_->completed.store(true, std::memory_order_release);
    }

    std::shared_ptr<State> state_;
};

}  // namespace engine
