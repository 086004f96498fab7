#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Platform/Engine/Event.h"
#include "PlayFab/LVPurchaseFailureReason.h"

// The game's ads service over the advertising SDK: rewarded ads, and the decision whether the banner shows.
class AdManager {
public:
    bool IsRewardedAdLoaded() const;

    // Re-decides whether the banner shows: the configuration switch is on, the server does not hide banners
    // and the player may be shown forced ads. Returns the decision.
    bool UpdateShouldShowBanner();
    bool ShouldShowBannerAd() const { return m_ShouldShowBannerAd; }
    // False once the player holds "no_forced_ads" or the golden-ticket subscription is active.
    static bool CanShowForcedAds();
    // Shows `numberOfAds` rewarded ads in a row, then calls `onAdFinished`; the first ad that fails or is
    // cancelled stops the row and reports why. Each ad's outcome arrives in a later frame; without an
    // initialised placement the failure is reported at once.
    void ShowRewardedAds(std::int32_t numberOfAds, const std::string& placement, std::function<void()> onAdFinished,
                         std::function<void(LVPurchaseFailureReason)> onAdFailedOrCanceled);

    // Tells the player that no ad could be shown, except for a player's own cancel and missing funds: raises
    // NoAdAvailable, on which the screens float "UI/no_ad_available" up from the centre of the UI hub
    // (nothing without the hub's floater template).
    static void CreateAdUnavailableFloater(LVPurchaseFailureReason reason);
    static engine::Event<>& NoAdAvailable();

private:
    bool m_ShouldShowBannerAd = false;

    // Each result arrives in a later frame; the row goes on without the manager itself.
    static void ShowNext(std::int32_t remaining, const std::string& placement,
                         const std::function<void()>& onAdFinished,
                  const std::function<void(LVPurchaseFailureReason)>& onAdFailedOrCanceled);
};
