#pragma once

#include "Platform/UI/Graphic.h"

// An invisible click blocker: it catches touches over its rectangle as any graphic does and costs nothing to
// draw.
class NonDrawingGraphicRaycastCatcher : public ui::Graphic {
public:
    bool HasMesh() const override { return false; }
};
