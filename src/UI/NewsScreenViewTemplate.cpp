/*
 * Describes the default news popup as one static table of nodes, from which its object tree is
 * made. Each row names its parent, the components Add puts on the part and a lambda that lays them
 * out, while Bind ties the part to a field of the NewsScreenView on the root. Parts that carry
 * InitializeTextByJsonObject or InitializeImageByJsonObject start with an empty text, a plain
 * colour or a default label. The root stays active and its Popup child starts inactive, so the
 * view exists before anything is seen.
 */
#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/Localization/Localization.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "UI/DialogRows.h"
#include "UI/NewsScreenView.h"
#include "UI/NewsScreenViewNodes.h"
#include "Utilities/Screens/ScreenLayout.h"

namespace {

using N = NewsScreenViewNode;
using assets::Add;
using assets::Bind;

// The width is shared by the banner and the body background, and the texts subtract their margins
// from it: 940 - 80 = 860 for the title and 940 - 100 = 840 for the body.
constexpr engine::Vector2 kPanel{940, 1300};
constexpr engine::Color kBanner{0.85F, 0.42F, 0.20F, 1};
constexpr engine::Color kPicture{0.98F, 0.80F, 0.35F, 1};
constexpr engine::Color kBodyBackground{0.16F, 0.22F, 0.36F, 1};

// Part is the component that goes on the same object as the text, so one layout serves labels
// filled in different ways. Size, position and font size are captured by value because the lambda
// is kept in the static table and runs after this call has returned.
template <class Part>
auto BodyText(engine::Vector2 size, engine::Vector2 position, float fontSize) {
    return Add<ui::RectTransform, ui::Text, Part>([size, position, fontSize](ui::RectTransform& rect, ui::Text& text,
                                                                              Part&) {
        layout::Pin(rect, {0.5F, 0.5F}, size, position);
        layout::Write(text, "", fontSize, engine::Color::white());
    });
}

}  // namespace

// Both statics are built at the first call and shared by later ones. The nodes are static too, so
// they live as long as the table made from them.
const assets::TemplateTable& NewsScreenViewTemplate() {
    // A parent's row stands before the rows of its children. Case matters in the names: "Button"
    // is the object that is pressed and "button" is the label inside it.
    static const assets::TemplateNode nodes[] = {
        {.id = N::Root,
         .make = Add<ui::RectTransform, NewsScreenView>([](ui::RectTransform& rect, NewsScreenView&) {
             layout::Stretch(rect);
         })},
        {.id = N::Popup,
         .name = "Popup",
         .parent = N::Root,
         .make = Add<ui::RectTransform>([](ui::RectTransform& rect) { layout::Stretch(rect); }),
         .active = false,
         .binds = {Bind<&NewsScreenView::m_ParentObject>()}},
        {.id = N::Backdrop,
         .name = "Backdrop",
         .parent = N::Popup,
         .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
             layout::Stretch(rect);
             layout::Block(image, dialog_rows::kBackdrop);
         })},
        {.id = N::TitleBanner,
         .name = "TitleBanner",
         .parent = N::Popup,
         .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
             layout::Pin(rect, {0.5F, 0.5F}, {kPanel.x, 160}, {0, 520});
             layout::Block(image, kBanner);
         }),
         .binds = {Bind<&NewsScreenView::m_TitleBanner>()}},
        {.id = N::Title,
         .name = "title",
         .parent = N::TitleBanner,
         .make = BodyText<InitializeTextByJsonObject>({kPanel.x - 80, 140}, {0, 0}, 64)},
        {.id = N::Image,
         .name = "image",
         .parent = N::Popup,
         .make = Add<ui::RectTransform, ui::Image, InitializeImageByJsonObject>(
             [](ui::RectTransform& rect, ui::Image& image, InitializeImageByJsonObject&) {
                 layout::Pin(rect, {0.5F, 0.5F}, {420, 420}, {0, 180});
                 layout::Paint(image, kPicture);
             }),
         .binds = {Bind<&NewsScreenView::m_MainImage>()}},
        {.id = N::BodyBackground,
         .name = "BodyBackground",
         .parent = N::Popup,
         .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
             // Centred on the same point as the body, whose 840 by 260 box leaves 50 free at
             // either side and 20 above and below. It starts inactive, apart from the body text,
             // which is its sibling and not its child.
             layout::Pin(rect, {0.5F, 0.5F}, {kPanel.x, 300}, {0, -230});
             layout::Paint(image, kBodyBackground);
         }),
         .active = false,
         .binds = {Bind<&NewsScreenView::m_BodyTextBackground>()}},
        {.id = N::Body,
         .name = "body",
         .parent = N::Popup,
         .make = BodyText<InitializeTextByJsonObject>({kPanel.x - 100, 260}, {0, -230}, 44),
         .binds = {Bind<&NewsScreenView::m_BodyText>()}},
        {.id = N::Button,
         .name = "Button",
         .parent = N::Popup,
         .make = Add<ui::RectTransform, ui::Image, ui::Button>([](ui::RectTransform& rect, ui::Image& image,
                                                                  ui::Button&) {
             layout::Pin(rect, {0.5F, 0.5F}, {420, 130}, {0, -520});
             layout::Block(image, dialog_rows::kButton);
         }),
         .binds = {Bind<&NewsScreenView::m_Button>()}},
        {.id = N::ButtonLabel,
         .name = "button",
         .parent = N::Button,
         .make = Add<ui::RectTransform, ui::Text, InitializeTextByJsonObject>(
             [](ui::RectTransform& rect, ui::Text& text, InitializeTextByJsonObject&) {
                 layout::Stretch(rect);
                 // Looked up when the label is made; with no translation for the term the label
                 // reads "OK".
                 layout::Write(text, loc::Localization::GetTranslation("UI/ok").value_or("OK"), 48,
                               engine::Color::white());
             })},
    };
    // The address comes from the screen's own description, so the two can't drift apart.
    static const assets::TemplateTable table{.address = kNewsPopupDefault.address, .nodes = nodes};
    return table;
}
