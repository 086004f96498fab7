#pragma once

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"
#include "UI/NotificationCircle.h"

// The bar along the top of the main screens. Holds the badges refreshed from outside the UI so far.
class TopBar : public engine::Script {
public:
    // The badge on the settings button: new avatars and unread support messages.
    engine::Ref<NotificationCircle> m_SettingsNotification;
};
