#pragma once

#include <functional>

#include "Platform/Engine/Math.h"
#include "Platform/Tween/Tweener.h"

namespace tween {

using ColorGetter = std::function<engine::Color()>;
using ColorSetter = std::function<void(engine::Color)>;

// A colour from what the getter reads at the first step to `end`, all four channels.
TweenerPtr<engine::Color> ToColor(ColorGetter getter, ColorSetter setter, engine::Color end, float duration);

// Only the alpha moves; red, green and blue are read anew at every step, so other code may change them.
TweenerPtr<float> ToAlpha(ColorGetter getter, ColorSetter setter, float endAlpha, float duration);

}  // namespace tween
