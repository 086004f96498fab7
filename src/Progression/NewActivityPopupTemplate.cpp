/*
 * Builds the node table for the quest announcement: a dark cover with a panel holding the header,
 * icon, text and close button. Positions given here are also inputs to the animation: the header
 * and button start at their slid-away places, while the icon and body stand at their final ones,
 * which NewActivityPopup reads before lowering them. Bind connects the parts to that class's
 * fields.
 */
#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Progression/NewActivityPopup.h"
#include "Progression/NewActivityPopupNodes.h"
#include "Utilities/Screens/ScreenLayout.h"

namespace {

using assets::Add;
using assets::Bind;

// At alpha 0.75 a quarter of the task list's brightness still comes through.
constexpr engine::Color kCover{0.0f, 0.0f, 0.0f, 0.75f};
constexpr engine::Color kHeader{0.93f, 0.89f, 0.80f, 1.0f};
constexpr engine::Color kInk{0.25f, 0.20f, 0.15f, 1.0f};
constexpr engine::Color kClose{0.30f, 0.62f, 0.28f, 1.0f};

}  // namespace

const assets::TemplateTable& NewActivityPopupTemplate() {
    using N = NewActivityPopupNode;
    // Root starts active and Panel inactive, so only the cover can show until Go turns the panel
    // on. The canvas group sits on Root, so one alpha fades the cover and the whole panel.
    static const assets::TemplateNode nodes[] = {
        {.id = N::Root,
         .make = Add<ui::RectTransform, ui::Image, ui::CanvasGroup, NewActivityPopup>(
             [](ui::RectTransform& rect, ui::Image& image, ui::CanvasGroup&, NewActivityPopup&) {
                 layout::Stretch(rect);
                 layout::Block(image, kCover);
             }),
         .binds = {Bind<&NewActivityPopup::m_CanvasGroup>()}},
        {.id = N::Panel,
         .name = "Panel",
         .parent = N::Root,
         .make = Add<ui::RectTransform>([](ui::RectTransform& rect) { layout::Stretch(rect); }),
         .active = false,
         .binds = {Bind<&NewActivityPopup::m_Panel>()}},
        // Waits above the screen until it slides in.
        {.id = N::Header,
         .name = "Header",
         .parent = N::Panel,
         .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
             // Counted from the centre: the slide brings it from 1300 down to 570.
             layout::Pin(rect, {0.5f, 0.5f}, {900.0f, 160.0f}, {0.0f, NewActivityPopup::m_HeaderPosOut});
             layout::Paint(image, kHeader);
         }),
         .binds = {Bind<&NewActivityPopup::m_Header>()}},
        {.id = N::HeaderText,
         .name = "Text",
         .parent = N::Header,
         .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
             // Stretched over the header, so the text moves along with it.
             layout::Stretch(rect);
             layout::WriteTerm(text, "UI/new_activity_header", 64.0f, kInk);
         }),
         .binds = {Bind<&NewActivityPopup::m_HeaderText>()}},
        {.id = N::ActivityIcon,
         .name = "ActivityIcon",
         .parent = N::Panel,
         .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
             // With centred pivots the icon spans y 60 to 380 and the body text -220 to -20, which
             // leaves 80 between them. The header, once in, begins at 490.
             layout::Pin(rect, {0.5f, 0.5f}, {320.0f, 320.0f}, {0.0f, 220.0f});
             layout::Paint(image, engine::Color::white());
         }),
         .binds = {Bind<&NewActivityPopup::m_ActivityIcon>()}},
        {.id = N::BodyText,
         .name = "BodyText",
         .parent = N::Panel,
         .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
             layout::Pin(rect, {0.5f, 0.5f}, {900.0f, 200.0f}, {0.0f, -120.0f});
             // These words stay when the quest has no translated text of its own.
             layout::WriteTerm(text, "UI/new_activity_body", 56.0f, engine::Color::white());
         }),
         .binds = {Bind<&NewActivityPopup::m_BodyText>()}},
        // Waits below the screen until it slides in.
        {.id = N::CloseButton,
         .name = "CloseButton",
         .parent = N::Panel,
         .make = Add<ui::RectTransform, ui::Image, ui::Button>([](ui::RectTransform& rect, ui::Image& image,
                                                                  ui::Button&) {
             // Counted from the bottom edge. The button is 130 high, so at -255 it lies wholly
             // below that edge, and at 170 wholly above it.
             layout::Pin(rect, {0.5f, 0.0f}, {420.0f, 130.0f}, {0.0f, NewActivityPopup::m_ClosePosOut});
             layout::Block(image, kClose);
         }),
         .binds = {Bind<&NewActivityPopup::m_CloseButton>()}},
        {.id = N::CloseLabel,
         .name = "Label",
         .parent = N::CloseButton,
         .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
             // Fills the button, so the label needs no place of its own and no bind.
             layout::Stretch(rect);
             layout::WriteTerm(text, "UI/button_close", 52.0f, engine::Color::white());
         })},
    };
    // Both statics last for the whole program, so every popup is made from the same table.
    static const assets::TemplateTable table{.address = kNewActivityPopup.address, .nodes = nodes};
    return table;
}
