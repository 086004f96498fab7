#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Services/Ads/RewardedOfferController.h"

class FinishLevelResult;

// The extra-distance offer after a won level: more distance (and its XP) for one rewarded ad, for the
// golden ticket or for diamonds; subscribers get it without being asked.
class DistanceAdController : public RewardedOfferController {
public:
    static constexpr std::string_view Placement = "double_tracks";
    // The sources the bonus is paid with.
    static constexpr std::string_view AdSource = "ad";
    static constexpr std::string_view SubscriberSource = "subscriber_benefit";

    // "rewarded_offer" of the extra-distance offer.
    static void SendRewardedOfferEvent(const std::string& result, std::int32_t extraDistance);
    // Pays the bonus earned through `source`: the distance to the active task (claiming it when that
    // completes it) and one "distanceAdWatched" call, which counts an ad only when one was watched.
    static void GrantExtraDistanceReward(const std::string& source,
                                         const std::shared_ptr<FinishLevelResult>& finishLevelResult);
    // The offer's ad: one rewarded ad, then the bonus ("ad") and `onGranted`; a failed or cancelled ad
    // floats the notice, reports "ad_failed" and runs `onCancel`. The bonus is never paid without the ad.
    static void WatchAdForBonus(const std::shared_ptr<FinishLevelResult>& finishLevelResult,
                                std::function<void()> onGranted, std::function<void()> onCancel);
};
