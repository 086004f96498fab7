/*
 * Describes the blocking dialog as a table of nodes from which its copies are made: a row gives a
 * node's parent, the function that fills it with components and, where the script works with the
 * node, the script field it is bound to. Button and Placed only prepare such functions, so
 * building the table creates no components. Fixed labels, such as the one on the restart button,
 * carry no binding. Parts that depend on the situation, such as the icon and the support button,
 * start inactive.
 */
#include "GameSetup/RestartGameTab.h"
#include "GameSetup/RestartGameTabNodes.h"
#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Utilities/Screens/ScreenLayout.h"

namespace {

using N = RestartGameTabNode;
using T = RestartGameTab;
using assets::Add;
using assets::Bind;
using layout::TermLabel;

// A label showing `term` in the current language until the dialog shows a text of its own.
// A button of 360 × 72 centred at `anchor` (a fraction of its parent).
assets::TemplateNode Button(N id, std::string_view name, N parent, engine::Vector2 anchor, bool active,
                            assets::Binding bind) {
    // The anchor is captured by value because the function in `make` runs after this call has
    // returned. In the root's height of 1100, the restart button at 0.22 is centred at 242 and the
    // support button at 0.1 at 110, which leaves 60 between two buttons of 72.
    return {.id = id,
            .name = name,
            .parent = parent,
            .make = Add<ui::RectTransform, ui::Image, ui::Button>(
                [anchor](ui::RectTransform& rect, ui::Image&, ui::Button&) { layout::Pin(rect, anchor, {360.0f, 72.0f}); }),
            .active = active,
            .binds = {std::move(bind)}};
}

// A label of the dialog across most of its width, centred at `anchor`.
std::function<void(engine::GameObject&)> Placed(std::function<void(engine::GameObject&)> make, engine::Vector2 anchor,
                                                float height) {
    // `make` has to go first: it adds the RectTransform that is then fetched and used without a
    // test, so a `make` that adds none cannot be wrapped here. In the root's width of 900, a label
    // of 800 leaves 50 on each side.
    return [make = std::move(make), anchor, height](engine::GameObject& node) {
        make(node);
        layout::Pin(*node.GetComponent<ui::RectTransform>(), anchor, {800.0f, height});
    };
}

}  // namespace

const assets::TemplateTable& RestartGameTabTemplate() {
    // Rows and table are built on the first call and kept, so the returned reference stays valid
    // and later calls give the same table. A parent's row stands before those of its children.
    static const assets::TemplateNode nodes[] = {
        {.id = N::Root,
         .make = Add<ui::RectTransform, ui::Image, T>([](ui::RectTransform& rect, ui::Image& image, T&) {
             rect.SetSizeDelta({900.0f, 1100.0f});
             layout::Block(image, {0.1f, 0.12f, 0.2f, 1.0f});
         })},
        {.id = N::Header,
         .name = "Header",
         .parent = N::Root,
         .make = Placed(TermLabel("UI/error_connection_issues"), {0.5f, 0.88f}, 120.0f),
         .binds = {Bind<&T::Header>()}},
        {.id = N::Message,
         .name = "Message",
         .parent = N::Root,
         .make = Placed(TermLabel("UI/error_generic"), {0.5f, 0.6f}, 400.0f),
         .binds = {Bind<&T::Message>()}},
        {.id = N::WifiIcon,
         .name = "WifiIcon",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image>(
             [](ui::RectTransform& rect, ui::Image&) { layout::Pin(rect, {0.5f, 0.78f}, {96.0f, 96.0f}); }),
         .active = false,
         .binds = {Bind<&T::m_WifiIcon>()}},
        Button(N::IDButton, "IDButton", N::Root, {0.5f, 0.34f}, false, Bind<&T::m_IDButton>()),
        {.id = N::IDButtonLabel,
         .name = "Label",
         .parent = N::IDButton,
         .make = Add<ui::RectTransform, ui::Text>(),
         .binds = {Bind<&T::m_IDButtonLabel>()}},
        Button(N::RestartButton, "RestartButton", N::Root, {0.5f, 0.22f}, true, Bind<&T::m_RestartButton>()),
        {.id = N::RestartLabel, .name = "Label", .parent = N::RestartButton, .make = TermLabel("UI/restart")},
        Button(N::SupportButton, "SupportButton", N::Root, {0.5f, 0.1f}, false, Bind<&T::m_HelpshiftButton>()),
        {.id = N::SupportLabel, .name = "Label", .parent = N::SupportButton, .make = TermLabel("UI/contact_support")},
        Button(N::DetailsButton, "DetailsButton", N::Root, {0.5f, 0.42f}, false, Bind<&T::DetailsButton>()),
        {.id = N::DetailsLabel, .name = "Label", .parent = N::DetailsButton, .make = TermLabel("UI/details")},
        {.id = N::DetailsPanel,
         .name = "DetailsPanel",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image>(
             [](ui::RectTransform& rect, ui::Image& image) {
                 // The close button below is a child of this panel and is marked active itself, so
                 // showing or hiding the panel is enough to show or hide both.
                 layout::Stretch(rect);
                 layout::Block(image, {0.05f, 0.05f, 0.1f, 1.0f});
             }),
         .active = false,
         .binds = {Bind<&T::DetailsPanel>()}},
        {.id = N::Details,
         .name = "Details",
         .parent = N::DetailsPanel,
         .make = Placed(Add<ui::RectTransform, ui::Text>(), {0.5f, 0.55f}, 800.0f),
         .binds = {Bind<&T::Details>()}},
        Button(N::CloseDetailsButton, "CloseDetailsButton", N::DetailsPanel, {0.5f, 0.08f}, true,
               Bind<&T::CloseDetailsButton>()),
        {.id = N::CloseDetailsLabel, .name = "Label", .parent = N::CloseDetailsButton, .make = TermLabel("UI/close")},
    };
    // The address comes from the screen's description, which in turn names this function, so the
    // string is written in one place.
    static const assets::TemplateTable table{.address = kRestartGameTab.address, .nodes = nodes};
    return table;
}
