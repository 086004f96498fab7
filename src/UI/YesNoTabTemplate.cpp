/*
 * Describes the question dialog as rows of nodes, each naming its parent, the components to add
 * and the YesNoTab field it fills. The root and the toggle start inactive: Show activates the
 * root, and the toggle when it has a callback. No row binds m_Inputfield, so yes in this layout
 * needs no typed text.
 */
#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "UI/DialogRows.h"
#include "UI/YesNoTab.h"
#include "UI/YesNoTabNodes.h"
#include "Utilities/Screens/ScreenLayout.h"

namespace {

using N = YesNoTabNode;
using assets::Add;
using assets::Bind;

// The header, the body and the toggle row take their width from this panel, so changing x resizes
// them too.
constexpr engine::Vector2 kPanel{900, 560};
constexpr engine::Color kNoButton{0.45F, 0.45F, 0.50F, 1};
constexpr engine::Color kBox{0.90F, 0.90F, 0.92F, 1};
constexpr engine::Color kTick{0.22F, 0.68F, 0.34F, 1};

// The box and the tick share one position and are both made with size 60, so the tick appears
// exactly where the box was.
auto ToggleMark(engine::Color color, float size) {
    return Add<ui::RectTransform, ui::Image>([color, size](ui::RectTransform& rect, ui::Image& image) {
        layout::Pin(rect, {0.0F, 0.5F}, {size, size}, {40, 0});
        layout::Paint(image, color);
    });
}

}  // namespace

const assets::TemplateTable& YesNoTabTemplate() {
    // The answer buttons sit at -210 and 210, evenly about the middle; MakeMessageTab moves yes to
    // 0 when it stands alone. The toggle's marks must keep the names "On" and "Off", by which the
    // toggle button's children are known, and "On" starts inactive, so the toggle begins unticked.
    static const assets::TemplateNode nodes[] = {
        {.id = N::Root,
         .make = Add<ui::RectTransform, YesNoTab>([](ui::RectTransform& rect, YesNoTab&) { layout::Stretch(rect); }),
         .active = false},
        {.id = N::Backdrop,
         .name = "Backdrop",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
             layout::Stretch(rect);
             layout::Block(image, dialog_rows::kBackdrop);
         })},
        {.id = N::Background,
         .name = "Background",
         .parent = N::Root,
         .make = dialog_rows::Panel(kPanel),
         .binds = {Bind<&YesNoTab::m_Background>()}},
        {.id = N::Header,
         .name = "Header",
         .parent = N::Background,
         .make = dialog_rows::Header(kPanel.x),
         .binds = {Bind<&YesNoTab::m_Header>()}},
        {.id = N::Text,
         .name = "Text",
         .parent = N::Background,
         .make = dialog_rows::Body(kPanel.x),
         .binds = {Bind<&YesNoTab::m_Text>()}},
        {.id = N::Yes, .name = "Yes", .parent = N::Background, .make = dialog_rows::AnswerButton(-210, dialog_rows::kButton),
         .binds = {Bind<&YesNoTab::m_Yes>()}},
        {.id = N::YesLabel, .name = "Label", .parent = N::Yes, .make = dialog_rows::Caption("UI/button_yes"),
         .binds = {Bind<&YesNoTab::m_YesLabel>()}},
        {.id = N::No, .name = "No", .parent = N::Background, .make = dialog_rows::AnswerButton(210, kNoButton),
         .binds = {Bind<&YesNoTab::m_No>()}},
        {.id = N::NoLabel, .name = "Label", .parent = N::No, .make = dialog_rows::Caption("UI/button_no"),
         .binds = {Bind<&YesNoTab::m_NoLabel>()}},
        {.id = N::DontShowAgain,
         .name = "DontShowAgain",
         .parent = N::Background,
         .make = Add<ui::RectTransform, ui::Image, ui::Button>([](ui::RectTransform& rect, ui::Image& image, ui::Button&) {
             // The row is 900 - 120 = 780 wide, which leaves 60 on either side of the panel.
             layout::Pin(rect, {0.5F, 0.0F}, {kPanel.x - 120, 90}, {0, 230});
             layout::Block(image, dialog_rows::kPanel);
         }),
         .active = false,
         .binds = {Bind<&YesNoTab::m_DontShowAgain>()}},
        {.id = N::DontShowOff, .name = "Off", .parent = N::DontShowAgain, .make = ToggleMark(kBox, 60)},
        {.id = N::DontShowOn, .name = "On", .parent = N::DontShowAgain, .make = ToggleMark(kTick, 60), .active = false},
        {.id = N::DontShowLabel,
         .name = "Label",
         .parent = N::DontShowAgain,
         .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
             // The label fills the whole toggle row, marks included.
             layout::Stretch(rect);
             layout::WriteTerm(text, "UI/dont_show_again", 36, engine::Color::white());
         })},
    };
    // Static like the rows, as callers receive a reference; the address comes from kYesNoTab, so
    // the table and its description cannot differ.
    static const assets::TemplateTable table{.address = kYesNoTab.address, .nodes = nodes};
    return table;
}
