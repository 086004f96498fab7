#pragma once

#include <cstdint>
#include <functional>

// The backend's clock as the model reads it, and when the account was made on it. Only the backend client knows the offset between the
// server's time and the device's, so it sets Source() once at start-up; unset (a program without the
// services), the device clock stands in, as it does before the first sign-in.
class ServerClock {
public:
    // Epoch milliseconds.
    static std::int64_t Now();
    static std::int64_t DeviceClockMilliseconds();
    static std::function<std::int64_t()>& Source();
    // Whether the backend client that keeps the server's time exists, so that Now() is the server's time and
    // not the device's. Unset, it does not.
    static bool IsKnown();
    static std::function<bool()>& KnownSource();
    // Epoch milliseconds of the account's creation, as the sign-in told it; 0 while unknown.
    static std::int64_t InstallDate();
    static std::function<std::int64_t()>& InstallDateSource();
};
