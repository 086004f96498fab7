#pragma once

#include <string>

#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"

class LevelSideButton;
class WordManager;
namespace engine {
class GameObject;
}
namespace ui {
class Image;
class RectTransform;
class Text;
}  // namespace ui

// The combo meter as the player sees it, beside the ring: a bar whose green stage and rainbow stage fill with
// the streak (their glows flash as a word lands), a badge with the multiplier or the coin and its spinning
// rainbow effect, and the undo-hint button. The meter (the word controller's `ComboMeter`) keeps the look as
// state that its tweens move; every frame this view takes it over, writing only what changed.
class ComboGauge : public engine::Script {
public:
    static constexpr engine::Color kGreen{0.30f, 0.78f, 0.36f, 1.0f};
    static constexpr engine::Color kRainbow{0.78f, 0.36f, 0.92f, 1.0f};
    static constexpr engine::Color kRainbowFx{1.0f, 0.85f, 0.30f, 1.0f};

    engine::Ref<WordManager> m_Words;
    // The whole gauge, which slides in and out.
    engine::Ref<ui::RectTransform> m_ComboMeter;
    engine::Ref<ui::RectTransform> m_FillGreen;
    engine::Ref<ui::RectTransform> m_FillGreenGlow;
    engine::Ref<ui::RectTransform> m_FillRainbow;
    engine::Ref<ui::RectTransform> m_FillRainbowGlow;
    engine::Ref<ui::RectTransform> m_TopBg;
    engine::Ref<ui::Image> m_TopFillGreen;
    engine::Ref<ui::Image> m_TopFillRainbow;
    engine::Ref<ui::Image> m_TopRainbowFX;
    engine::Ref<ui::Text> m_ComboMultiplier;
    engine::Ref<engine::GameObject> m_ComboCoin;
    // Carries the "undoHint" hint: a press buys it and restores the broken streak.
    engine::Ref<LevelSideButton> m_UndoHintButton;

protected:
    void LateUpdate() override;

private:
    void ShowUndoHint(bool shown);

    bool m_UndoHintStarted = false;
};
