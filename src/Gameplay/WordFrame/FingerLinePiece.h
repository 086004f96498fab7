#pragma once

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"

namespace engine {
class Transform;
}
namespace ui {
class Image;
}

// One segment of the finger trail: the line drawn from an orb, the overlay that darkens it once it is
// finished, and the point at its far end where the cancel label sits.
class FingerLinePiece : public engine::Script {
public:
    engine::Ref<ui::Image> LineImage;
    engine::Ref<ui::Image> LineOverlay;
    engine::Ref<engine::Transform> LabelTarget;

    // A new segment like this one under `parent`: its line, overlay and label point copied in place.
    FingerLinePiece* Copy(engine::Transform& parent) const;
};
