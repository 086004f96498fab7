#pragma once

#include <deque>
#include <optional>
#include <utility>

namespace sdk {

// How a stand-in's next calls end, as a test scripted them: one queue per kind of call, taken in order, and
// a call with nothing scripted succeeds. Every stand-in that can fail offers one through its Testing class,
// so that "fail the next call" reads the same for ads, the backend and the rest.
template <class Outcome>
class ScriptedOutcomes {
public:
    // The next `count` calls, after those already scripted, end with `outcome`.
    void FailNext(int count, Outcome outcome) {
        for (int i = 0; i < count; ++i) {
            queue_.emplace_back(outcome);
        }
    }
    // The next `count` calls, after those already scripted, succeed: so "the second call fails" is
    // SucceedNext(1), then FailNext(1, ...).
    void SucceedNext(int count) {
        for (int i = 0; i < count; ++i) {
            queue_.emplace_back(std::nullopt);
        }
    }
    // What one call ends with: its scripted failure, or nothing when it succeeds.
    std::optional<Outcome> Take() {
        if (queue_.empty()) {
            return std::nullopt;
        }
        std::optional<Outcome> next = std::move(queue_.front());
        queue_.pop_front();
        return next;
    }

private:
    std::deque<std::optional<Outcome>> queue_;
};

}  // namespace sdk
