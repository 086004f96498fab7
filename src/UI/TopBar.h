#pragma once

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"
#include "UI/NotificationCircle.h"

// The bar along the top of the main screens. It holds the one badge that code outside the UI refreshes.
class TopBar : public engine::Script {
public:
    // The badge on the settings button: new avatars and unread support messages.
    engine::Ref<NotificationCircle> m_SettingsNotification;
};
