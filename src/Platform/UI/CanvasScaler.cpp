/*
 * Turns a screen size into a canvas scale factor, either fixed or from the ratios of the screen to
 * the reference resolution.
 */
#include "Platform/UI/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace ui {

float CanvasScaler::ScaleFactorFor(engine::Vector2 screenSize) const {
    if (uiScaleMode_ == ScaleMode::ConstantPixelSize) {
        return scaleFactor_;
    }
    // Keeps zero out of the divisions and the logarithms below.
    if (referenceResolution_.x <= 0.0f || referenceResolution_.y <= 0.0f || screenSize.x <= 0.0f ||
        screenSize.y <= 0.0f) {
        return 1.0f;
    }
    const float widthRatio = screenSize.x / referenceResolution_.x;
    const float heightRatio = screenSize.y / referenceResolution_.y;
    switch (screenMatchMode_) {
        case ScreenMatchMode::Expand:
            return std::min(widthRatio, heightRatio);
        case ScreenMatchMode::Shrink:
            return std::max(widthRatio, heightRatio);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // For a reference of 800x600 and a screen of 1600x300 the ratios are 2 and 0.5; halfway, their
    // logarithms 1 and -1 average 0, giving factor 1.
    const float match = std::clamp(matchWidthOrHeight_, 0.0f, 1.0f);
    const float logWidth = std::log2(widthRatio);
    const float logHeight = std::log2(heightRatio);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

}  // namespace ui
