#pragma once

namespace engine {

// The device's monotonic clock. Unlike the frame clock (Time), which moves by the host's steps, it runs on in
// real time whatever the frames do; code that measures real time against an outside clock (the server's)
// reads it. Tests hold it still through RealtimeClockTesting.
class RealtimeClock {
public:
    static double SecondsSinceStartup();
};

}  // namespace engine
