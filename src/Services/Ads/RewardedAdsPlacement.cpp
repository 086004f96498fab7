/*
 * Keeps a rewarded ad loading and turns the outcome of each show into events and one of the
 * caller's two callbacks. CreateAndLoadAd and OnLoaded form the retry loop: an error raises the
 * failure count and schedules the next load, a success resets the count. ShowAd passes the request
 * to the SDK, and OnShown decides whether the player earned the reward, cancelled or got no ad.
 * Callbacks reach the placement through weak references, so a late answer after its destruction is
 * ignored.
 */
#include "Services/Ads/RewardedAdsPlacement.h"

#include "PlayFab/LVPurchaseFailureReason.h"
#include "Services/Ads/AdPlacementEvents.h"
#include "Utilities/CoroutineManager.h"
#include "Utilities/LVDebug.h"

float RewardedAdsPlacement::RetryDelaySeconds(int failures) { return AdPlacementEvents::RetryDelaySeconds(failures); }

void RewardedAdsPlacement::CreateAndLoadAd() {
    std::weak_ptr<RewardedAdsPlacement> self = weak_from_this();
    sdk::ads::RewardedAds::Load([self](const std::optional<std::string>& error) {
        if (const auto placement = self.lock()) {
            placement->OnLoaded(error);
        }
    });
}

void RewardedAdsPlacement::OnLoaded(const std::optional<std::string>& error) {
    if (!error) {
        // The count covers failures in a row, so after three failures and one success the next
        // failure waits as a first one does.
        m_RetryAttempt = 0;
        SendEvent("video_ad_loaded", "", false);
        return;
    }
    ++m_RetryAttempt;
    LVDebug::LogError(LogTag::Ads, "Rewarded ad failed to load an ad with error: " + *error);
    std::weak_ptr<RewardedAdsPlacement> self = weak_from_this();
    CoroutineManager::RunAfterDelay(RetryDelaySeconds(m_RetryAttempt), [self] {
        if (const auto placement = self.lock()) {
            placement->CreateAndLoadAd();
        }
    });
}

void RewardedAdsPlacement::ShowAd(const std::string& placement, std::function<void()> onAdFinished,
                                  std::function<void(LVPurchaseFailureReason)> onAdFailedOrCanceled) {
    LVDebug::Log(LogTag::Ads, "rewarded_show_ad: " + placement);
    // Asks for a load but does not wait for it; the checks below read the state as it is right
    // after the request.
    if (!sdk::ads::RewardedAds::IsLoaded()) {
        CreateAndLoadAd();
    }
    LVDebug::Log(LogTag::Ads, "Rewarded ShowAd");
    // The event is sent as immediate only when an ad is ready. Show is called in both cases, and
    // the caller's callbacks run from its result alone.
    SendEvent(sdk::ads::RewardedAds::IsLoaded() ? "video_ad_started" : "video_ad_unavailable", placement,
              sdk::ads::RewardedAds::IsLoaded());
    std::weak_ptr<RewardedAdsPlacement> self = weak_from_this();
    sdk::ads::RewardedAds::Show(placement, [self, placement, onAdFinished, onAdFailedOrCanceled](
                                               sdk::ads::ShowResult result) {
        if (const auto alive = self.lock()) {
            alive->OnShown(placement, result, onAdFinished, onAdFailedOrCanceled);
        }
    });
}

void RewardedAdsPlacement::OnShown(const std::string& placement, sdk::ads::ShowResult result,
                                   const std::function<void()>& onAdFinished,
                                   const std::function<void(LVPurchaseFailureReason)>& onAdFailedOrCanceled) {
    using sdk::ads::ShowResult;
    // Captures by reference, which holds because it is called only within this function and never
    // stored.
    const auto fail = [&](LVPurchaseFailureReason reason) {
        if (onAdFailedOrCanceled) {
            onAdFailedOrCanceled(reason);
        }
    };
    switch (result) {
        case ShowResult::Completed:
            // Completed and Canceled both used up the ad, so the next one is requested before the
            // caller is told.
            CreateAndLoadAd();
            SendEvent("video_ad_completed", placement, false);
            if (onAdFinished) {
                onAdFinished();
            }
            return;
        case ShowResult::Canceled:
            CreateAndLoadAd();
            SendEvent("video_ad_closed", placement, false);
            fail(LVPurchaseFailureReason::UserCanceled);
            return;
        case ShowResult::DisplayFailed:
            SendEvent("video_ad_failed", placement, false, "display failed");
            // Goes through the failed-load path, so a failed display raises the retry count and
            // delays the next load in the same way.
            OnLoaded(std::string("display failed"));
            fail(LVPurchaseFailureReason::UnspecifiedServerError);
            return;
        // This result sends no event and starts no load here; the caller gets AdUnavailable.
        case ShowResult::Failed:
            break;
    }
    fail(LVPurchaseFailureReason::AdUnavailable);
}

void RewardedAdsPlacement::SendEvent(const std::string& name, const std::string& placement, bool immediate,
                                     const std::string& error) {
    AdPlacementEvents::Send(AdPlacementEvents::AdFormat::Rewarded, name, placement, immediate, error);
}
