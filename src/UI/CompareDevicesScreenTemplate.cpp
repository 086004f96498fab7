/*
 * Describes the compare screen as a flat list of nodes that name their parent, the function that
 * builds their components and the controller or view fields they are bound to. Rows lists the
 * root, service icon and cancel button, then AddPanel appends the same ten nodes for each account.
 * The public function builds this list once and hands out the same table afterwards.
 */
#include <functional>
#include <string_view>
#include <vector>

#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "UI/CompareDevicesController.h"
#include "UI/CompareDevicesScreenNodes.h"
#include "Utilities/Screens/ScreenLayout.h"

namespace {

using N = CompareDevicesScreenNode;
using V = CompareDeviceView;
using assets::Add;
using assets::Bind;
using layout::TermLabel;

constexpr engine::Color kPage{0.12f, 0.16f, 0.28f, 1.0f};
constexpr engine::Color kPanel{0.20f, 0.26f, 0.42f, 1.0f};
constexpr engine::Vector2 kPanelSize{460.0f, 1000.0f};
constexpr engine::Vector2 kCentre{0.5f, 0.5f};

// A line of the panel, `y` above its middle; the played line sits where the date goes when it is hidden.
assets::TemplateNode Line(N id, std::string_view name, N panel, assets::Binding bind, float y) {
    return {.id = id,
            .name = name,
            .parent = panel,
            .make = Add<ui::RectTransform, ui::Text>([y](ui::RectTransform& rect, ui::Text& text) {
                layout::Pin(rect, kCentre, {440.0f, 60.0f}, {0.0f, y});
                // Starts empty; CompareDeviceView::Configure writes the text later.
                layout::Write(text, {}, 32.0f, engine::Color::white());
            }),
            .binds = {bind}};
}

// A button at `anchor` of its parent, clear of the others.
std::function<void(engine::GameObject&)> PlacedButton(engine::Vector2 anchor, engine::Vector2 position) {
    // The position is an offset from the anchor: the cancel button passes an empty one and sits
    // right on it, while a panel's button goes 400 below the centre.
    return Add<ui::RectTransform, ui::Image, ui::Button>(
        [anchor, position](ui::RectTransform& rect, ui::Image&, ui::Button&) {
            layout::Pin(rect, anchor, {360.0f, 80.0f}, position);
        });
}

// One account's panel at `anchorX` of the screen's width, its rows in the order of the node ids from `panel`
// on; the side names its title term.
void AddPanel(std::vector<assets::TemplateNode>& rows, N panel, std::string_view name, std::string_view side,
              float anchorX) {
    // Ids are found by counting from the panel, so both panels' enumerators must stay consecutive
    // and in the same order: ThisDevice is 4 and ThisPlayed 4 + 3 = 7; OtherDevice is 14 and
    // OtherPlayed 17.
    const auto at = [panel](int offset) { return static_cast<N>(static_cast<int>(panel) + offset); };
    rows.push_back({.id = panel,
                    .name = name,
                    .parent = N::Root,
                    .make = Add<ui::RectTransform, ui::Image, V>(
                        [side, anchorX](ui::RectTransform& rect, ui::Image& image, V& view) {
                            layout::Pin(rect, {anchorX, 0.5f}, kPanelSize);
                            layout::Block(image, kPanel);
                            // The side is captured as a view and read when the node is made, so
                            // the caller's string must live that long, as the literals passed
                            // below do. "this" leads to the term comparedevice_this_device.
                            view.m_Side = std::string(side);
                        }),
                    .binds = {Bind<&CompareDevicesController::m_Devices>()}});
    // Binding with the panel's id points at the view script on that panel, whereas the panel
    // itself binds to the controller's list.
    rows.push_back(Line(at(1), "Title", panel, Bind<&V::m_Title>(panel), 440.0f));
    rows.push_back(Line(at(2), "Date", panel, Bind<&V::m_Date>(panel), 310.0f));
    rows.push_back(Line(at(3), "Played", panel, Bind<&V::m_Played>(panel), V::kDateYWithoutPlayed));
    // From here down the lines are 80 apart and 60 high, which leaves 20 between them.
    rows.push_back(Line(at(4), "Coins", panel, Bind<&V::m_Coins>(panel), 180.0f));
    rows.push_back(Line(at(5), "Gems", panel, Bind<&V::m_Gems>(panel), 100.0f));
    rows.push_back(Line(at(6), "Diamonds", panel, Bind<&V::m_Diamonds>(panel), 20.0f));
    rows.push_back(Line(at(7), "VizurLevel", panel, Bind<&V::m_VizurLevel>(panel), -60.0f));
    rows.push_back({.id = at(8),
                    .name = "Button",
                    .parent = panel,
                    .make = PlacedButton(kCentre, {0.0f, -400.0f}),
                    .binds = {Bind<&V::Button>(panel)}});
    rows.push_back({.id = at(9), .name = "Label", .parent = at(8), .make = TermLabel("comparedevice_keep")});
}

std::vector<assets::TemplateNode> Rows() {
    using C = CompareDevicesController;
    // The root starts inactive, so the screen stays unseen until CompareDevicesController::Open
    // activates it.
    std::vector<assets::TemplateNode> rows = {
        {.id = N::Root,
         .make = Add<ui::RectTransform, ui::Image, C>([](ui::RectTransform& rect, ui::Image& image, C&) {
             layout::Stretch(rect);
             layout::Block(image, kPage);
         }),
         .active = false},
        {.id = N::ServiceIcon,
         .name = "ServiceIcon",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image&) {
             layout::Pin(rect, {0.5f, 0.9f}, {120.0f, 120.0f});
         }),
         .binds = {Bind<&C::m_UsedServiceIcon>()}},
        {.id = N::CancelButton,
         .name = "CancelButton",
         .parent = N::Root,
         .make = PlacedButton({0.5f, 0.08f}, {}),
         .binds = {Bind<&C::m_CancelButton>()}},
        {.id = N::CancelLabel, .name = "Label", .parent = N::CancelButton, .make = TermLabel("UI/cancel")},
    };
    // The anchors lie 0.46 of the width apart and the panels are 460 wide, so a parent 1080 wide
    // leaves 496.8 - 460 = 36.8 between them, and one under 1000 would make them overlap. This
    // device comes first to match index 0 of m_Devices.
    AddPanel(rows, N::ThisDevice, "ThisDevice", "this", 0.27f);
    AddPanel(rows, N::OtherDevice, "OtherDevice", "other", 0.73f);
    return rows;
}

}  // namespace

const assets::TemplateTable& CompareDevicesScreenTemplate() {
    // Built before the table, which is initialized from it; both live until the program ends.
    static const std::vector<assets::TemplateNode> nodes = Rows();
    static const assets::TemplateTable table{.address = kCompareDevicesScreen.address, .nodes = nodes};
    return table;
}
