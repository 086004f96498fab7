/*
 * Builds the node table of the quit question: a stretched root holding a backdrop and a panel, and
 * the panel holding two text lines and two answer buttons, each with its caption. Backdrop, panel,
 * buttons and captions come from the shared dialog rows; only the two text lines are laid out
 * here. The table carries no bindings and no click handlers, so whoever opens the screen has to
 * find the buttons "yes" and "no" and attach their actions.
 */
#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "UI/ConfirmExitTabNodes.h"
#include "UI/DialogRows.h"
#include "Utilities/Screens/ScreenLayout.h"

namespace {

using N = ConfirmExitTabNode;
using assets::Add;

// A size, unlike `dialog_rows::kPanel`, which is the panel's colour.
constexpr engine::Vector2 kPanel{900, 520};
constexpr engine::Color kStayButton{0.45F, 0.45F, 0.50F, 1};

auto Line(float width, float height, float top, const char* term, float size) {
    // Captured by value, since the maker runs after this call has returned; `term` stays a bare
    // pointer and so has to be a string literal.
    return Add<ui::RectTransform, ui::Text>([=](ui::RectTransform& rect, ui::Text& text) {
        layout::HangFromTop(rect, {width, height}, top);
        layout::WriteTerm(text, term, size, engine::Color::white());
    });
}

}  // namespace

const assets::TemplateTable& ConfirmExitTabTemplate() {
    // Static, because the returned table is a reference that outlives the call; both are built
    // once, on the first call. The answers sit at -210 and 210: 420 apart and 360 wide, which
    // leaves 60 between them.
    static const assets::TemplateNode nodes[] = {
        {.id = N::Root, .make = Add<ui::RectTransform>([](ui::RectTransform& rect) { layout::Stretch(rect); })},
        {.id = N::Backdrop,
         .name = "Backdrop",
         .parent = N::Root,
         .make = dialog_rows::Backdrop()},
        {.id = N::Panel, .name = "Panel", .parent = N::Root, .make = dialog_rows::Panel(kPanel)},
        {.id = N::Header, .name = "Header", .parent = N::Panel, .make = Line(kPanel.x - 80, 110, -30, "UI/quit_game_header", 54)},
        {.id = N::Text, .name = "Text", .parent = N::Panel, .make = Line(kPanel.x - 100, 160, -150, "UI/quit_game_text", 40)},
        {.id = N::Yes, .name = "yes", .parent = N::Panel, .make = dialog_rows::AnswerButton(-210, dialog_rows::kButton)},
        {.id = N::YesLabel, .name = "Label", .parent = N::Yes, .make = dialog_rows::Caption("UI/button_yes")},
        {.id = N::No, .name = "no", .parent = N::Panel, .make = dialog_rows::AnswerButton(210, kStayButton)},
        {.id = N::NoLabel, .name = "Label", .parent = N::No, .make = dialog_rows::Caption("UI/button_no")},
    };
    static const assets::TemplateTable table{.address = kConfirmExitTab.address, .nodes = nodes};
    return table;
}
