#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Platform/Engine/Math.h"

namespace engine {
class GameObject;
}
namespace ui {
class Image;
class RectTransform;
class Text;
}  // namespace ui

// The settings that the rows of every screen's table give their rectangles, images and labels, so that a
// table reads as its layout and two screens lay out alike. A row calls them from its `make`:
// `Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) { Stretch(rect); ... })`.
namespace layout {

// The coins' gold, shared by the top bar's coin icon and the coins that fly to it.
inline constexpr engine::Color kCoinColour{0.96F, 0.76F, 0.20F, 1};

// Fills the parent.
void Stretch(ui::RectTransform& rect);
// Hangs from the parent's top centre, `y` below it (negative: down), at `size`.
void HangFromTop(ui::RectTransform& rect, engine::Vector2 size, float y);
// Centred on `anchor` (a fraction of the parent), moved by `position`, at `size`.
void Pin(ui::RectTransform& rect, engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 position = {});
// A flat colour that takes the taps at its place, so that nothing below it is reached.
void Block(ui::Image& image, engine::Color color);
// A flat colour that lets taps through to what is below.
void Paint(ui::Image& image, engine::Color color);
// A centred label of one colour that lets taps through.
void Write(ui::Text& text, std::string words, float fontSize, engine::Color color);
// The same showing a localisation term, again at each change of language.
void WriteTerm(ui::Text& text, std::string term, float fontSize, engine::Color color);

// The `make` of a dialog's white label showing a localisation term.
std::function<void(engine::GameObject&)> TermLabel(std::string_view term);
// The `make` of a dialog's plain 240 × 48 button.
std::function<void(engine::GameObject&)> ButtonParts();

}  // namespace layout
