/*
 * Describes the part chooser as a table of nodes, from which its objects are made. Each row gives
 * a node's id and parent, a callable that adds and lays out its components, and the fields that
 * are to point at them. Option builds the five rows of one button, and PartRewardSelectorTemplate
 * puts these between the panel and the confirm button. The table is built on the first call and
 * shared by later ones.
 */
#include <array>
#include <vector>

#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Progression/PartRewardSelector.h"
#include "Progression/PartRewardSelectorNodes.h"
#include "Utilities/Screens/ScreenLayout.h"

namespace {

using N = PartRewardSelectorNode;
using S = PartRewardSelector;
using O = PartRewardSelector::ItemOption;
using assets::Add;
using assets::Bind;

constexpr engine::Color kPanel{0.16F, 0.20F, 0.32F, 0.95F};
constexpr engine::Color kOption{1.0F, 0.97F, 0.88F, 1.0F};
constexpr engine::Color kChosen{1.0F, 0.80F, 0.25F, 1.0F};
constexpr engine::Color kInk{0.25F, 0.20F, 0.15F, 1.0F};
constexpr engine::Color kConfirm{0.30F, 0.62F, 0.28F, 1.0F};
constexpr engine::Vector2 kOptionSize{280.0F, 340.0F};
constexpr float kPanelHeight = 420.0F;

// Relies on the enum listing each option's nodes in the same order: Option2 plus 3 is
// Option2Selected. Reordering or inserting a node there without changing Option would bind the
// wrong parts.
constexpr N Offset(N first, int by) { return static_cast<N>(static_cast<int>(first) + by); }

// The nodes of one option button, `x` from the panel's centre: the button, its preview, its style name and
// the frame and tag shown while it is the chosen one.
std::array<assets::TemplateNode, 5> Option(N button, const char* name, float x) {
    return {{
        {.id = button,
         .name = name,
         .parent = N::Buttons,
         .make = Add<ui::RectTransform, ui::Image, ui::Button, O>([x](ui::RectTransform& rect, ui::Image& image, ui::Button&, O&) {
             // `x` is captured by value because the row is kept after Option has returned.
             layout::Pin(rect, {0.5F, 0.5F}, kOptionSize, {x, 0.0F});
             layout::Block(image, kOption);
         }),
         .binds = {Bind<&S::m_Options>(N::Root), Bind<&O::m_ButtonOption>(button)}},
        {.id = Offset(button, 1),
         .name = "Icon",
         .parent = button,
         .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
             layout::Pin(rect, {0.5F, 0.5F}, {200.0F, 200.0F}, {0.0F, 40.0F});
             // The preview takes no taps itself and leaves them to the button.
             image.SetRaycastTarget(false);
         }),
         .binds = {Bind<&O::m_ImageIcon>(button)}},
        {.id = Offset(button, 2),
         .name = "Label",
         .parent = button,
         .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
             layout::Pin(rect, {0.5F, 0.0F}, {260.0F, 60.0F}, {0.0F, 50.0F});
             // Left empty here; ShowItemsOption writes the style name once the part is known.
             layout::Write(text, "", 34.0F, kInk);
         }),
         .binds = {Bind<&O::m_TextOption>(button)}},
        {.id = Offset(button, 3),
         .name = "Selected",
         .parent = button,
         .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
             // As wide as the button and 16 high, moved down from the top edge by half its height.
             // It starts inactive, like the tag below, until ShowChosen turns both on.
             layout::Pin(rect, {0.5F, 1.0F}, {kOptionSize.x, 16.0F}, {0.0F, -8.0F});
             layout::Paint(image, kChosen);
         }),
         .active = false,
         .binds = {Bind<&O::m_SelectedItem>(button)}},
        {.id = Offset(button, 4),
         .name = "SelectedLabel",
         .parent = button,
         .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
             layout::Pin(rect, {0.5F, 1.0F}, {260.0F, 50.0F}, {0.0F, 30.0F});
             layout::WriteTerm(text, "Parts/chosen", 30.0F, kChosen);
         }),
         .active = false,
         .binds = {Bind<&O::m_SelectedLabel>(button)}},
    }};
}

}  // namespace

const assets::TemplateTable& PartRewardSelectorTemplate() {
    // `nodes` is initialised before the table that refers to it, and both are static, so the
    // returned reference stays valid.
    static const auto nodes = [] {
        // Rows put each parent ahead of its children, in the order of the enum; keep that order
        // when adding one.
        std::vector<assets::TemplateNode> rows = {
            {.id = N::Root,
             .make = Add<ui::RectTransform, S>([](ui::RectTransform& rect, S&) { layout::Stretch(rect); })},
            {.id = N::Header,
             .name = "Header",
             .parent = N::Root,
             .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
                 layout::HangFromTop(rect, {900.0F, 90.0F}, -260.0F);
                 layout::Write(text, "", 56.0F, engine::Color::white());
             }),
             .binds = {Bind<&S::m_HeaderText>()}},
            {.id = N::Buttons,
             .name = "Buttons",
             .parent = N::Root,
             .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
                 layout::Pin(rect, {0.5F, 0.0F}, {1000.0F, kPanelHeight}, {0.0F, 0.0F});
                 // With the pivot on the lower edge, anchored y = 0 rests the panel on the bottom
                 // of the screen and y = -420 puts it just below. The slide in ShowItemsOption
                 // counts on this.
                 rect.SetPivot({0.5F, 0.0F});
                 layout::Paint(image, kPanel);
             }),
             .binds = {Bind<&S::m_ButtonsContainer>()}},
        };
        // Buttons 280 wide with centres 310 apart leave gaps of 30. The outer edges lie 450 from
        // the centre, inside the 1000-wide panel's 500.
        for (const auto& option : {Option(N::Option1, "Option1", -310.0F), Option(N::Option2, "Option2", 0.0F),
                                   Option(N::Option3, "Option3", 310.0F)}) {
            rows.insert(rows.end(), option.begin(), option.end());
        }
        rows.push_back({.id = N::Confirm,
                        .name = "Confirm",
                        .parent = N::Root,
                        .make = Add<ui::RectTransform, ui::Image, ui::Button>(
                            [](ui::RectTransform& rect, ui::Image& image, ui::Button&) {
                                // The offset is 510: the panel's 420 and 90 more. As a child of
                                // the root, the button is not carried along by the panel's slide,
                                // and it stays inactive until an option is picked.
                                layout::Pin(rect, {0.5F, 0.0F}, {420.0F, 110.0F}, {0.0F, kPanelHeight + 90.0F});
                                layout::Block(image, kConfirm);
                            }),
                        .active = false,
                        .binds = {Bind<&S::m_ConfirmButton>()}});
        rows.push_back({.id = N::ConfirmLabel,
                        .name = "Label",
                        .parent = N::Confirm,
                        .make = layout::TermLabel("UI/ok")});
        return rows;
    }();
    static const assets::TemplateTable table{.address = kPartRewardSelector.address, .nodes = nodes};
    return table;
}
