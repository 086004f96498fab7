#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/UI/RaycastFilter.h"

namespace ui {

// Clips what is below it to its object's rectangle: drawing and touches alike. The stencil mask shows its
// own graphic or not; the rectangle mask needs no graphic.
class Mask : public engine::Behaviour, public RaycastFilter {
public:
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool value) { showMaskGraphic_ = value; }

    // Inside the rectangle (or anywhere while disabled).
    bool IsRaycastLocationValid(engine::Vector2 screenPoint) const override;

private:
    bool showMaskGraphic_ = true;
};

class RectMask2D final : public Mask {};

}  // namespace ui
