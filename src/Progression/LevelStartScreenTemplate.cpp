/*
 * Describes the level start screen as a table of nodes: the place of each in the tree, a function
 * that adds and lays out its components, and the fields of LevelStartScreen it fills.
 * LevelStartScreenTemplate builds the table on its first call and hands out the same one
 * afterwards; kLevelStartScreen points to that function. The root and the start button begin
 * inactive, so switching the screen on does not yet show the button. Texts that depend on the card
 * start empty and are reached through their binds.
 */
#include <string>

#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Progression/LevelStartScreen.h"
#include "Progression/LevelStartScreenNodes.h"
#include "Utilities/Screens/ScreenLayout.h"

namespace {

using assets::Add;
using assets::Bind;

constexpr engine::Color kBackground{0.16F, 0.27F, 0.40F, 1.0F};
constexpr engine::Color kCard{0.96F, 0.93F, 0.86F, 1.0F};
constexpr engine::Color kInk{0.25F, 0.20F, 0.15F, 1.0F};
constexpr engine::Color kLight{1.0F, 1.0F, 1.0F, 1.0F};
constexpr engine::Color kStart{0.30F, 0.62F, 0.28F, 1.0F};
// Shared by the header, the card and the card's texts. The texts take 60 or 80 off it, so they are
// 840 or 820 wide and narrower than the card.
constexpr float kCardWidth = 900.0F;

// Returns a function that runs later, when the node is made, so size, y and fontSize are captured
// by value: references would dangle once CardText has returned.
auto CardText(engine::Vector2 size, float y, float fontSize) {
    return Add<ui::RectTransform, ui::Text>([size, y, fontSize](ui::RectTransform& rect, ui::Text& text) {
        layout::HangFromTop(rect, size, y);
        layout::Write(text, "", fontSize, kInk);
    });
}

}  // namespace

const assets::TemplateTable& LevelStartScreenTemplate() {
    using N = LevelStartScreenNode;
    static const assets::TemplateNode nodes[] = {
        {.id = N::Root,
         .make = Add<ui::RectTransform, ui::CanvasGroup, LevelStartScreen>(
             [](ui::RectTransform& rect, ui::CanvasGroup&, LevelStartScreen&) { layout::Stretch(rect); }),
         .active = false,
         .binds = {Bind<&LevelStartScreen::m_Group>()}},
        {.id = N::Background,
         .name = "Background",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
             layout::Stretch(rect);
             layout::Block(image, kBackground);
         }),
         .binds = {Bind<&LevelStartScreen::m_Background>()}},
        {.id = N::Header,
         .name = "Header",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
             layout::HangFromTop(rect, {kCardWidth, 120.0F}, -260.0F);
             layout::Write(text, "", 72.0F, kLight);
         }),
         .binds = {Bind<&LevelStartScreen::m_Header>()}},
        {.id = N::Card,
         .name = "Card",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
             layout::Pin(rect, {0.5F, 0.5F}, {kCardWidth, 900.0F}, {0.0F, 80.0F});
             layout::Paint(image, kCard);
         })},
        {.id = N::Icon,
         .name = "Icon",
         .parent = N::Card,
         .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
             // The card's rows are stacked by hand from its top: the picture at -130 is 300 high
             // and ends at -430, the header follows at -450 and the body at -560. Changing one
             // height means moving the rows under it.
             layout::HangFromTop(rect, {300.0F, 300.0F}, -130.0F);
             layout::Paint(image, kLight);
         }),
         .binds = {Bind<&LevelStartScreen::m_Icon>()}},
        {.id = N::InfoType,
         .name = "InfoType",
         .parent = N::Card,
         .make = CardText({kCardWidth - 60.0F, 60.0F}, -20.0F, 36.0F),
         .binds = {Bind<&LevelStartScreen::m_InfoType>()}},
        {.id = N::InfoHeader,
         .name = "InfoHeader",
         .parent = N::Card,
         .make = CardText({kCardWidth - 60.0F, 90.0F}, -450.0F, 54.0F),
         .binds = {Bind<&LevelStartScreen::m_InfoHeader>()}},
        {.id = N::InfoDesc,
         .name = "InfoDesc",
         .parent = N::Card,
         .make = CardText({kCardWidth - 80.0F, 300.0F}, -560.0F, 42.0F),
         .binds = {Bind<&LevelStartScreen::m_InfoDesc>()}},
        {.id = N::StartButton,
         .name = "StartButton",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image, ui::Button>([](ui::RectTransform& rect, ui::Image& image, ui::Button&) {
             // Starts at the hidden height of -152, just beyond the button's own height of 150, so
             // it has to be moved as well as activated.
             layout::Pin(rect, {0.5F, 0.0F}, {420.0F, 150.0F}, {0.0F, LevelStartScreen::StartButtonHiddenY});
             layout::Block(image, kStart);
         }),
         .active = false,
         .binds = {Bind<&LevelStartScreen::m_Button>()}},
        {.id = N::StartLabel,
         .name = "Label",
         .parent = N::StartButton,
         .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
             layout::Stretch(rect);
             // A term key instead of literal text, and no bind: the label is complete here, unlike
             // the other texts of the screen.
             layout::WriteTerm(text, "levelstart_start_button", 60.0F, kLight);
         })},
    };
    // Static like the nodes it refers to, because the reference returned here is used after the
    // call ends.
    static const assets::TemplateTable table{.address = kLevelStartScreen.address, .nodes = nodes};
    return table;
}
