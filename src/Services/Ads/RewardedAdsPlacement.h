#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Platform/Ads/RewardedAds.h"

enum class LVPurchaseFailureReason : std::int32_t;

// The rewarded placement over the mediation SDK: it keeps an ad loading (a failed load is retried after
// 2, 4, 8 ... 64 s), shows one ad at a time and reports each step as an ad event.
class RewardedAdsPlacement : public std::enable_shared_from_this<RewardedAdsPlacement> {
public:

    // Seconds before the load after `failures` failed ones in a row.
    static float RetryDelaySeconds(int failures);

    void CreateAndLoadAd();
    int RetryAttempt() const { return m_RetryAttempt; }
    // One ad: `onAdFinished` after it closed with its reward, else `onAdFailedOrCanceled` with why.
    void ShowAd(const std::string& placement, std::function<void()> onAdFinished,
                std::function<void(LVPurchaseFailureReason)> onAdFailedOrCanceled);

private:
    void OnLoaded(const std::optional<std::string>& error);
    void OnShown(const std::string& placement, sdk::ads::ShowResult result, const std::function<void()>& onAdFinished,
                 const std::function<void(LVPurchaseFailureReason)>& onAdFailedOrCanceled);
    static void SendEvent(const std::string& name, const std::string& placement, bool immediate,
                          const std::string& error = {});

    int m_RetryAttempt = 0;
};
