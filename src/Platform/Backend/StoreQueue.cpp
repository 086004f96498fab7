/*
 * Callers put their work and a promise on a queue and block on the future; one worker thread takes
 * the waiting calls in order of arrival, runs them as a group through the backend and then fulfils
 * their promises. The mutex guards the queue and the stop flag but is not held while a group runs,
 * so new calls can queue up meanwhile.
 */
#include "Platform/Backend/StoreQueue.h"

#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "Platform/Backend/LocalBackend.h"

namespace sdk::playfab {

StoreQueue::StoreQueue(LocalBackend& backend, AnswerOfError answerOfError, std::size_t mostInAGroup)
    : backend_(backend), answerOfError_(std::move(answerOfError)), mostInAGroup_(mostInAGroup) {
    // Started in the body, when every member that Loop uses is already initialised.
    thread_ = std::thread([this] { Loop(); });
}

// Whatever still waits is run before the thread ends, so no caller waits for ever.
StoreQueue::~StoreQueue() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

http::Answer StoreQueue::Run(Work work) {
    std::future<http::Answer> answer;
    {
        std::lock_guard lock(mutex_);
        pending_.push_back({std::move(work), {}});
        // Taken before the lock is released: after that the worker may move this entry out of the
        // queue.
        answer = pending_.back().answer.get_future();
    }
    wake_.notify_one();
    return answer.get();
}

std::size_t StoreQueue::Waiting() {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

void StoreQueue::Loop() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
        // An empty queue here means the queue is stopping. With calls still pending the loop goes
        // on, even after stopping_ is set.
        if (pending_.empty()) {
            return;
        }
        std::deque<Pending> group;
        // With a limit of 64 and 100 calls waiting, 64 go now and 36 stay for the next round.
        while (!pending_.empty() && group.size() < mostInAGroup_) {
            group.push_back(std::move(pending_.front()));
            pending_.pop_front();
        }
        lock.unlock();
        RunGroup(group);
        lock.lock();
    }
}

void StoreQueue::RunGroup(std::deque<Pending>& group) {
    std::vector<http::Answer> answers(group.size());
    std::vector<std::function<void()>> calls;
    calls.reserve(group.size());
    for (std::size_t n = 0; n < group.size(); ++n) {
        calls.push_back([this, &group, &answers, n] {
            try {
                // A std::exception becomes this call's own answer and does not leave the lambda,
                // so RunTogether does not see it.
                answers[n] = group[n].work(backend_);
            } catch (const std::exception& failure) {
                answers[n] = answerOfError_(backend_.AnswerOfFailure(failure));
            }
        });
    }
    // The promises are still unset here, so a failure of the whole group can replace answers that
    // had already been worked out.
    if (const std::optional<PlayFabError> failed = backend_.RunTogether(calls)) {
        for (http::Answer& answer : answers) {
            answer = answerOfError_(*failed);
        }
    }
    // Counted before the promises are set, so a caller that has its answer finds its group in
    // Groups().
    ++groups_;
    for (std::size_t n = 0; n < group.size(); ++n) {
        group[n].answer.set_value(std::move(answers[n]));
    }
}

}  // namespace sdk::playfab
