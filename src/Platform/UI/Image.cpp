/*
 * Works out an image's natural size from its sprite and canvas, and keeps the fill amount in
 * range.
 */
#include "Platform/UI/Image.h"

#include <algorithm>

#include "Platform/UI/Canvas.h"
#include "Platform/UI/RectTransform.h"

namespace ui {

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

bool Image::hasBorder() const {
    return sprite_ && sprite_->border().sqrMagnitude() > 0.0f;
}

float Image::pixelsPerUnit() const {
    const float spritePixels = sprite_ ? sprite_->pixelsPerUnit() : 100.0f;
    const Canvas* owner = canvas();
    const float reference = owner != nullptr ? owner->referencePixelsPerUnit() : 100.0f;
    // A sprite at 200 pixels per unit on a canvas with reference 100 gives 2, so 64 sprite pixels
    // span 32 canvas units.
    return spritePixels / reference * pixelsPerUnitMultiplier_;
}

engine::Vector2 Image::NativeSize() const {
    return sprite_ ? sprite_->rect().size() / pixelsPerUnit() : engine::Vector2::zero();
}

void Image::SetNativeSize() {
    RectTransform* rect = rectTransform();
    if (!sprite_ || rect == nullptr) {
        return;
    }
    // With the anchors together, the size delta is the whole size rather than an addition to a
    // stretched span.
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta(NativeSize());
}

bool Image::IsRaycastLocationValid(engine::Vector2 screenPoint) const {
    (void)screenPoint;
    return true;
}

}  // namespace ui
