/*
 * Describes the nodes of the forced-update screen: the root with its script, the background, the
 * texts, two buttons and the info panel with a script of its own. Two helpers make the buttons and
 * their captions, and the bindings fill the fields that the scripts' `Awake` and `Show` rely on.
 * The header, message and info text are made without content, which the screen's script supplies
 * when it is shown. The table is built once and returned by reference.
 */
#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "UI/ForcedUpdateScreen.h"
#include "UI/ForcedUpdateScreenNodes.h"
#include "Utilities/Screens/ScreenLayout.h"

namespace {

using N = ForcedUpdateScreenNode;
using T = ForcedUpdateScreen;
using assets::Add;
using assets::Bind;
using layout::TermLabel;

// Sets just the size; no position is given here. `bind` names the field that will hold the button,
// through which `Awake` attaches its action.
assets::TemplateNode Button(N id, std::string_view name, N parent, assets::Binding bind) {
    return {.id = id,
            .name = name,
            .parent = parent,
            .make = Add<ui::RectTransform, ui::Image, ui::Button>(
                [](ui::RectTransform& rect, ui::Image&, ui::Button&) { rect.SetSizeDelta({240.0f, 48.0f}); }),
            .binds = {bind}};
}

// The caption's text comes from its term, so no script needs a binding to it.
assets::TemplateNode Label(N id, N parent, std::string_view term) {
    return {.id = id, .name = "Label", .parent = parent, .make = TermLabel(term)};
}

}  // namespace

// The info panel starts active so that its own start-up, which hides it, has run before the info button
// first shows it.
const assets::TemplateTable& ForcedUpdateScreenTemplate() {
    // A binding without a node goes to the screen's script on the root, while those given
    // `InfoPanel` fill the `InfoContainer` on that node. Parents stand ahead of their children.
    // The root's 1080x1920 is the size `UpdateLayout` scales from, so it must stay above zero or
    // the layout is skipped.
    static const assets::TemplateNode nodes[] = {
        {.id = N::Root,
         .make = Add<ui::RectTransform, T>([](ui::RectTransform& rect, T&) { rect.SetSizeDelta({1080.0f, 1920.0f}); })},
        {.id = N::Background,
         .name = "Background",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image>(
             [](ui::RectTransform&, ui::Image& image) { layout::Block(image, {0.1f, 0.2f, 0.35f, 1.0f}); }),
         .binds = {Bind<&T::m_Background>()}},
        {.id = N::Header,
         .name = "Header",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Text>(),
         .binds = {Bind<&T::m_HeaderText>()}},
        {.id = N::Message,
         .name = "Message",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Text>(),
         .binds = {Bind<&T::m_MessageText>()}},
        Button(N::UpdateButton, "UpdateButton", N::Root, Bind<&T::m_UpdateButton>()),
        Label(N::UpdateLabel, N::UpdateButton, "UI/update"),
        Button(N::InfoButton, "InfoButton", N::Root, Bind<&T::InfoButton>()),
        Label(N::InfoLabel, N::InfoButton, "UI/info"),
        {.id = N::InfoPanel,
         .name = "InfoContainer",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image, InfoContainer>(),
         .binds = {Bind<&T::m_InfoContainer>()}},
        {.id = N::InfoText,
         .name = "TextContent",
         .parent = N::InfoPanel,
         .make = Add<ui::RectTransform, ui::Text>(),
         .binds = {Bind<&InfoContainer::TextContent>(N::InfoPanel)}},
        Button(N::InfoClose, "CloseButton", N::InfoPanel, Bind<&InfoContainer::CloseButton>(N::InfoPanel)),
        Label(N::InfoCloseLabel, N::InfoClose, "UI/close"),
        Button(N::InfoSupport, "Button1", N::InfoPanel, Bind<&InfoContainer::Button1>(N::InfoPanel)),
        Label(N::InfoSupportLabel, N::InfoSupport, "UI/contact_support"),
        Button(N::InfoStore, "Button2", N::InfoPanel, Bind<&InfoContainer::Button2>(N::InfoPanel)),
        Label(N::InfoStoreLabel, N::InfoStore, "UI/update"),
    };
    // Refers to the rows above, which are static for that reason: callers keep using them through
    // the returned table.
    static const assets::TemplateTable table{.address = kForcedUpdateScreen.address, .nodes = nodes};
    return table;
}
