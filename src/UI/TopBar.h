#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"
#include "UI/NotificationCircle.h"

class Resource;
class ServicesHandler;
class TopBarCurrencyWidget;
class VizurXPTopBarWidget;
namespace ui {
class Button;
class RectTransform;
}  // namespace ui

// The strip along the top of the hub: the settings button with its badge, the dictionary button and one
// widget per shown resource (coins "CO", diamonds "DI", the XP level "xp"). The hub slides it in and out and
// forwards currency updates and flights to its widgets by resource id.
class TopBar : public engine::Script {
public:
    engine::Ref<ui::RectTransform> rectTransform;
    engine::Ref<ui::Button> m_SettingsButton;
    // New avatars and unread support messages, shown without a number.
    engine::Ref<NotificationCircle> m_SettingsNotification;
    engine::Ref<ui::Button> m_DictionaryButton;
    // In search order.
    std::vector<engine::Ref<TopBarCurrencyWidget>> m_CurrencyWidgets;
    // Set by the hub whenever it shows or hides the bar.
    bool IsShowing = false;

    // The first widget of exactly that resource id; nullptr for none.
    TopBarCurrencyWidget* CurrencyWidget(std::string_view resourceID) const;
    // The "xp" widget when it is the XP level widget.
    VizurXPTopBarWidget* VizurXPWidget() const;
    void EnableWidgets(bool enable);
    // The settings and dictionary buttons take taps or not.
    void EnableRightButtons(bool enable);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The services hub whose unread support count the badge hears, and the hearing's token.
    engine::Ref<ServicesHandler> m_UnreadCountSource;
    std::uint64_t m_UnreadCountToken = 0;
};
