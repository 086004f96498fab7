#pragma once

#include <functional>
#include <string>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"
#include "Platform/Tween/Sequence.h"

namespace ui {
class Button;
class RectTransform;
}  // namespace ui

// A button at the side of the level screen (a hint button's slot, the shuffle button): it rests off screen at
// its edge and slides in and out along x. The hint slot carries the hint type the scene gives it.
class LevelSideButton : public engine::Script {
public:
    static constexpr float kOnScreenX = 0;

    std::string m_HintType;
    engine::Ref<ui::Button> m_Button;

    ui::RectTransform& Rect() const;
    float X() const;
    void SetX(float x);
    // Slides to x in `duration` seconds, then calls `arrived`.
    tween::TweenPtr SlideTo(float x, float duration, bool easeIn, std::function<void()> arrived = {});
    bool IsActive() const;
    void SetActive(bool active);
};
