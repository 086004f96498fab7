#include "UI/NoWifiIndicator.h"

#include <cstdint>

#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/UITweens.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"

void NoWifiIndicator::Show(bool visible) { gameObject()->SetActive(visible); }

// Each flash goes to red and back in 0.1 s each way.
void NoWifiIndicator::Blink() {
    ++blinkCount_;
    if (!m_WifiIcon) {
        return;
    }
    constexpr int kFlashes = 3;
    m_WifiIcon->SetColor(engine::Color::white());
    auto blink = tween::DOColor(*m_WifiIcon, engine::Color::red(), 0.1f);
    blink->SetLoops(kFlashes * 2, tween::LoopType::Yoyo);
    blink->SetEase(tween::Ease::InOutSine);
    blink->SetId("BlinkColor");
}

namespace {

enum class NoWifiIndicatorNode : std::uint8_t { Root, Glow, WifiIcon, AlertIcon };

}  // namespace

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
    static const assets::TemplateTable table{.address = "prefabs/NoWifiIndicator", .nodes = nodes};
    return table;
}
