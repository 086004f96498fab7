/*
 * Describes the wallet button as a static table of nodes, each with its parent, a function that
 * lays it out and bindings that fill the button's fields on the root. The face, balance and
 * floater position hang from the root, the label and icon from the face, the shine from the icon.
 * VizurXPWalletSideButton relies on these bindings for its label, icon, shine and floater start.
 */
#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Progression/VizurXPWalletSideButton.h"
#include "Progression/VizurXPWalletSideButtonNodes.h"
#include "UI/TextFloater.h"
#include "UI/TextFloaterNodes.h"
#include "Utilities/Screens/ScreenLayout.h"

namespace {

using N = VizurXPWalletSideButtonNode;
using B = VizurXPWalletSideButton;
using assets::Add;
using assets::Bind;
using assets::BindTemplate;

// Also gives the label and the balance their width of 200, so both follow a change made here.
constexpr engine::Vector2 kSize{200, 150};
constexpr engine::Color kFace{0.62F, 0.22F, 0.58F, 1};
constexpr engine::Color kWallet{1.0F, 0.57F, 0.95F, 1};
// Mostly transparent, so the wallet colour stays visible under the sweep.
constexpr engine::Color kShine{1, 1, 1, 0.35F};

}  // namespace

const assets::TemplateTable& VizurXPWalletSideButtonTemplate() {
    // Function statics: built on the first call and kept until the program ends, so the returned
    // reference stays valid.
    static const assets::TemplateNode nodes[] = {
        {.id = N::Root,
         .make = Add<ui::RectTransform, B>([](ui::RectTransform& rect, B&) {
             layout::Pin(rect, {0.5F, 0.0F}, kSize);
             // Pivot and anchor are both at the bottom centre, so the button grows upwards from
             // its place.
             rect.SetPivot({0.5F, 0.0F});
         }),
         .binds = {Bind<&B::rectTransform>(), BindTemplate<&B::m_FloaterPrefab>(kTextFloater.address)}},
        {.id = N::Face,
         .name = "Face",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image, ui::Button>([](ui::RectTransform& rect, ui::Image& image, ui::Button&) {
             layout::Stretch(rect);
             layout::Block(image, kFace);
         }),
         .binds = {Bind<&B::Button>(N::Root), Bind<&B::Background>(N::Root)}},
        {.id = N::Label,
         .name = "Label",
         .parent = N::Face,
         .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
             layout::HangFromTop(rect, {kSize.x, 40}, -6);
             layout::WriteTerm(text, "UI/xp_wallet_button", 26, engine::Color::white());
         })},
        {.id = N::Icon,
         .name = "Icon",
         .parent = N::Face,
         .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
             layout::Pin(rect, {0.5F, 0.5F}, {56, 56}, {0, 4});
             layout::Paint(image, kWallet);
         }),
         .binds = {Bind<&B::Icon>(N::Root)}},
        {.id = N::IconShine,
         .name = "Shine",
         .parent = N::Icon,
         .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
             // Rests at x -235, where ShineIcon starts its sweep; change both together. It is as
             // tall as the icon, 56, and its right edge at -225 lies well left of the icon's edge
             // at -28.
             layout::Pin(rect, {0.5F, 0.5F}, {20, 56}, {-235, 0});
             layout::Paint(image, kShine);
         }),
         .binds = {Bind<&B::m_IconShine>(N::Root)}},
        {.id = N::Balance,
         .name = "Balance",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
             layout::Pin(rect, {0.5F, 0.0F}, {kSize.x, 44}, {0, 26});
             // Starts empty; the first SetVisualBalance fills it with coloured text.
             layout::Write(text, "", 30, engine::Color::white());
         }),
         .binds = {Bind<&B::m_BalanceLabel>(N::Root)}},
        {.id = N::FloaterPos,
         .name = "FloaterPos",
         .parent = N::Root,
         .make = Add<ui::RectTransform>([](ui::RectTransform& rect) { layout::Pin(rect, {0.5F, 1.0F}, {10, 10}, {0, 40}); }),
         .binds = {Bind<&B::m_FloaterPos>(N::Root)}},
    };
    static const assets::TemplateTable table{.address = kVizurXPWalletSideButton.address, .nodes = nodes};
    return table;
}
