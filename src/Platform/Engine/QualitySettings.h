#pragma once

namespace engine {

// The engine's quality levels (0 the richest) and the render pipeline's switches the game sets; the shaders
// and effects that read them are the engine's.
class QualitySettings {
public:
    static constexpr int kLevelCount = 3;

    static int GetQualityLevel();
    // Clamped into the levels there are. `applyExpensiveChanges` is how the engine would switch at once the
    // settings that cost a reload; here every change applies at once.
    static void SetQualityLevel(int level, bool applyExpensiveChanges = true);

    // The render pipeline batches the draw calls of materials that share a shader.
    static bool pipelineBatching();
    static void SetPipelineBatching(bool batching);
};

}  // namespace engine
