#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

#include "Platform/Backend/HttpRequestReader.h"
#include "Platform/Backend/ProfileService.h"

namespace sdk::playfab {

class LocalBackend;

// The store's side of a server that answers many players at once: every call's store work runs on one thread
// of its own, and the calls that wait while one group commits form the next group, run one after another in
// one transaction and committed with one sync of the disk (LocalBackend::RunTogether). Each caller gets its
// answer only once its group is committed; when the commit fails, every call of the group is answered with the
// failure and none of them is applied.
class StoreQueue {
public:
    using Work = std::function<http::Answer(LocalBackend&)>;
    using AnswerOfError = std::function<http::Answer(const PlayFabError&)>;

    StoreQueue(LocalBackend& backend, AnswerOfError answerOfError, std::size_t mostInAGroup = 64);
    ~StoreQueue();
    StoreQueue(const StoreQueue&) = delete;
    StoreQueue& operator=(const StoreQueue&) = delete;

    // Runs the work with the store and waits for its group's commit.
    http::Answer Run(Work work);

    // How many calls wait for the next group, and how many groups have been committed (or refused).
    std::size_t Waiting();
    std::size_t Groups() const { return groups_; }

private:
    struct Pending {
        Work work;
        std::promise<http::Answer> answer;
    };

    void Loop();
    void RunGroup(std::deque<Pending>& group);

    LocalBackend& backend_;
    AnswerOfError answerOfError_;
    std::size_t mostInAGroup_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Pending> pending_;
    bool stopping_ = false;
    std::atomic<std::size_t> groups_ = 0;
    std::thread thread_;
};

}  // namespace sdk::playfab
