#pragma once

#include <array>
#include <functional>

#include "Platform/Engine/EnumNames.h"

namespace tween {

// The easing curves a tween can follow. `Unset` means "the library's default ease"; `Custom` marks a tween
// whose ease is a function of its own.
enum class Ease {
    Unset,
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Custom,
};

constexpr auto EnumTable(Ease) {
    return std::to_array<engine::EnumEntry<Ease>>({
        {Ease::Unset, "Unset"},
        {Ease::Linear, "Linear"},
        {Ease::InSine, "InSine"},
        {Ease::OutSine, "OutSine"},
        {Ease::InOutSine, "InOutSine"},
        {Ease::InQuad, "InQuad"},
        {Ease::OutQuad, "OutQuad"},
        {Ease::InOutQuad, "InOutQuad"},
        {Ease::InCubic, "InCubic"},
        {Ease::OutCubic, "OutCubic"},
        {Ease::InOutCubic, "InOutCubic"},
        {Ease::InQuart, "InQuart"},
        {Ease::OutQuart, "OutQuart"},
        {Ease::InOutQuart, "InOutQuart"},
        {Ease::InQuint, "InQuint"},
        {Ease::OutQuint, "OutQuint"},
        {Ease::InOutQuint, "InOutQuint"},
        {Ease::InExpo, "InExpo"},
        {Ease::OutExpo, "OutExpo"},
        {Ease::InOutExpo, "InOutExpo"},
        {Ease::InCirc, "InCirc"},
        {Ease::OutCirc, "OutCirc"},
        {Ease::InOutCirc, "InOutCirc"},
        {Ease::InElastic, "InElastic"},
        {Ease::OutElastic, "OutElastic"},
        {Ease::InOutElastic, "InOutElastic"},
        {Ease::InBack, "InBack"},
        {Ease::OutBack, "OutBack"},
        {Ease::InOutBack, "InOutBack"},
        {Ease::InBounce, "InBounce"},
        {Ease::OutBounce, "OutBounce"},
        {Ease::InOutBounce, "InOutBounce"},
        {Ease::Custom, "Custom"},
    });
}

// (elapsed time, duration, overshoot or amplitude, period) -> eased ratio, 0 at the start and 1 at the end.
using EaseFunction = std::function<float(float time, float duration, float overshootOrAmplitude, float period)>;

// The eased ratio of `ease` after `time` of `duration` seconds. Overshoot applies to the back curves,
// amplitude and period to the elastic ones; a period of 0 takes 0.3 of the duration. `Unset` and `Custom`
// read as linear here: callers resolve them first.
float Evaluate(Ease ease, float time, float duration, float overshootOrAmplitude, float period);

// The eased value of `ease` at normalized time t.
float EasedValue(Ease ease, float t, float overshootOrAmplitude = 0.0F, float period = 0.0F);

// The ease of a kind as a function, for code that evaluates curves itself.
EaseFunction EaseFunctionOf(Ease ease);

}  // namespace tween
