/*
 * Builds the node table from which the error screens' tab is made: a hidden panel with a dimming
 * blocker, two full-screen pages and the generic error. Small helpers make the recurring kinds of
 * row, one function per screen appends its rows, and `Rows` joins them behind the root. A binding
 * puts a made component into a field of the tab's script or, when it names the generic error's
 * node, into a field of that panel's script. Row order counts, since a later sibling lies in front
 * of an earlier one. The table is built at the first request and kept from then on.
 */
#include <string_view>
#include <vector>

#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "UI/ErrorScreensTab.h"
#include "UI/ErrorScreensTabNodes.h"
#include "UI/SomethingWentWrongTab.h"
#include "Utilities/Screens/ScreenLayout.h"

namespace {

using N = ErrorScreensTabNode;
using E = ErrorScreensTab;
using G = SomethingWentWrongTab;
using assets::Add;
using assets::Bind;
using layout::TermLabel;

// The generic panel, as it is drawn before it fits the screen.
constexpr engine::Vector2 kPanelSize{900.0f, 1100.0f};
// Partly transparent, so the game stays visible but darkened behind the generic error.
constexpr engine::Color kCover{0.0f, 0.0f, 0.0f, 0.7f};
// Fully opaque, so a page or panel in this colour hides whatever lies behind it.
constexpr engine::Color kScreen{0.12f, 0.16f, 0.28f, 1.0f};

// A line of text `y` below the top of its screen or panel; the code fills it.
assets::TemplateNode Label(N id, std::string_view name, N parent, assets::Binding bind, float y) {
    // `y` is captured by value because the row, with its maker, outlives this call. Offsets below
    // the top are negative.
    return {.id = id,
            .name = name,
            .parent = parent,
            .make = Add<ui::RectTransform, ui::Text>([y](ui::RectTransform& rect, ui::Text& text) {
                layout::HangFromTop(rect, {800.0f, 70.0f}, y);
                // Starts empty with its size and colour set; the text comes later through the
                // binding.
                layout::Write(text, {}, 36.0f, engine::Color::white());
            }),
            .binds = {bind}};
}

// The same showing a term.
assets::TemplateNode Heading(N id, std::string_view name, N parent, std::string_view term, float y) {
    // No binding, since the text is fixed by its term. The maker keeps `term` as a view and not as
    // a copy, so callers must pass text that lives as long as the row, as the string literals
    // below do.
    return {.id = id,
            .name = name,
            .parent = parent,
            .make = Add<ui::RectTransform, ui::Text>([term, y](ui::RectTransform& rect, ui::Text& text) {
                layout::HangFromTop(rect, {800.0f, 70.0f}, y);
                layout::WriteTerm(text, std::string(term), 40.0f, engine::Color::white());
            })};
}

// A button `y` below the top of its screen or panel.
assets::TemplateNode Button(N id, std::string_view name, N parent, assets::Binding bind, float y, bool active = true) {
    // A row made with `active` false stays hidden until other code activates the button through
    // its bound field.
    return {.id = id,
            .name = name,
            .parent = parent,
            .make = Add<ui::RectTransform, ui::Image, ui::Button>([y](ui::RectTransform& rect, ui::Image&, ui::Button&) {
                layout::HangFromTop(rect, {360.0f, 80.0f}, y);
            }),
            .active = active,
            .binds = {bind}};
}

// The term alone sets the text, so a caption needs no binding. A button whose text is filled by
// code takes a bound `Label` instead, as the id button does.
assets::TemplateNode Caption(N id, std::string_view term, N parent) {
    return {.id = id, .name = "Label", .parent = parent, .make = TermLabel(term)};
}

// A full-screen page of its own colour that takes every tap on it.
assets::TemplateNode Page(N id, std::string_view name, N parent, assets::Binding bind, engine::Color color) {
    // Starts inactive, so activating the tab does not by itself bring up a page; the bound object
    // has to be activated too.
    return {.id = id,
            .name = name,
            .parent = parent,
            .make = Add<ui::RectTransform, ui::Image>([color](ui::RectTransform& rect, ui::Image& image) {
                // Stretches over its parent, which need not be the screen: under the generic panel
                // the same page covers just that panel.
                layout::Stretch(rect);
                layout::Block(image, color);
            }),
            .active = false,
            .binds = {bind}};
}

// The page goes in first because the rows after it name it, or its button, as their parent. The
// five values to quote sit 80 apart and are 70 high, so the code at -420 and the player's id at
// -500 keep a gap of 10.
void AddAccountLost(std::vector<assets::TemplateNode>& rows) {
    rows.push_back(Page(N::AccountLost, "AccountLostScreen", N::ErrorsTab, Bind<&E::m_AccountLostScreen>(), kScreen));
    rows.push_back(Heading(N::AccountLostHeader, "Header", N::AccountLost, "accountLostScreen_header", -200.0f));
    rows.push_back(
        Heading(N::AccountLostDescription, "Description", N::AccountLost, "accountLostScreen_description", -300.0f));
    rows.push_back(
        Label(N::AccountLostErrorCode, "ErrorCode", N::AccountLost, Bind<&E::m_AccountLostErrorCode>(), -420.0f));
    rows.push_back(
        Label(N::AccountLostPlayFabID, "PlayFabID", N::AccountLost, Bind<&E::m_AccountLostPlayFabID>(), -500.0f));
    rows.push_back(
        Label(N::AccountLostDeviceID, "DeviceID", N::AccountLost, Bind<&E::m_AccountLostDeviceID>(), -580.0f));
    rows.push_back(Label(N::AccountLostDeviceModel, "DeviceModel", N::AccountLost,
                         Bind<&E::m_AccountLostDeviceModel>(), -660.0f));
    rows.push_back(
        Label(N::AccountLostDeviceOS, "DeviceOS", N::AccountLost, Bind<&E::m_AccountLostDeviceOS>(), -740.0f));
    rows.push_back(Button(N::ContactSupportButton, "ContactSupportButton", N::AccountLost,
                          Bind<&E::m_ContactCustomerSupportButton>(), -860.0f));
    rows.push_back(Caption(N::ContactSupportLabel, "UI/contact_support", N::ContactSupportButton));
}

// The restart button is the one control on this page, and the page takes the taps beside it, so
// they do not reach the blocker behind.
void AddRestartToContinue(std::vector<assets::TemplateNode>& rows) {
    rows.push_back(Page(N::RestartToContinue, "RestartToContinueScreen", N::ErrorsTab,
                        Bind<&E::m_RestartToContinueScreen>(), kScreen));
    rows.push_back(Heading(N::RestartToContinueMessage, "Message", N::RestartToContinue,
                           "restartToContinueScreen_description", -400.0f));
    rows.push_back(
        Button(N::RestartButton, "RestartButton", N::RestartToContinue, Bind<&E::m_RestartButton>(), -600.0f));
    rows.push_back(Caption(N::RestartLabel, "UI/restart", N::RestartButton));
}

// The panel fits the screen by itself (AutoScale), so that a turned or small screen still shows it whole.
void AddGenericError(std::vector<assets::TemplateNode>& rows) {
    // This node fills the screen but has no image of its own, so a tap beside the panel can reach
    // the blocker behind it. Unlike the two pages it is not marked inactive here.
    rows.push_back({.id = N::GenericError,
                    .name = "SomethingWentWrongTab",
                    .parent = N::ErrorsTab,
                    .make = Add<ui::RectTransform, G>([](ui::RectTransform& rect, G& panel) {
                        layout::Stretch(rect);
                        panel.m_AutoScale = true;
                    }),
                    .binds = {Bind<&E::m_SomethingWentWrongTab>()}});
    rows.push_back({.id = N::Panel,
                    .name = "Panel",
                    .parent = N::GenericError,
                    .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
                        // Centred at its drawn size. Its image blocks taps, which keeps a tap on
                        // the panel from reaching the blocker and closing the error.
                        layout::Pin(rect, {0.5f, 0.5f}, kPanelSize);
                        layout::Block(image, kScreen);
                    }),
                    .binds = {Bind<&G::rectTransform>(N::GenericError)}});
    // The panel's texts and buttons belong to the script on the generic error's node, hence the
    // node given to `Bind`; without it the binding is to the tab's script on the root.
    rows.push_back(Label(N::ErrorCode, "ErrorCode", N::Panel, Bind<&G::ErrorCode>(N::GenericError), -60.0f));
    rows.push_back(Label(N::ErrorHeader, "ErrorHeader", N::Panel, Bind<&G::ErrorHeader>(N::GenericError), -160.0f));
    rows.push_back(
        Label(N::ErrorDescription, "ErrorDescription", N::Panel, Bind<&G::ErrorDescription>(N::GenericError), -260.0f));
    // Hidden at first, unlike the close and support buttons, as an error may have no details to
    // show.
    rows.push_back(
        Button(N::DetailsButton, "DetailsButton", N::Panel, Bind<&G::DetailsButton>(N::GenericError), -420.0f, false));
    rows.push_back(Caption(N::DetailsLabel, "UI/details", N::DetailsButton));
    rows.push_back(Button(N::CloseButton, "CloseButton", N::Panel, Bind<&G::CloseButton>(N::GenericError), -540.0f));
    rows.push_back(Caption(N::CloseLabel, "UI/close", N::CloseButton));
    rows.push_back(
        Button(N::SupportButton, "SupportButton", N::Panel, Bind<&G::SupportButton>(N::GenericError), -660.0f));
    rows.push_back(Caption(N::SupportLabel, "UI/contact_support", N::SupportButton));
    // Also hidden at first; its label is bound so that code can write the id into it.
    rows.push_back(Button(N::IDButton, "IDButton", N::Panel, Bind<&G::IDButton>(N::GenericError), -900.0f, false));
    // The offset is 0 because it counts from the top of the button, not of the panel.
    rows.push_back(Label(N::IDButtonLabel, "Label", N::IDButton, Bind<&G::IDButtonLabel>(N::GenericError), 0.0f));
    // Comes after the panel's other children so that it lies in front of them, covering the texts
    // and buttons while the details are open. Its own close button leaves the error itself open.
    rows.push_back(
        Page(N::DetailsOverlay, "DetailsOverlay", N::Panel, Bind<&G::DetailsOverlay>(N::GenericError), kScreen));
    rows.push_back(Label(N::ErrorDetails, "Details", N::DetailsOverlay, Bind<&G::Details>(N::GenericError), -100.0f));
    rows.push_back(Button(N::CloseDetailsButton, "CloseDetailsButton", N::DetailsOverlay,
                          Bind<&G::CloseDetailsButton>(N::GenericError), -900.0f));
    rows.push_back(Caption(N::CloseDetailsLabel, "UI/close", N::CloseDetailsButton));
}

// Lists a parent ahead of its children throughout; keep that when adding rows.
std::vector<assets::TemplateNode> Rows() {
    std::vector<assets::TemplateNode> rows = {
        {.id = N::Root,
         .make = Add<ui::RectTransform, E>([](ui::RectTransform& rect, E&) { layout::Stretch(rect); })},
        {.id = N::ErrorsTab,
         .name = "ErrorsTab",
         .parent = N::Root,
         .make = Add<ui::RectTransform>([](ui::RectTransform& rect) { layout::Stretch(rect); }),
         .active = false,
         .binds = {Bind<&E::m_ErrorsTab>()}},
        {.id = N::InputBlocker,
         .name = "InputBlocker",
         .parent = N::ErrorsTab,
         .make = Add<ui::RectTransform, ui::Image, ui::Button>([](ui::RectTransform& rect, ui::Image& image, ui::Button&) {
             // Covers the whole tab, so a tap that no screen in front takes lands on this button.
             layout::Stretch(rect);
             layout::Block(image, kCover);
         }),
         .binds = {Bind<&E::InputBlockerButton>()}},
    };
    // The order sets the depth: both pages lie over the blocker, and the generic error, added
    // last, lies over the pages.
    AddAccountLost(rows);
    AddRestartToContinue(rows);
    AddGenericError(rows);
    return rows;
}

}  // namespace

const assets::TemplateTable& ErrorScreensTabTemplate() {
    // Static and declared ahead of the table, which refers to these rows instead of holding them;
    // a local vector would leave the returned table pointing at freed nodes.
    static const std::vector<assets::TemplateNode> nodes = Rows();
    static const assets::TemplateTable table{.address = kErrorScreensTab.address, .nodes = nodes};
    return table;
}
