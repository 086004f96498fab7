#pragma once

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"

class ActiveTaskWidget;
namespace ui {
class Button;
class RectTransform;
}  // namespace ui

// The main menu's play button: every few seconds a shine sweeps across it, and the active-task panel's fast
// travel shines with it, so that the way on catches the eye.
class MainMenuPlayButton : public engine::Script {
public:
    static constexpr float ShineFromX = -585.0F;
    static constexpr float ShineToX = 525.0F;
    static constexpr float ShineSeconds = 1.0F;
    // The next shine comes a whole number of seconds from 2 to 4 after this one.
    static constexpr int FewestSecondsBetween = 2;
    static constexpr int MostSecondsBetween = 4;
    static constexpr float SecondaryDelay = 0.3F;
    static constexpr float SecondaryDuration = 1.2F;
    static constexpr const char* ShineAnimationID = "MainMenuPlayButton.Shine";

    engine::Ref<ui::Button> Button;
    engine::Ref<ui::RectTransform> ShineImage;
    engine::Ref<ActiveTaskWidget> SecondaryShineWidget;

    float NextShineTime() const { return m_NextShineTime; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Shine();

    float m_NextShineTime = 0.0F;
};
