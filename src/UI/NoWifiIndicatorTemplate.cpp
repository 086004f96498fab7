#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "UI/NoWifiIndicator.h"
#include "UI/NoWifiIndicatorNodes.h"

const assets::TemplateTable& NoWifiIndicatorTemplate() {
    using N = NoWifiIndicatorNode;
    using assets::Add;
    using assets::Bind;
    static const assets::TemplateNode nodes[] = {
        {.id = N::Root, .make = Add<ui::RectTransform, NoWifiIndicator>(), .active = false},
        {.id = N::Glow,
         .name = "Glow",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image>(),
         .binds = {Bind<&NoWifiIndicator::m_Glow>()}},
        {.id = N::WifiIcon,
         .name = "WifiIcon",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image>(),
         .binds = {Bind<&NoWifiIndicator::m_WifiIcon>()}},
        {.id = N::AlertIcon,
         .name = "AlertIcon",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image>(),
         .binds = {Bind<&NoWifiIndicator::m_AlertIcon>()}},
    };
    static const assets::TemplateTable table{.address = kNoWifiIndicator.address, .nodes = nodes};
    return table;
}
