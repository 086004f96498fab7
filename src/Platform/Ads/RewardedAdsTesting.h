#pragma once

#include <string>

#include "Platform/Ads/RewardedAds.h"
#include "Platform/Sdk/ScriptedOutcomes.h"

namespace sdk::ads {

// What tests script of the rewarded placement; each setting lasts until the static state is reset.
class RewardedAdsTesting {
public:
    static void SetInitialized(bool initialized);
    static void SetLoaded(bool loaded);
    // A start that never reports the SDK ready (true), or one that reports it in the next frame (false).
    static void SetStartHangs(bool hangs);
    // How the next shown ads end (a show that fails for want of a loaded ad takes nothing); an ad with
    // nothing scripted completes.
    static ScriptedOutcomes<ShowResult>& Shows();
    // How the next loads end: a scripted one fails with its error text.
    static ScriptedOutcomes<std::string>& Loads();
};

}  // namespace sdk::ads
