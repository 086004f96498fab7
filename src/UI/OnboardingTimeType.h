#pragma once

#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Routine.h"
#include "Platform/Engine/Script.h"

namespace ui {
class RectTransform;
class Text;
}  // namespace ui

// A countdown picture in a tutorial: a bar that empties and the seconds left, starting over when it runs out.
class OnboardingTimeType : public engine::Script {
public:
    engine::Ref<ui::RectTransform> filler;
    engine::Ref<ui::Text> label;
    int countdown = 30;
    // Becomes the length of one countdown in seconds when the picture is made (countdown + 1 by default).
    int countDownMod = 1;
    bool isCounting = false;
    engine::Vector2 fillerBaseSize;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { isCounting = false; }

private:
    engine::Routine CountDown();
};
