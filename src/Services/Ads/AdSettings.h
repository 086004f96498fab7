#pragma once

#include <string_view>

// The advertising account's settings, fixed when the game is built: the SDK key and the ad unit of each
// placement. A release configures its own; the defaults are the publisher's test account.
namespace AdSettings {

// The mediation SDK every placement talks to, as the ad events and the developer menu name it.
constexpr std::string_view Mediator = "AppLovin";

std::string_view SdkKey();
std::string_view RewardedAdUnit();
std::string_view InterstitialAdUnit();
std::string_view BannerAdUnit();

}  // namespace AdSettings
