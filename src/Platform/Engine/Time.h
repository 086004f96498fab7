#pragma once

namespace engine {

// The frame clock. The host advances it by each frame's step; scaled time moves at `timeScale`.
// Values read inside a frame describe that frame.
class Time {
public:
    static float time();
    static float unscaledTime();
    static float deltaTime();
    static float unscaledDeltaTime();
    // Time since start-up that ignores the time scale (advanced by the host's steps, so tests stay exact).
    static float realtimeSinceStartup();
    static int frameCount();
    static float timeScale();
    // Negative scales are refused (kept at the previous value).
    static void SetTimeScale(float scale);
};

}  // namespace engine
