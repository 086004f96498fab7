/*
 * Describes the message dialog and the separate button that `Dialog::AddButton` makes more of. The
 * dialog's table binds its nodes to the fields of the `Dialog` on the root, which is how that
 * script finds its texts, background, row and first button. Both tables place and caption their
 * buttons through the same two helpers, so a first button and an added one look alike.
 */
#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "UI/Dialog.h"
#include "UI/DialogNodes.h"
#include "UI/DialogRows.h"
#include "Utilities/Screens/ScreenLayout.h"

namespace {

using assets::Add;
using assets::Bind;

// The width is lasting, but the height is only a start: `Dialog::SetTextAndHeader` resizes the
// background to fit the body.
constexpr engine::Vector2 kPanel{900, 600};

// A button of the dialog's row: standing on the row's left edge, the dialog spreads it along the row.
void PlaceButton(ui::RectTransform& rect, ui::Image& image) {
    // Anchored to the left edge because `Dialog::AddButton` writes positions counted from there.
    // The start at 900 / 2 = 450 is also what its formula gives for a single button, so a lone
    // first button is centred without any spreading.
    layout::Pin(rect, {0, 0.5F}, dialog_rows::kButtonSize, {kPanel.x / 2, 0});
    layout::Block(image, dialog_rows::kButton);
}

auto ButtonLabel() {
    return Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
        layout::Stretch(rect);
        // Left empty; the dialog writes the term, in `Awake` for the first button and in
        // `AddButton` for later ones.
        layout::Write(text, "", 44, engine::Color::white());
    });
}

}  // namespace

const assets::TemplateTable& MessageDialogTemplate() {
    using N = DialogNode;
    // The first button is bound into the `m_Buttons` list, where it takes index 0. A node left
    // unbound here would leave its `Dialog` field empty, and the script then skips that part.
    static const assets::TemplateNode nodes[] = {
        {.id = N::Root,
         .make = Add<ui::RectTransform, ui::CanvasGroup, Dialog>([](ui::RectTransform& rect, ui::CanvasGroup&, Dialog&) {
             layout::Stretch(rect);
         }),
         .binds = {Bind<&Dialog::rectTransform>(), Bind<&Dialog::m_CanvasGroup>()}},
        {.id = N::Background,
         .name = "Background",
         .parent = N::Root,
         .make = dialog_rows::Panel(kPanel),
         .binds = {Bind<&Dialog::m_Background>()}},
        {.id = N::Header,
         .name = "Header",
         .parent = N::Background,
         .make = dialog_rows::Header(kPanel.x),
         .binds = {Bind<&Dialog::m_HeaderText>()}},
        {.id = N::Body,
         .name = "Body",
         .parent = N::Background,
         .make = dialog_rows::Body(kPanel.x),
         .binds = {Bind<&Dialog::m_BodyText>()}},
        {.id = N::Buttons,
         .name = "Buttons",
         .parent = N::Background,
         .make = Add<ui::RectTransform>([](ui::RectTransform& rect) {
             // Anchored along the whole bottom edge with no extra width, so the row is as wide as
             // the background, 200 high, and stays at its foot when the background's height
             // changes.
             rect.SetAnchorMin({0, 0});
             rect.SetAnchorMax({1, 0});
             rect.SetPivot({0, 0});
             rect.SetSizeDelta({0, 200});
         }),
         .binds = {Bind<&Dialog::m_ButtonParent>()}},
        {.id = N::FirstButton,
         .name = "Button",
         .parent = N::Buttons,
         .make = Add<ui::RectTransform, ui::Image, ui::Button>([](ui::RectTransform& rect, ui::Image& image, ui::Button&) {
             PlaceButton(rect, image);
         }),
         .binds = {Bind<&Dialog::m_Buttons>()}},
        {.id = N::FirstButtonLabel, .name = "Label", .parent = N::FirstButton, .make = ButtonLabel()},
    };
    static const assets::TemplateTable table{.address = kMessageDialog.address, .nodes = nodes};
    return table;
}

const assets::TemplateTable& DialogButtonTemplate() {
    using N = DialogButtonNode;
    // No bindings here: `AddButton` gets the button as the result of making it and adds it to the
    // list itself.
    static const assets::TemplateNode nodes[] = {
        {.id = N::Root,
         .make = Add<ui::RectTransform, ui::Image, ui::Button>([](ui::RectTransform& rect, ui::Image& image, ui::Button&) {
             PlaceButton(rect, image);
         })},
        {.id = N::Label, .name = "Label", .parent = N::Root, .make = ButtonLabel()},
    };
    static const assets::TemplateTable table{.address = kDialogButton.address, .nodes = nodes};
    return table;
}
