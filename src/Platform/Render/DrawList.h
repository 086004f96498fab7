#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Platform/Engine/Math.h"

namespace engine {
class GameObject;
}
namespace ui {
class Text;
}

namespace render {

// One thing to draw: a filled rectangle (an image, with its sprite's name) or a label, in screen pixels
// (origin at the lower left, as touches are measured), already clipped by the masks above it.
struct DrawItem {
    enum class Kind { Image, Text };
    Kind kind = Kind::Image;
    engine::Rect rect;
    // Where the item may draw: its masks' rectangles intersected (and a filled image's filled part); the whole
    // screen without a mask.
    engine::Rect clip;
    // The graphic's colour and tint times the canvas groups' alpha.
    engine::Color color;
    // The image's sprite name (empty without a sprite).
    std::string spriteName;
    const ui::Text* text = nullptr;
    // The graphic's object.
    const engine::GameObject* object = nullptr;
    // Screen pixels per canvas unit, for the label's font size.
    float scale = 1.0f;
};

// What the UI tree shows this frame, back to front: the canvases by sorting order (ties in the order they
// were enabled), each canvas's tree depth first in sibling order, a nested canvas that sorts on its own as
// a layer of its own. Inactive objects, disabled graphics, fully transparent ones, graphics clipped away
// entirely (an empty filled image too), a graphic without a mesh and a mask's graphic that it does not show
// draw nothing.
void CollectDrawList(std::vector<DrawItem>& items);

}  // namespace render
