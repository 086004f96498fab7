#pragma once

#include <cstdint>

// What the settings screen counts for its notification circles, which the top bar's settings badge adds up.
class SettingsView {
public:
    // The counts of the player's "newavatar" markers.
    static std::int32_t NewAvatarCount();
    // The support desk's unread messages, as the services hub last heard.
    static std::int32_t NewHelpshiftMessageCount();
};
