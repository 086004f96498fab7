/*
 * Reads time through replaceable function sources, each held in a function-local static and handed
 * out by reference, so assigning to one changes what later calls return. With its source unset,
 * Now() falls back to the device clock, IsKnown() to false and InstallDate() to 0.
 */
#include "Data/ServerClock.h"

#include <chrono>

std::int64_t ServerClock::Now() {
    const auto& source = Source();
    // The test must come first: calling an empty std::function throws.
    return source ? source() : DeviceClockMilliseconds();
}

std::int64_t ServerClock::DeviceClockMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

bool ServerClock::IsKnown() {
    const auto& source = KnownSource();
    return source && source();
}

std::int64_t ServerClock::InstallDate() {
    const auto& source = InstallDateSource();
    return source ? source() : 0;
}

std::function<bool()>& ServerClock::KnownSource() {
    static std::function<bool()> source;
    return source;
}

std::function<std::int64_t()>& ServerClock::InstallDateSource() {
    static std::function<std::int64_t()> source;
    return source;
}

// Not fresh state: the backend client sets it once at start-up and every test world keeps it.
std::function<std::int64_t()>& ServerClock::Source() {
    static std::function<std::int64_t()> source;
    return source;
}
