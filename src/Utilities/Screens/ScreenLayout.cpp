/*
 * Sets rectangles, images and labels to the few layouts and looks that screen tables share. The
 * first functions change a component at once; the last two return functions that add the
 * components to an object and set them up when called.
 */
#include "Utilities/Screens/ScreenLayout.h"

#include <utility>

#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Utilities/TMP_Texts.h"

namespace layout {

void Stretch(ui::RectTransform& rect) {
    // With the anchors on opposite corners the size delta is the difference from the parent, so
    // zero makes both equal.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
}

void HangFromTop(ui::RectTransform& rect, engine::Vector2 size, float y) {
    rect.SetAnchorMin({0.5f, 1});
    rect.SetAnchorMax({0.5f, 1});
    // The pivot on the top edge makes `y` place that edge: -20 puts it 20 below the parent's top,
    // whatever the height.
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({0, y});
}

void Pin(ui::RectTransform& rect, engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 position) {
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
}

void Block(ui::Image& image, engine::Color color) {
    image.SetColor(color);
    image.SetRaycastTarget(true);
}

void Paint(ui::Image& image, engine::Color color) {
    image.SetColor(color);
    image.SetRaycastTarget(false);
}

void Write(ui::Text& text, std::string words, float fontSize, engine::Color color) {
    text.SetText(std::move(words));
    text.SetFontSize(fontSize);
    text.SetColor(color);
    text.SetHorizontalAlignment(ui::Text::HorizontalAlignment::Center);
    text.SetVerticalAlignment(ui::Text::VerticalAlignment::Middle);
    text.SetRaycastTarget(false);
}

void WriteTerm(ui::Text& text, std::string term, float fontSize, engine::Color color) {
    // The styling comes first, so its empty text cannot overwrite what the term callback writes.
    Write(text, {}, fontSize, color);
    TMP_Texts::SetTermCallback(text, std::move(term));
}

std::function<void(engine::GameObject&)> TermLabel(std::string_view term) {
    // The lambda keeps a view, so the characters behind `term` must outlive the returned function.
    return assets::Add<ui::RectTransform, ui::Text>([term](ui::RectTransform&, ui::Text& text) {
        WriteTerm(text, std::string(term), 40.0f, engine::Color::white());
    });
}

std::function<void(engine::GameObject&)> ButtonParts() {
    return assets::Add<ui::RectTransform, ui::Image, ui::Button>(
        [](ui::RectTransform& rect, ui::Image&, ui::Button&) { rect.SetSizeDelta({240.0f, 48.0f}); });
}

}  // namespace layout
