#include "Services/Ads/AdManager.h"

#include "Platform/Ads/RewardedAds.h"

bool AdManager::IsRewardedAdLoaded() const {
    return sdk::ads::RewardedAds::IsInitialized() && sdk::ads::RewardedAds::IsLoaded();
}

void AdManager::ShowRewardedAds(std::int32_t numberOfAds, const std::string& placement,
                                std::function<void()> onAdFinished,
                                std::function<void(LVPurchaseFailureReason)> onAdFailedOrCanceled) {
    if (!sdk::ads::RewardedAds::IsInitialized()) {
        if (onAdFailedOrCanceled) {
            onAdFailedOrCanceled(LVPurchaseFailureReason::AdsNotInitialized);
        }
        return;
    }
    ShowNext(numberOfAds, placement, onAdFinished, onAdFailedOrCanceled);
}

void AdManager::ShowNext(std::int32_t remaining, const std::string& placement,
                         const std::function<void()>& onAdFinished,
                         const std::function<void(LVPurchaseFailureReason)>& onAdFailedOrCanceled) {
    if (remaining <= 0) {
        if (onAdFinished) {
            onAdFinished();
        }
        return;
    }
    sdk::ads::RewardedAds::Show(placement, [=, this](sdk::ads::ShowResult result) {
        if (result == sdk::ads::ShowResult::Completed) {
            ShowNext(remaining - 1, placement, onAdFinished, onAdFailedOrCanceled);
        } else if (onAdFailedOrCanceled) {
            onAdFailedOrCanceled(result == sdk::ads::ShowResult::Canceled ? LVPurchaseFailureReason::UserCanceled
                                                                          : LVPurchaseFailureReason::AdUnavailable);
        }
    });
}
