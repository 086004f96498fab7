#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "PlayFab/LVPurchaseFailureReason.h"

// The game's ads service over the advertising SDK. Holds the rewarded-ad operations used so far.
class AdManager {
public:
    bool IsRewardedAdLoaded() const;
    // Shows `numberOfAds` rewarded ads in a row, then calls `onAdFinished`; the first ad that fails or is
    // cancelled stops the row and reports why.
    void ShowRewardedAds(std::int32_t numberOfAds, const std::string& placement, std::function<void()> onAdFinished,
                         std::function<void(LVPurchaseFailureReason)> onAdFailedOrCanceled);

private:
    void ShowNext(std::int32_t remaining, const std::string& placement, const std::function<void()>& onAdFinished,
                  const std::function<void(LVPurchaseFailureReason)>& onAdFailedOrCanceled);
};
