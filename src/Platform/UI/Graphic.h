#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Math.h"

namespace ui {

class Canvas;
class RectTransform;

// A drawn UI element: a colour over its rectangle. Only graphics catch touches: a graphic with its
// raycast-target flag set, enabled, on an active object, is hit where its rectangle contains the point
// and every raycast filter on it and above it (up to the nearest canvas that sorts on its own) lets the
// touch through.
class Graphic : public engine::Behaviour {
public:
    engine::Color color() const { return color_; }
    virtual void SetColor(const engine::Color& color) { color_ = color; }
    // The tint a control's state transition lays over the colour (white: none).
    engine::Color tint() const { return tint_; }
    void SetTint(const engine::Color& tint) { tint_ = tint; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    // The object's UI rectangle (nullptr while it has a plain transform).
    RectTransform* rectTransform() const;
    // The nearest canvas at or above this object.
    Canvas* canvas() const;

    // Whether a touch at `screenPoint` hits this graphic, judged by its rectangle and the filters.
    bool Raycast(engine::Vector2 screenPoint) const;
    // The filters' half of Raycast: whether every raycast filter on this object and above it lets a touch
    // at `screenPoint` through.
    bool RaycastFiltersLetThrough(engine::Vector2 screenPoint) const;

    // Whether the graphic draws anything; one that does not still catches touches over its rectangle.
    virtual bool HasMesh() const { return true; }
    // The graphic's own size when nothing stretches it (a sprite's or a text's natural size).
    virtual void SetNativeSize() {}

private:
    engine::Color color_ = engine::Color::white();
    engine::Color tint_ = engine::Color::white();
    bool raycastTarget_ = true;
};

}  // namespace ui
