/*
 * Describes the banner as a root strip with an icon and a label under it, in function-local
 * statics that are built on the first call and shared afterwards. The bindings fill the two
 * references that TopMessageItem::SetMessage writes through. The root starts transparent and the
 * icon inactive, so nothing shows until a message is set and its drop begins.
 */
#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "UI/TopMessageItem.h"
#include "UI/TopMessageItemNodes.h"
#include "Utilities/Screens/ScreenLayout.h"

namespace {

using N = TopMessageItemNode;
using assets::Add;
using assets::Bind;

constexpr engine::Vector2 kBanner{1000, 150};
constexpr engine::Color kStrip{0.12F, 0.16F, 0.28F, 0.95F};

}  // namespace

const assets::TemplateTable& TopMessageItemTemplate() {
    static const assets::TemplateNode nodes[] = {
        {.id = N::Root,
         .make = Add<ui::RectTransform, ui::Image, ui::CanvasGroup, TopMessageItem>(
             [](ui::RectTransform& rect, ui::Image& image, ui::CanvasGroup& group, TopMessageItem&) {
                 layout::Pin(rect, {0.5F, 1.0F}, kBanner, {0, TopMessageItem::ParkedY});
                 // With the pivot on the top edge, the anchored y places that edge: parked at 350,
                 // the 150 high strip has its bottom 200 above the parent's top.
                 rect.SetPivot({0.5F, 1.0F});
                 layout::Block(image, kStrip);
                 group.SetAlpha(0.0F);
             })},
        {.id = N::Icon,
         .name = "Icon",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
             layout::Pin(rect, {0.0F, 0.5F}, {110, 110}, {80, 0});
             layout::Paint(image, engine::Color::white());
         }),
         .active = false,
         .binds = {Bind<&TopMessageItem::m_Icon>()}},
        {.id = N::Label,
         .name = "Label",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
             // The label is 1000 - 220 = 780 wide and 150 - 20 = 130 high, and its shift of 60 to
             // the right leaves the strip's left end to the icon.
             layout::Pin(rect, {0.5F, 0.5F}, {kBanner.x - 220, kBanner.y - 20}, {60, 0});
             layout::Write(text, "", 40, engine::Color::white());
         }),
         .binds = {Bind<&TopMessageItem::m_LabelText>()}},
    };
    static const assets::TemplateTable table{.address = kTopMessageItem.address, .nodes = nodes};
    return table;
}
