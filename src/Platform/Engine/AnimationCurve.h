#pragma once

#include <vector>

#include "Platform/Engine/Math.h"

namespace engine {

// How a curve reads outside its keys.
enum class WrapMode { Once, Loop, PingPong, Default, ClampForever };

// One key of a curve: its value at a time, and the slopes in and out of it.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

// A value over time through its keys, cubic (Hermite) between two keys with the slopes the keys give. Before the
// first key and after the last it holds, repeats or swings back as its wrap modes say; a curve of one key is
// flat, one without keys reads 0.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);
    // (0, 0) to (1, 1) with flat tangents: an ease in and out.
    static AnimationCurve EaseInOut01();

    float Evaluate(float time) const;
    const std::vector<Keyframe>& keys() const { return keys_; }
    WrapMode preWrapMode = WrapMode::ClampForever;
    WrapMode postWrapMode = WrapMode::ClampForever;

private:
    std::vector<Keyframe> keys_;
};

// A colour over 0..1 from colour keys and alpha keys, blended linearly between them and held beyond the ends.
class Gradient {
public:
    struct ColorKey {
        Color color;
        float time = 0;
    };
    struct AlphaKey {
        float alpha = 1;
        float time = 0;
    };

    // White, opaque, all the way.
    Gradient();
    void SetKeys(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys);
    Color Evaluate(float time) const;

private:
    std::vector<ColorKey> colorKeys_;
    std::vector<AlphaKey> alphaKeys_;
};

}  // namespace engine
