#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Sdk/ScriptedOutcomes.h"

// The advertising SDK's interstitial unit as the game uses it; every show is recorded. Tests script
// whether it is initialised and loaded, how each load and each shown ad ends through InterstitialAdsTesting.
namespace sdk::ads {

// How one interstitial ended: closed (with or without the network's name), no ad ready, or not displayed.
enum class InterstitialResult { Closed, ClosedWithoutNetwork, Unavailable, DisplayFailed };

class InterstitialAds {
public:
    static void Initialize();
    static bool IsInitialized();
    static bool IsLoaded();
    // Asks for an ad; `onDone` in a later frame with none on success (the ad is then ready) or the SDK's
    // error text.
    static void Load(std::function<void(const std::optional<std::string>& error)> onDone);
    static int LoadCount();
    // Shows one ad; in a later frame, on the main thread, `onDisplayed` once the ad is on screen and then
    // `onDone` with how it ended.
    static void Show(std::string_view placement, const std::function<void()>& onDisplayed,
                     const std::function<void(InterstitialResult)>& onDone);
    static const std::vector<std::string>& ShownPlacements();
};

class InterstitialAdsTesting {
public:
    static void SetLoaded(bool loaded);
    // How the next shown ads end (a show without a loaded ad takes nothing); one with nothing scripted closes
    // with its network's name.
    static ScriptedOutcomes<InterstitialResult>& Shows();
    // How the next loads end: a scripted one fails with its error text.
    static ScriptedOutcomes<std::string>& Loads();
};

}  // namespace sdk::ads
