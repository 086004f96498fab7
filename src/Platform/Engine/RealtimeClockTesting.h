#pragma once

namespace engine {

// What tests set of the device's real-time clock.
class RealtimeClockTesting {
public:
    // The clock reads `seconds` until it is set again or the static state is reset, when it runs again.
    static void Set(double seconds);
};

}  // namespace engine
