#pragma once

#include <cstdint>
#include <string>

namespace sdk::playfab {

// How the embedded backend answers one call instead of running it normally, as a test scripts it.
struct BackendFault {
    enum class Kind {
        // The backend answers an error with `errorCode` and `httpCode`; nothing is applied.
        Error,
        // The function answers {"Result": text} without applying anything (any name, also one the game
        // does not know).
        ResultName,
        // The function ran and was applied, but its result is too large to be answered.
        ResultTooLarge,
        // The call runs out of time before it is applied (error 1470, HTTP 408).
        Timeout,
        // The session ticket has expired: this call answers "EntityTokenExpired", and every later one with the
        // same ticket is refused (error 1100, HTTP 401) until the device signs in again.
        ExpiredSignIn,
        // The call is applied and answered `seconds` of real time later.
        Slow,
        // The backend applies the call, then dies before it answers (error 1123, HTTP 503).
        CrashAfterApplying,
    };

    Kind kind = Kind::Error;
    std::int32_t errorCode = 0;
    std::int32_t httpCode = 0;
    std::string text;
    float seconds = 0.0f;

    static BackendFault WithError(std::int32_t errorCode, std::int32_t httpCode, std::string name = {}) {
        return {Kind::Error, errorCode, httpCode, std::move(name)};
    }
    static BackendFault WithResult(std::string name) { return {Kind::ResultName, 0, 200, std::move(name)}; }
    static BackendFault Of(Kind kind, float seconds = 0.0f) { return {kind, 0, 0, {}, seconds}; }
};

}  // namespace sdk::playfab
