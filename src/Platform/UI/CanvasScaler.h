#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Math.h"

namespace ui {

// Decides the scale factor of the canvas on its object. With a constant pixel size the factor is fixed;
// when scaling with the screen size it follows the ratio of the screen to the reference resolution, the
// width's and the height's ratio blended on a logarithmic scale by `matchWidthOrHeight` (0 = width only,
// 1 = height only).
class CanvasScaler final : public engine::Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode() const { return uiScaleMode_; }
    void SetUiScaleMode(ScaleMode mode) { uiScaleMode_ = mode; }
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor) { scaleFactor_ = factor; }
    engine::Vector2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(engine::Vector2 resolution) { referenceResolution_ = resolution; }
    ScreenMatchMode screenMatchMode() const { return screenMatchMode_; }
    void SetScreenMatchMode(ScreenMatchMode mode) { screenMatchMode_ = mode; }
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetMatchWidthOrHeight(float match) { matchWidthOrHeight_ = match; }

    // The factor for a screen of that size.
    float ScaleFactorFor(engine::Vector2 screenSize) const;

private:
    ScaleMode uiScaleMode_ = ScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1.0f;
    engine::Vector2 referenceResolution_{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight_ = 0.0f;
};

}  // namespace ui
