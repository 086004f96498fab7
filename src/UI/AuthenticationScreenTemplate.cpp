/*
 * Describes the sign-in page as a static table of nodes: a full-size root that carries the
 * controller, a header, and four buttons with a caption each. Choice and Caption build the
 * repeated entries, and the bindings fill the controller's button fields, which it needs in order
 * to attach its click handlers. The root starts inactive and appears when the controller's
 * ShowScreen activates it.
 */
#include <string_view>

#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "UI/AuthenticationScreenController.h"
#include "UI/AuthenticationScreenNodes.h"
#include "Utilities/Screens/ScreenLayout.h"

namespace {

using N = AuthenticationScreenNode;
using C = AuthenticationScreenController;
using assets::Add;
using assets::Bind;

// Full alpha, so nothing behind the page shows through.
constexpr engine::Color kPage{0.12f, 0.16f, 0.28f, 1.0f};

// A choice `y` below the middle of the page.
assets::TemplateNode Choice(N id, std::string_view name, float y, assets::Binding bind) {
    return {.id = id,
            .name = name,
            .parent = N::Root,
            .make = Add<ui::RectTransform, ui::Image, ui::Button>([y](ui::RectTransform& rect, ui::Image&, ui::Button&) {
                // The choices use offsets 120, 0, -120 and -240; with a height of 90, that leaves
                // a gap of 30 between neighbours. The offset is captured by value because this
                // runs after Choice has returned.
                layout::Pin(rect, {0.5f, 0.5f}, {480.0f, 90.0f}, {0.0f, y});
            }),
            .binds = {bind}};
}

assets::TemplateNode Caption(N id, N button, std::string_view term) {
    // Being a child of its button, the label disappears with it when the controller hides a
    // choice.
    return {.id = id, .name = "Label", .parent = button, .make = layout::TermLabel(term)};
}

}  // namespace

const assets::TemplateTable& AuthenticationScreenTemplate() {
    // Static like the table below, so the nodes last as long as the table that is built from them
    // and returned by reference.
    static const assets::TemplateNode nodes[] = {
        {.id = N::Root,
         .make = Add<ui::RectTransform, ui::Image, C>([](ui::RectTransform& rect, ui::Image& image, C&) {
             layout::Stretch(rect);
             layout::Block(image, kPage);
         }),
         .active = false},
        {.id = N::Header,
         .name = "Header",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
             layout::Pin(rect, {0.5f, 0.5f}, {900.0f, 120.0f}, {0.0f, 300.0f});
             layout::WriteTerm(text, "login_screen_header", 48.0f, engine::Color::white());
         })},
        Choice(N::FacebookButton, "FacebookButton", 120.0f, Bind<&C::m_FacebookButton>()),
        Caption(N::FacebookLabel, N::FacebookButton, "UI/settings_login_facebook"),
        Choice(N::GoogleButton, "GoogleButton", 0.0f, Bind<&C::m_GoogleButton>()),
        Caption(N::GoogleLabel, N::GoogleButton, "UI/settings_login_google"),
        Choice(N::AppleButton, "AppleButton", -120.0f, Bind<&C::m_iOSButton>()),
        Caption(N::AppleLabel, N::AppleButton, "UI/settings_login_apple"),
        Choice(N::GuestButton, "GuestButton", -240.0f, Bind<&C::m_GuestButton>()),
        Caption(N::GuestLabel, N::GuestButton, "login_continue_as_guest"),
    };
    // Takes the address from the screen's descriptor, so the two cannot drift apart.
    static const assets::TemplateTable table{.address = kAuthenticationScreen.address, .nodes = nodes};
    return table;
}
