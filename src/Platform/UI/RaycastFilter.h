#pragma once

#include "Platform/Engine/Math.h"

namespace ui {

// A component that decides whether a touch at a screen point may hit the graphics on its object and below
// it (a canvas group that lets touches through, a mask that clips them, an image with its own hit shape).
class RaycastFilter {
public:
    virtual ~RaycastFilter() = default;
    virtual bool IsRaycastLocationValid(engine::Vector2 screenPoint) const = 0;
};

}  // namespace ui
