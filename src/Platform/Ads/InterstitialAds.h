#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Sdk/ScriptedOutcomes.h"

// The advertising SDK's interstitial placement as the game uses it; every show is recorded. Tests script
// whether it is initialised and loaded and how each shown ad ends through InterstitialAdsTesting.
namespace sdk::ads {

// How one interstitial ended: closed (with or without the network's name), no ad ready, or not displayed.
enum class InterstitialResult { Closed, ClosedWithoutNetwork, Unavailable, DisplayFailed };

class InterstitialAds {
public:
    static void Initialize();
    static bool IsInitialized();
    static bool IsLoaded();
    // Shows one ad and reports how it ended in a later frame, on the main thread.
    static void Show(std::string_view placement, const std::function<void(InterstitialResult)>& onDone);
    static const std::vector<std::string>& ShownPlacements();
};

class InterstitialAdsTesting {
public:
    static void SetLoaded(bool loaded);
    // How the next shown ads end (a show without a loaded ad takes nothing); one with nothing scripted closes
    // with its network's name.
    static ScriptedOutcomes<InterstitialResult>& Shows();
};

}  // namespace sdk::ads
