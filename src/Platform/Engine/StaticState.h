#pragma once

#include <functional>

namespace engine {

// Process-wide state (singleton slots, registries, recorders, caches) registers how it returns to its
// starting value, so that the test host can give every test a fresh world. Resets run in reverse
// registration order, so state created later (and possibly depending on earlier state) goes first.
class StaticState {
public:
    using Reset = std::function<void()>;

    // Returns true so that it can initialise a static flag: `static const bool registered = Register(...)`.
    static bool Register(Reset reset);
    static void ResetAll();
};

}  // namespace engine
