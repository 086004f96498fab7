/*
 * Holds a control's state tints with their multiplier and fade time, as a plain value that can be
 * copied and compared.
 */
#pragma once

#include "Platform/Engine/Math.h"

namespace ui {

// The tint of a control per visual state.
struct ColorBlock {
    engine::Color normalColor = engine::Color::white();
    engine::Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    engine::Color pressedColor{0.78431374f, 0.78431374f, 0.78431374f, 1.0f};
    engine::Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    engine::Color disabledColor{0.78431374f, 0.78431374f, 0.78431374f, 0.5019608f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;

    static constexpr ColorBlock defaultColorBlock() { return {}; }
    // Compares every member exactly, floats included, so a tint that differs by a rounding error
    // makes two blocks unequal.
    friend constexpr bool operator==(const ColorBlock&, const ColorBlock&) = default;
};

}  // namespace ui
