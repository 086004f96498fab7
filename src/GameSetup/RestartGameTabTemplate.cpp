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

// A label showing `term` in the current language until the dialog shows a text of its own.
std::function<void(engine::GameObject&)> TermLabel(std::string_view term) {
    return Add<ui::RectTransform, ui::Text>([term](ui::RectTransform&, ui::Text& text) {
        layout::WriteTerm(text, std::string(term), 40.0f, engine::Color::white());
    });
}

assets::TemplateNode Button(N id, std::string_view name, N parent, bool active, std::vector<assets::Binding> binds) {
    return {.id = id,
            .name = name,
            .parent = parent,
            .make = Add<ui::RectTransform, ui::Image, ui::Button>(
                [](ui::RectTransform& rect, ui::Image&, ui::Button&) { rect.SetSizeDelta({240.0f, 48.0f}); }),
            .active = active,
            .binds = std::move(binds)};
}

}  // namespace

const assets::TemplateTable& RestartGameTabTemplate() {
    static const assets::TemplateNode nodes[] = {
        {.id = N::Root,
         .make = Add<ui::RectTransform, ui::Image, T>(
             [](ui::RectTransform& rect, ui::Image&, T&) { rect.SetSizeDelta({900.0f, 1100.0f}); })},
        {.id = N::Header,
         .name = "Header",
         .parent = N::Root,
         .make = TermLabel("UI/error_connection_issues"),
         .binds = {Bind<&T::Header>()}},
        {.id = N::Message,
         .name = "Message",
         .parent = N::Root,
         .make = TermLabel("UI/error_generic"),
         .binds = {Bind<&T::Message>()}},
        {.id = N::WifiIcon,
         .name = "WifiIcon",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image>(),
         .active = false,
         .binds = {Bind<&T::m_WifiIcon>()}},
        Button(N::IDButton, "IDButton", N::Root, false, {Bind<&T::m_IDButton>()}),
        {.id = N::IDButtonLabel,
         .name = "Label",
         .parent = N::IDButton,
         .make = Add<ui::RectTransform, ui::Text>(),
         .binds = {Bind<&T::m_IDButtonLabel>()}},
        Button(N::RestartButton, "RestartButton", N::Root, true, {Bind<&T::m_RestartButton>()}),
        {.id = N::RestartLabel, .name = "Label", .parent = N::RestartButton, .make = TermLabel("UI/restart")},
        Button(N::SupportButton, "SupportButton", N::Root, false, {Bind<&T::m_HelpshiftButton>()}),
        {.id = N::SupportLabel, .name = "Label", .parent = N::SupportButton, .make = TermLabel("UI/contact_support")},
        Button(N::DetailsButton, "DetailsButton", N::Root, false, {Bind<&T::DetailsButton>()}),
        {.id = N::DetailsLabel, .name = "Label", .parent = N::DetailsButton, .make = TermLabel("UI/details")},
        {.id = N::DetailsPanel,
         .name = "DetailsPanel",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image>(),
         .active = false,
         .binds = {Bind<&T::DetailsPanel>()}},
        {.id = N::Details,
         .name = "Details",
         .parent = N::DetailsPanel,
         .make = Add<ui::RectTransform, ui::Text>(),
         .binds = {Bind<&T::Details>()}},
        Button(N::CloseDetailsButton, "CloseDetailsButton", N::DetailsPanel, true, {Bind<&T::CloseDetailsButton>()}),
        {.id = N::CloseDetailsLabel, .name = "Label", .parent = N::CloseDetailsButton, .make = TermLabel("UI/close")},
    };
    static const assets::TemplateTable table{.address = kRestartGameTab.address, .nodes = nodes};
    return table;
}
