#pragma once

#include "Platform/Engine/Object.h"
#include "Platform/UI/Selectable.h"
#include "Platform/UI/UIEvent.h"

namespace ui {

class RectTransform;

// A value between a minimum and a maximum (whole numbers only when asked), shown by a fill rectangle that
// spans the parent from the left up to the value and a handle placed at it.
class Slider : public Selectable {
public:
    float minValue() const { return minValue_; }
    void SetMinValue(float value);
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float value);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool value);

    float value() const { return value_; }
    // Clamped into the range (and rounded for whole numbers); raises `onValueChanged` when it changed.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float normalizedValue() const;
    void SetNormalizedValue(float value);
    UIEvent<float>& onValueChanged() { return onValueChanged_; }

    const engine::Ref<RectTransform>& fillRect() const { return fillRect_; }
    void SetFillRect(engine::Ref<RectTransform> rect);
    const engine::Ref<RectTransform>& handleRect() const { return handleRect_; }
    void SetHandleRect(engine::Ref<RectTransform> rect);

private:
    void Set(float value, bool notify);
    float Clamped(float value) const;
    void UpdateVisuals();

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    UIEvent<float> onValueChanged_;
    engine::Ref<RectTransform> fillRect_;
    engine::Ref<RectTransform> handleRect_;
};

}  // namespace ui
