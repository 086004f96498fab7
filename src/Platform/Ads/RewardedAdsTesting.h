#pragma once

#include "Platform/Ads/RewardedAds.h"
#include "Platform/Sdk/ScriptedOutcomes.h"

namespace sdk::ads {

// What tests script of the rewarded placement; each setting lasts until the static state is reset.
class RewardedAdsTesting {
public:
    static void SetInitialized(bool initialized);
    static void SetLoaded(bool loaded);
    // How the next shown ads end (a show that fails for want of a loaded ad takes nothing); an ad with
    // nothing scripted completes.
    static ScriptedOutcomes<ShowResult>& Shows();
};

}  // namespace sdk::ads
