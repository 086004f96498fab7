/*
 * Keeps a value inside a range and mirrors it in the anchors of two rectangles. Value changes pass
 * through `Set`, which clamps, stores, redraws and then notifies, so a listener already sees the
 * new value and anchors.
 */
#include "Platform/UI/Slider.h"

#include <algorithm>
#include <cmath>

#include "Platform/UI/RectTransform.h"

namespace ui {

void Slider::SetMinValue(float value) {
    minValue_ = value;
    Set(value_, true);
    // `Set` returns early when the value itself stays the same, but its share may not: 5 in 0..10
    // is 0.5, and in 0..20 it is 0.25.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    wholeNumbers_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetValue(float value) { Set(value, true); }

void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::Clamped(float value) const {
    // `std::clamp` needs ordered bounds, and the minimum may be the larger one; with 10 as minimum
    // and 0 as maximum, a value of 2 has the share 0.8.
    const float low = std::min(minValue_, maxValue_);
    const float high = std::max(minValue_, maxValue_);
    const float clamped = std::clamp(value, low, high);
    return wholeNumbers_ ? std::round(clamped) : clamped;
}

void Slider::Set(float value, bool notify) {
    const float next = Clamped(value);
    if (next == value_) {
        return;
    }
    value_ = next;
    UpdateVisuals();
    if (notify) {
        onValueChanged_.Invoke(value_);
    }
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero.
    return minValue_ == maxValue_ ? 0.0f : (value_ - minValue_) / (maxValue_ - minValue_);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(value, 0.0f, 1.0f));
}

void Slider::SetFillRect(engine::Ref<RectTransform> rect) {
    fillRect_ = std::move(rect);
    UpdateVisuals();
}

void Slider::SetHandleRect(engine::Ref<RectTransform> rect) {
    handleRect_ = std::move(rect);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float share = normalizedValue();
    if (RectTransform* fill = fillRect_.Get()) {
        // Only x is replaced, so the vertical anchors stay as laid out.
        fill->SetAnchorMin({0.0f, fill->anchorMin().y});
        fill->SetAnchorMax({share, fill->anchorMax().y});
    }
    if (RectTransform* handle = handleRect_.Get()) {
        handle->SetAnchorMin({share, handle->anchorMin().y});
        handle->SetAnchorMax({share, handle->anchorMax().y});
    }
}

}  // namespace ui
