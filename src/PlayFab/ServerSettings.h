#pragma once

#include <optional>
#include <string_view>

// Per-player switches the backend sends at sign-in, for testers and tuning; every switch is off unless sent.
// It holds one switch, `hideBannerAds`.
class ServerSettings {
public:
    std::optional<bool> hideBannerAds;

    // A switch counts as on only when it was sent and is true. `playerPrefsID` is not consulted.
    static bool Get(std::optional<bool> value, std::string_view playerPrefsID = {}) {
        (void)playerPrefsID;
        return value.value_or(false);
    }
    // The developer menu's way to flip a switch of the current sign-in by its member name. Nothing happens
    // without a backend manager or when no switch has that name.
    static void Set(bool value, std::string_view key);
};
