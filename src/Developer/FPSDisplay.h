#pragma once

#include <string>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"

namespace ui {
class Text;
}

// The frame-time overlay of a developer build: the smoothed frame time and its rate, white, along the top of the
// screen, in a line as high as 2 % of the screen's height.
class FPSDisplay : public engine::Script {
public:
    // The smoothed frame time in seconds: each frame it moves a tenth of the way to the frame's own.
    float deltaTime = 0.0F;

    // "16.7 ms (60 fps)" for `seconds` of 1/60; a frame time of 0 reads as 0 fps.
    static std::string Caption(float seconds);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<ui::Text> m_Label;
};
