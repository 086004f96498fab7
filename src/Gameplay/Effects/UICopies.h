#pragma once

#include <string>

namespace engine {
class Transform;
}
namespace ui {
class Image;
class RectTransform;
class Text;
}  // namespace ui

// Copies of a label or an image that look like their source, for the pieces of an effect that fly off on
// their own while the source stays: same rectangle, scale, rotation and look, under a parent of the caller's.
class UICopies {
public:
    // Font, size, colour, alignment and wrapping of the source; its text too.
    static ui::Text* Label(const ui::Text& source, engine::Transform& parent, std::string name);
    // Sprite, material, colour and fill of the source.
    static ui::Image* Image(const ui::Image& source, engine::Transform& parent, std::string name);
    // The source's anchors, pivot, size, anchored position, scale and rotation.
    static void CopyRect(const ui::RectTransform& source, ui::RectTransform& copy);
};
