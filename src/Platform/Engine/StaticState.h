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

    // The program's one T of its kind, made on first use and put back to a fresh T whenever the static
    // state is reset. Tag tells apart two values of one type (a file's own state struct is its own tag; a
    // function's local `struct Tag;` is the function's own).
    template <class T, class Tag = T>
    static T& Fresh() {
        static T value{};
        static const bool registered = Register([] { value = T{}; });
        (void)registered;
        return value;
    }
};

}  // namespace engine
