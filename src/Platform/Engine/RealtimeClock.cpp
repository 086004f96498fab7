/*
 * Reports steady-clock seconds, unless a held value is set, which is then returned unchanged.
 */
#include "Platform/Engine/RealtimeClock.h"

#include <chrono>
#include <optional>

#include "Platform/Engine/RealtimeClockTesting.h"
#include "Platform/Engine/StaticState.h"

namespace engine {
namespace {

struct ClockState {
    std::optional<double> held;
};

ClockState& State() { return StaticState::Fresh<ClockState>(); }

}  // namespace

double RealtimeClock::SecondsSinceStartup() {
    if (const std::optional<double>& held = State().held) {
        return *held;
    }
    // Zero is the first call that finds no held value. It is not part of the state above, so a
    // reset does not move it.
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void RealtimeClockTesting::Set(double seconds) { State().held = seconds; }

}  // namespace engine
