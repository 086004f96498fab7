/*
 * Describes the no-connection icon as one static table: an inactive root with the NoWifiIndicator
 * script and three images bound to its fields. The root's make step also loads the wifi sprites
 * into the script, whose Awake needs them.
 */
#include <string>

#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "UI/NoWifiIndicator.h"
#include "UI/NoWifiIndicatorNodes.h"
#include "Utilities/LVAddressables.h"

namespace {

// Frames are numbered from 1, so the names tried are "ui/wifi_1" to "ui/wifi_3".
constexpr int kWifiFrames = 3;

// The frames the wifi image cycles through, as many of them as the content holds.
void TakeWifiFrames(NoWifiIndicator& icon) {
    for (int frame = 1; frame <= kWifiFrames; ++frame) {
        // A frame that isn't found is skipped and the later ones move up. With none found the list
        // stays empty and the wifi image doesn't cycle.
        if (ui::Sprite* sprite = LVAddressables::LoadAssetSprite("ui/wifi_" + std::to_string(frame), false)) {
            icon.m_AnimationSprites.push_back(sprite);
        }
    }
}

}  // namespace

const assets::TemplateTable& NoWifiIndicatorTemplate() {
    using N = NoWifiIndicatorNode;
    using assets::Add;
    using assets::Bind;
    // The root stands first because the three images name it as their parent.
    static const assets::TemplateNode nodes[] = {
        {.id = N::Root,
         .make = Add<ui::RectTransform, NoWifiIndicator>([](ui::RectTransform&, NoWifiIndicator& icon) { TakeWifiFrames(icon); }),
         .active = false},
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
