#include "Services/Ads/RewardedAdsPlacement.h"

#include <algorithm>
#include <cmath>

#include "GameSetup/ServicesHandler.h"
#include "PlayFab/LVPurchaseFailureReason.h"
#include "Utilities/CoroutineManager.h"
#include "Utilities/LVDebug.h"

namespace {

// What the game learns of one shown ad; the stand-in SDK reports no revenue, network, creative or country.
AFData AdEventData(const std::string& placement) {
    AFData data;
    data["placement"] = placement;
    data["revenue"] = 0.0;
    for (const char* key : {"revenue_precision", "network", "creative", "country", "mediation_group_name",
                            "mediation_ab_test_name", "mediation_ab_test_variant"}) {
        data[key] = std::string();
    }
    data["mediator"] = std::string(RewardedAdsPlacement::Mediator);
    data["banner"] = false;
    data["rewarded"] = true;
    return data;
}

}  // namespace

float RewardedAdsPlacement::RetryDelaySeconds(int failures) {
    return std::ldexp(1.0F, std::clamp(failures, 0, LongestRetryExponent));
}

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
    if (!sdk::ads::RewardedAds::IsLoaded()) {
        CreateAndLoadAd();
    }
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
    const auto fail = [&](LVPurchaseFailureReason reason) {
        if (onAdFailedOrCanceled) {
            onAdFailedOrCanceled(reason);
        }
    };
    switch (result) {
        case ShowResult::Completed:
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
            OnLoaded(std::string("display failed"));
            fail(LVPurchaseFailureReason::UnspecifiedServerError);
            return;
        case ShowResult::Failed:
            break;
    }
    fail(LVPurchaseFailureReason::AdUnavailable);
}

void RewardedAdsPlacement::SendEvent(const std::string& name, const std::string& placement, bool immediate,
                                     const std::string& error) {
    AFData data = AdEventData(placement);
    if (!error.empty()) {
        data["error"] = error;
    }
    ServicesHandler::SendAppsFlyerEvent(name, data, immediate);
}
