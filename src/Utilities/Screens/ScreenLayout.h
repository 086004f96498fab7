#pragma once

#include <string>

#include "Platform/Engine/Math.h"

namespace ui {
class Image;
class RectTransform;
class Text;
}  // namespace ui

// The settings that the rows of every screen's table give their rectangles, images and labels, so that a
// table reads as its layout and two screens lay out alike. A row calls them from its `make`:
// `Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) { Stretch(rect); ... })`.
namespace layout {

// Fills the parent.
void Stretch(ui::RectTransform& rect);
// Hangs from the parent's top centre, `y` below it (negative: down), at `size`.
void HangFromTop(ui::RectTransform& rect, engine::Vector2 size, float y);
// A flat colour that lets taps through to what is below.
void Paint(ui::Image& image, engine::Color color);
// A centred label of one colour that lets taps through.
void Write(ui::Text& text, std::string words, float fontSize, engine::Color color);

}  // namespace layout
