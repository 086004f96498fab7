#pragma once

#include <array>
#include <string>

#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "UI/BasicDialog.h"
#include "Utilities/Screens/ScreenLayout.h"

// The rows a plain dialog of the hub is made of, for the dialogs whose own panels are not built: a dim
// backdrop that takes every tap meant for what lies below, a panel with the dialog's title and its close
// button. `Node` names the rows Root, Backdrop, Panel, Title, CloseButton, CloseLabel; the root carries the
// script `S` and a canvas group, inactive until shown.
namespace dialog_rows {

inline constexpr engine::Color kBackdrop{0.0f, 0.0f, 0.0f, 0.6f};
inline constexpr engine::Color kPanel{0.16f, 0.22f, 0.36f, 1.0f};
inline constexpr engine::Color kButton{0.20f, 0.42f, 0.70f, 1.0f};
inline constexpr engine::Vector2 kPanelSize{900.0f, 620.0f};
inline constexpr engine::Vector2 kButtonSize{360.0f, 120.0f};

// A question's panel of `size` in the middle of the screen, taking the taps on it.
inline auto Panel(engine::Vector2 size) {
    return assets::Add<ui::RectTransform, ui::Image>([size](ui::RectTransform& rect, ui::Image& image) {
        layout::Pin(rect, {0.5f, 0.5f}, size);
        layout::Block(image, kPanel);
    });
}

// The panel's header line and the body under it, for a panel `width` wide.
inline auto Header(float width) {
    return assets::Add<ui::RectTransform, ui::Text>([width](ui::RectTransform& rect, ui::Text& text) {
        layout::HangFromTop(rect, {width - 80.0f, 110.0f}, -30.0f);
        layout::Write(text, "", 54.0f, engine::Color::white());
    });
}

inline auto Body(float width) {
    return assets::Add<ui::RectTransform, ui::Text>([width](ui::RectTransform& rect, ui::Text& text) {
        layout::HangFromTop(rect, {width - 100.0f, 200.0f}, -150.0f);
        layout::Write(text, "", 40.0f, engine::Color::white());
    });
}

// An answer button `x` from the middle of a panel's foot, and the caption over it.
inline auto AnswerButton(float x, engine::Color color) {
    return assets::Add<ui::RectTransform, ui::Image, ui::Button>([x, color](ui::RectTransform& rect, ui::Image& image, ui::Button&) {
        layout::Pin(rect, {0.5f, 0.0f}, kButtonSize, {x, 100.0f});
        layout::Block(image, color);
    });
}

inline auto Caption(const char* term) {
    return assets::Add<ui::RectTransform, ui::Text>([term](ui::RectTransform& rect, ui::Text& text) {
        layout::Stretch(rect);
        layout::WriteTerm(text, term, 44.0f, engine::Color::white());
    });
}

// The rows without bindings: the script binds its own parts.
template <class Node, class S>
std::array<assets::TemplateNode, 6> Plain(const char* titleTerm) {
    using assets::Add;
    return {{
        {.id = Node::Root,
         .make = Add<ui::RectTransform, ui::CanvasGroup, S>([](ui::RectTransform& rect, ui::CanvasGroup&, S&) {
             layout::Stretch(rect);
         }),
         .active = false},
        {.id = Node::Backdrop,
         .name = "Backdrop",
         .parent = Node::Root,
         .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
             layout::Stretch(rect);
             layout::Block(image, kBackdrop);
         })},
        {.id = Node::Panel,
         .name = "Panel",
         .parent = Node::Root,
         .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
             layout::Pin(rect, {0.5f, 0.5f}, kPanelSize);
             layout::Block(image, kPanel);
         })},
        {.id = Node::Title,
         .name = "Title",
         .parent = Node::Panel,
         .make = Add<ui::RectTransform, ui::Text>([titleTerm](ui::RectTransform& rect, ui::Text& text) {
             layout::HangFromTop(rect, {kPanelSize.x - 80.0f, 140.0f}, -40.0f);
             layout::WriteTerm(text, titleTerm, 54.0f, engine::Color::white());
         })},
        {.id = Node::CloseButton,
         .name = "CloseButton",
         .parent = Node::Panel,
         .make = Add<ui::RectTransform, ui::Image, ui::Button>([](ui::RectTransform& rect, ui::Image& image, ui::Button&) {
             layout::Pin(rect, {0.5f, 0.0f}, kButtonSize, {0.0f, 110.0f});
             layout::Block(image, kButton);
         })},
        {.id = Node::CloseLabel,
         .name = "Label",
         .parent = Node::CloseButton,
         .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
             layout::Stretch(rect);
             layout::WriteTerm(text, "UI/button_close", 44.0f, engine::Color::white());
         })},
    }};
}

// A BasicDialog `D`: its fader, rectangle and close button bound.
template <class Node, class D>
std::array<assets::TemplateNode, 6> Rows(const char* titleTerm) {
    using assets::Bind;
    auto rows = Plain<Node, D>(titleTerm);
    rows[static_cast<std::size_t>(Node::Root)].binds = {Bind<&BasicDialog::Fader>(), Bind<&BasicDialog::rectTransform>()};
    rows[static_cast<std::size_t>(Node::CloseButton)].binds = {Bind<&BasicDialog::CloseButton>()};
    return rows;
}

}  // namespace dialog_rows
