#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Platform/Sdk/ScriptedOutcomes.h"

// The advertising SDK's banner unit as the game uses it: one banner at the top or bottom centre of the
// screen, created, shown and destroyed, with its notifications. Tests script how each banner load ends and
// raise clicks, expansions and collapses through BannerAdsTesting.
namespace sdk::ads {

enum class BannerPosition { TopCenter, BottomCenter };

struct BannerListeners {
    std::function<void()> loaded;
    std::function<void(const std::string& error)> loadFailed;
    std::function<void()> clicked;
    std::function<void()> expanded;
    std::function<void()> collapsed;
};

class BannerAds {
public:
    static void SetListeners(BannerListeners listeners);
    // Screen pixels per layout unit.
    static float ScreenDensity();
    // The banner's height for the screen's width, in layout units.
    static float AdaptiveBannerHeight();
    // Makes the banner (it loads in a later frame, on the main thread) with its background colour.
    static void Create(BannerPosition position, std::uint32_t backgroundRgba);
    static void Show();
    static void Destroy();
    // What the SDK was last asked: a banner exists, where, and whether it was asked to show.
    static bool Exists();
    static std::optional<BannerPosition> Position();
    static bool IsShowing();
};

class BannerAdsTesting {
public:
    // How the next banner loads end: a scripted one fails with its error text.
    static ScriptedOutcomes<std::string>& Loads();
    static void SetScreen(float density, float adaptiveHeight);
    static void Click();
    static void Expand();
    static void Collapse();
};

}  // namespace sdk::ads
