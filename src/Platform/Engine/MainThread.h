#pragma once

#include <functional>

namespace engine {

// The main-thread queue. Any thread may post; the frame loop runs what was posted before the end of the
// current frame, at that point of the frame, in posting order. A function posted while the queue runs
// waits for the next frame, so a callback never runs inside the call that posted it.
class MainThread {
public:
    static void Post(std::function<void()> function);
    static void RunPending();
    static bool HasPending();
};

}  // namespace engine
