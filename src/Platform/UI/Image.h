#pragma once

#include "Platform/Engine/Material.h"
#include "Platform/Engine/Object.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/RaycastFilter.h"
#include "Platform/UI/Sprite.h"

namespace ui {

// A graphic that shows a sprite: stretched over its rectangle (simple), nine-sliced by the sprite's border
// (sliced), repeated (tiled) or partly drawn by a fill amount (filled). An image is also a raycast filter of
// its own object: kinds of image with their own hit shape override `IsRaycastLocationValid`.
class Image : public Graphic, public RaycastFilter {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    const engine::Ref<Sprite>& sprite() const { return sprite_; }
    void SetSprite(engine::Ref<Sprite> sprite) { sprite_ = std::move(sprite); }
    // The material the image is drawn with; nothing means the UI's default material.
    const engine::Ref<engine::Material>& material() const { return material_; }
    void SetMaterial(engine::Ref<engine::Material> material) { material_ = std::move(material); }
    Type type() const { return type_; }
    void SetType(Type type) { type_ = type; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    float fillAmount() const { return fillAmount_; }
    // Clamped into [0, 1].
    void SetFillAmount(float amount);
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool value) { fillClockwise_ = value; }
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value) { preserveAspect_ = value; }
    float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void SetPixelsPerUnitMultiplier(float value) { pixelsPerUnitMultiplier_ = value; }
    bool hasBorder() const;

    // Sprite pixels per canvas unit: the sprite's pixels per unit over the canvas's reference pixels per
    // unit (1 with the defaults of both).
    float pixelsPerUnit() const;
    // The sprite's size in canvas units (zero without a sprite).
    engine::Vector2 NativeSize() const;
    // Sizes the rectangle to the sprite's native size, its anchors brought together.
    void SetNativeSize() override;

    bool IsRaycastLocationValid(engine::Vector2 screenPoint) const override;

private:
    engine::Ref<Sprite> sprite_;
    engine::Ref<engine::Material> material_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    int fillOrigin_ = 0;
    bool preserveAspect_ = false;
    float pixelsPerUnitMultiplier_ = 1.0f;
};

}  // namespace ui
