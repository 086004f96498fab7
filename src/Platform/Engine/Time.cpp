/*
 * Reads the frame clock held by the world, so the values change only when that clock does. The
 * time scale is the one value set from here.
 */
#include "Platform/Engine/Time.h"

#include "Platform/Engine/World.h"

namespace engine {
namespace {
const detail::Clock& TheClock() { return detail::TheWorld().clock; }
}  // namespace

float Time::time() { return static_cast<float>(TheClock().time); }
float Time::unscaledTime() { return static_cast<float>(TheClock().unscaledTime); }
float Time::deltaTime() { return TheClock().deltaTime; }
float Time::unscaledDeltaTime() { return TheClock().unscaledDeltaTime; }
float Time::realtimeSinceStartup() { return static_cast<float>(TheClock().realtime); }
int Time::frameCount() { return TheClock().frameCount; }
float Time::timeScale() { return TheClock().timeScale; }

void Time::SetTimeScale(float scale) {
    // Zero is accepted; NaN fails the comparison and is refused like a negative scale.
    if (scale >= 0.0f) {
        detail::TheWorld().clock.timeScale = scale;
    }
}

}  // namespace engine
