#pragma once

// What the embedded backend's two files share: the clock, the refusals, the guard that answers a failure of
// the store, and the transaction of one call. Only LocalBackend.cpp and LocalBackendAccounts.cpp include it.

#include <chrono>
#include <cstdint>
#include <exception>
#include <string>
#include <utility>

#include "Platform/Backend/LocalBackend.h"

namespace sdk::playfab::local {

inline std::int64_t NowMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

inline std::int64_t NowSeconds() { return NowMilliseconds() / 1000; }

inline PlayFabError Refusal(std::int32_t code, std::int32_t http, std::string name, std::string message) {
    return PlayFabError(std::move(name), std::move(message), code, http);
}

inline PlayFabError InvalidTicket() { return Refusal(1100, 401, "InvalidSessionTicket", "The session ticket is not valid"); }

// Runs `call`, answering a failure of the store as `backend` says instead of throwing it.
template <class Result, class Call>
Result Guarded(const LocalBackend& backend, Call call) {
    try {
        return call();
    } catch (const std::exception& failure) {
        return Result(backend.AnswerOfFailure(failure));
    }
}

}  // namespace sdk::playfab::local

namespace sdk::playfab {

// Rolls back unless committed: a failure inside a call leaves the store as it was before the call. Inside
// RunTogether a call's transaction is a savepoint of the group's one.
class LocalBackend::Transaction {
public:
    explicit Transaction(LocalBackend& backend) : backend_(backend), nested_(backend.together_) {
        backend_.Exec(nested_ ? "SAVEPOINT call" : "BEGIN IMMEDIATE");
    }
    ~Transaction() {
        if (!committed_) {
            backend_.RollBack(nested_ ? "ROLLBACK TO call; RELEASE call" : "ROLLBACK");
        }
    }
    void Commit() {
        backend_.Exec(nested_ ? "RELEASE call" : "COMMIT");
        committed_ = true;
    }

private:
    LocalBackend& backend_;
    bool nested_;
    bool committed_ = false;
};

}  // namespace sdk::playfab
