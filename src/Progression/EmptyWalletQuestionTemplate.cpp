/*
 * Builds, once, the node table for the empty-wallet question. The root carries EmptyWalletQuestion
 * and fills the screen; under it lie the dimming layer, the outside tap area, the anchor and the
 * panel with its texts and answers. The shared dialog rows supply most of the panel's look, and
 * the binds fill both the question's own fields and those it inherits from YesNoTab.
 */
#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Progression/EmptyWalletQuestion.h"
#include "Progression/EmptyWalletQuestionNodes.h"
#include "UI/DialogRows.h"
#include "Utilities/Screens/ScreenLayout.h"

namespace {

using N = EmptyWalletQuestionNode;
using assets::Add;
using assets::Bind;

// The header and the body text take their width from here too, so the panel can be resized in one
// place.
constexpr engine::Vector2 kPanel{900, 620};
constexpr engine::Color kNoButton{0.45F, 0.45F, 0.50F, 1};
constexpr engine::Color kBadge{0.85F, 0.30F, 0.75F, 1};
// Nothing is drawn with it; it colours an image that exists only to give the outside button an
// area to be tapped.
constexpr engine::Color kClear{0, 0, 0, 0};

// The colour is captured by value, as the callback outlives this call inside the static table.
auto Stretched(engine::Color color) {
    return Add<ui::RectTransform, ui::Image>([color](ui::RectTransform& rect, ui::Image& image) {
        layout::Stretch(rect);
        layout::Block(image, color);
    });
}

}  // namespace

const assets::TemplateTable& EmptyWalletQuestionTemplate() {
    // Sibling order is also the order of layers: the outside tap area comes before the panel, so
    // the panel lies over it and a tap on the panel is not taken for a tap outside. The anchor has
    // no image and shows nothing. The two answers stand 210 units to either side of the middle.
    static const assets::TemplateNode nodes[] = {
        {.id = N::Root,
         .make = Add<ui::RectTransform, EmptyWalletQuestion>([](ui::RectTransform& rect, EmptyWalletQuestion&) {
             layout::Stretch(rect);
         }),
         .active = false},
        {.id = N::DarkBackground,
         .name = "DarkBackground",
         .parent = N::Root,
         .make = Stretched(dialog_rows::kBackdrop),
         .binds = {Bind<&EmptyWalletQuestion::m_DarkBackground>()}},
        {.id = N::CloseBackground,
         .name = "CloseBackground",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image, ui::Button>([](ui::RectTransform& rect, ui::Image& image, ui::Button&) {
             layout::Stretch(rect);
             layout::Block(image, kClear);
         }),
         .binds = {Bind<&EmptyWalletQuestion::m_CloseBackground>()}},
        {.id = N::PositionItem,
         .name = "PositionItem",
         .parent = N::Root,
         .make = Add<ui::RectTransform>([](ui::RectTransform& rect) { layout::Pin(rect, {0.5F, 0.5F}, {120, 120}); }),
         .binds = {Bind<&EmptyWalletQuestion::m_PositionItem>()}},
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
        {.id = N::ExpBadge,
         .name = "ExpBadge",
         .parent = N::Background,
         .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
             // Measured from the panel's bottom edge, so the badge keeps its 250 units above that
             // edge when the panel's height changes.
             layout::Pin(rect, {0.5F, 0.0F}, {160, 70}, {0, 250});
             layout::Paint(image, kBadge);
         }),
         .binds = {Bind<&EmptyWalletQuestion::m_ExpBadge>()}},
        {.id = N::ExpBadgeLabel, .name = "Label", .parent = N::ExpBadge, .make = dialog_rows::Caption("UI/xp")},
        {.id = N::Yes, .name = "Yes", .parent = N::Background, .make = dialog_rows::AnswerButton(-210, dialog_rows::kButton),
         .binds = {Bind<&YesNoTab::m_Yes>()}},
        {.id = N::YesLabel, .name = "Label", .parent = N::Yes, .make = dialog_rows::Caption("UI/button_yes"),
         .binds = {Bind<&YesNoTab::m_YesLabel>()}},
        {.id = N::No, .name = "No", .parent = N::Background, .make = dialog_rows::AnswerButton(210, kNoButton),
         .binds = {Bind<&YesNoTab::m_No>()}},
        {.id = N::NoLabel, .name = "Label", .parent = N::No, .make = dialog_rows::Caption("UI/button_no"),
         .binds = {Bind<&YesNoTab::m_NoLabel>()}},
    };
    // Takes the address from the screen's description, so that both name the same prefab.
    static const assets::TemplateTable table{.address = kEmptyWalletQuestion.address, .nodes = nodes};
    return table;
}
