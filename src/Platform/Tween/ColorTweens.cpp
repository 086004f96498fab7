/*
 * Builds colour and alpha tweens on the generic To, adapting a colour getter and setter pair to
 * the value being tweened.
 */
#include "Platform/Tween/ColorTweens.h"

#include <memory>

namespace tween {

TweenerPtr<engine::Color> ToColor(ColorGetter getter, ColorSetter setter, engine::Color end, float duration) {
    return To<engine::Color>(std::move(getter), std::move(setter), end, duration);
}

TweenerPtr<float> ToAlpha(ColorGetter getter, ColorSetter setter, float endAlpha, float duration) {
    // Both lambdas need the getter, so they share one copy, which lives as long as either does.
    auto read = std::make_shared<ColorGetter>(std::move(getter));
    return To<float>([read] { return (*read)().a; },
                     [read, setter = std::move(setter)](float alpha) {
                         engine::Color color = (*read)();
                         color.a = alpha;
                         setter(color);
                     },
                     endAlpha, duration);
}

}  // namespace tween
