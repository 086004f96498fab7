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
using layout::ButtonParts;
using layout::TermLabel;

assets::TemplateNode Line(N id, std::string_view name, N panel, assets::Binding bind) {
    return {.id = id, .name = name, .parent = panel, .make = Add<ui::RectTransform, ui::Text>(), .binds = {bind}};
}

// One account's panel, its rows in the order of the node ids from `panel` on; the side names its title term.
void AddPanel(std::vector<assets::TemplateNode>& rows, N panel, std::string_view name, std::string_view side) {
    const auto at = [panel](int offset) { return static_cast<N>(static_cast<int>(panel) + offset); };
    rows.push_back({.id = panel,
                    .name = name,
                    .parent = N::Root,
                    .make = Add<ui::RectTransform, ui::Image, V>(
                        [side](ui::RectTransform&, ui::Image&, V& view) { view.m_Side = std::string(side); }),
                    .binds = {Bind<&CompareDevicesController::m_Devices>()}});
    rows.push_back(Line(at(1), "Title", panel, Bind<&V::m_Title>(panel)));
    rows.push_back(Line(at(2), "Date", panel, Bind<&V::m_Date>(panel)));
    rows.push_back(Line(at(3), "Played", panel, Bind<&V::m_Played>(panel)));
    rows.push_back(Line(at(4), "Coins", panel, Bind<&V::m_Coins>(panel)));
    rows.push_back(Line(at(5), "Gems", panel, Bind<&V::m_Gems>(panel)));
    rows.push_back(Line(at(6), "Diamonds", panel, Bind<&V::m_Diamonds>(panel)));
    rows.push_back(Line(at(7), "VizurLevel", panel, Bind<&V::m_VizurLevel>(panel)));
    rows.push_back({.id = at(8), .name = "Button", .parent = panel, .make = ButtonParts(), .binds = {Bind<&V::Button>(panel)}});
    rows.push_back({.id = at(9), .name = "Label", .parent = at(8), .make = TermLabel("comparedevice_keep")});
}

std::vector<assets::TemplateNode> Rows() {
    using C = CompareDevicesController;
    std::vector<assets::TemplateNode> rows = {
        {.id = N::Root, .make = Add<ui::RectTransform, ui::Image, C>(), .active = false},
        {.id = N::ServiceIcon,
         .name = "ServiceIcon",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image>(),
         .binds = {Bind<&C::m_UsedServiceIcon>()}},
        {.id = N::CancelButton,
         .name = "CancelButton",
         .parent = N::Root,
         .make = ButtonParts(),
         .binds = {Bind<&C::m_CancelButton>()}},
        {.id = N::CancelLabel, .name = "Label", .parent = N::CancelButton, .make = TermLabel("UI/cancel")},
    };
    AddPanel(rows, N::ThisDevice, "ThisDevice", "this");
    AddPanel(rows, N::OtherDevice, "OtherDevice", "other");
    return rows;
}

}  // namespace

const assets::TemplateTable& CompareDevicesScreenTemplate() {
    static const std::vector<assets::TemplateNode> nodes = Rows();
    static const assets::TemplateTable table{.address = kCompareDevicesScreen.address, .nodes = nodes};
    return table;
}
