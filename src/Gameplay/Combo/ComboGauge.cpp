/*
 * Draws the combo meter on screen. The meter, owned by the word manager, holds the values; this
 * gauge copies them to the UI objects in LateUpdate, after the frame's Update calls. Most writes
 * happen only when a value differs from what is shown, so a resting meter causes little UI work.
 * An object that isn't set is skipped, and the others are still drawn.
 */
#include "Gameplay/Combo/ComboGauge.h"

#include <algorithm>

#include "Gameplay/Combo/ComboMeter.h"
#include "Gameplay/Level/LevelSideButton.h"
#include "Gameplay/Level/LevelWordPlay.h"
#include "Gameplay/Words/WordManager.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"

namespace {

void SetActive(engine::GameObject* object, bool active) {
    // Compares the object's own flag, not whether its parents are active, so a hidden parent
    // doesn't lead to a repeated call each frame.
    if (object != nullptr && object->activeSelf() != active) {
        object->SetActive(active);
    }
}

void SetColor(ui::Image* image, engine::Color color) {
    if (image != nullptr && !(image->color() == color)) {
        image->SetColor(color);
    }
}

// A stage fills the bar from its left end; its colour is the stage's times the meter's tint of it.
void ShowFill(ui::RectTransform* rect, const ComboFill& fill, engine::Color base) {
    if (rect == nullptr) {
        return;
    }
    // The right anchor is a share of the parent's width: 0.25 ends the bar at a quarter, and 1.2
    // is cut to 1 so it can't run past the end. The height stays full.
    const engine::Vector2 reach{std::clamp(fill.amount, 0.0f, 1.0f), 1.0f};
    if (!(rect->anchorMax() == reach)) {
        rect->SetAnchorMax(reach);
    }
    SetColor(rect->gameObject()->GetComponent<ui::Image>(), base * fill.color);
}

// A glow is dark at rest and flashes white: drawn as white light over its stage, as strong as it is bright.
void ShowGlow(ui::RectTransform* rect, const ComboFill& glow) {
    // Works on a copy, so the meter's own value is untouched and the glow keeps its reach.
    // Brightness is read from red alone and becomes the alpha: 0.5 gives 0.3, and full brightness
    // stops at 0.6.
    ComboFill light = glow;
    light.color = engine::Color(1.0f, 1.0f, 1.0f, std::clamp(glow.color.r, 0.0f, 1.0f) * 0.6f);
    ShowFill(rect, light, engine::Color::white());
}

}  // namespace

void ComboGauge::LateUpdate() {
    const WordManager* words = m_Words.Get();
    ui::RectTransform* gauge = m_ComboMeter.Get();
    if (words == nullptr || gauge == nullptr) {
        return;
    }
    const ComboMeter& meter = words->ComboMeter();
    // The gauge is switched before the early return, so a meter that turns inactive is hidden. The
    // rest, the undo hint's button included, then keeps its last state until the meter is active
    // again.
    SetActive(gauge->gameObject(), meter.Active);
    if (!meter.Active) {
        return;
    }
    if (gauge->anchoredPosition().x != meter.AnchoredX) {
        // Only x follows the meter; y is read back so the layout's height is kept.
        gauge->SetAnchoredPosition({meter.AnchoredX, gauge->anchoredPosition().y});
    }
    ShowFill(m_FillGreen.Get(), meter.FillGreen, kGreen);
    ShowGlow(m_FillGreenGlow.Get(), meter.FillGreenGlow);
    ShowFill(m_FillRainbow.Get(), meter.FillRainbow, kRainbow);
    ShowGlow(m_FillRainbowGlow.Get(), meter.FillRainbowGlow);
    if (ui::RectTransform* badge = m_TopBg.Get(); badge != nullptr && !(badge->localScale() == meter.BadgeScale)) {
        badge->SetLocalScale(meter.BadgeScale);
    }
    SetColor(m_TopFillGreen.Get(), kGreen * meter.TopFillGreen);
    SetColor(m_TopFillRainbow.Get(), kRainbow * meter.TopFillRainbow);
    if (ui::Image* fx = m_TopRainbowFX.Get()) {
        // The effect's colour is fixed and only its alpha comes from the meter.
        SetColor(fx, engine::Color(kRainbowFx.r, kRainbowFx.g, kRainbowFx.b, meter.RainbowFxAlpha));
        fx->transform()->SetLocalEulerAngles({0, 0, meter.RainbowFxAngle});
    }
    if (ui::Text* multiplier = m_ComboMultiplier.Get()) {
        SetActive(multiplier->gameObject(), meter.MultiplierShown);
        if (multiplier->text() != meter.MultiplierText) {
            multiplier->SetText(meter.MultiplierText);
        }
    }
    SetActive(m_ComboCoin.Get(), meter.CoinShown);
    ShowUndoHint(meter.UndoHintShown);
}

// The undo hint's button serves the level's hints from the first time it shows.
void ComboGauge::ShowUndoHint(bool shown) {
    LevelSideButton* button = m_UndoHintButton.Get();
    if (button == nullptr) {
        return;
    }
    // StartHint runs once, on the first showing, and before the button is made active. A source
    // that isn't set is passed on as null instead of being called.
    if (shown && !m_UndoHintStarted) {
        const LevelWordPlay& play = LevelWordPlay::Current();
        button->StartHint(play.HintLevelSource ? play.HintLevelSource() : nullptr,
                          play.WordHintsSource ? play.WordHintsSource() : nullptr);
        m_UndoHintStarted = true;
    }
    SetActive(button->gameObject(), shown);
}
