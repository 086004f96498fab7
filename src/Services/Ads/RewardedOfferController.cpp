/*
 * Gathers one offer's outcome and the state of the rewarded ads into a single analytics event.
 */
#include "Services/Ads/RewardedOfferController.h"

#include "Services/Ads/AdManager.h"
#include "Utilities/AnalyticsEvents.h"

void RewardedOfferController::SendRewardedOfferEvent(const std::string& offerType, const std::string& placement,
                                                     const std::string& result, const std::string& currency,
                                                     std::int32_t amount) {
    const ::AdManager* ads = AdManager::Current();
    AFData data;
    data["offer_type"] = offerType;
    data["placement"] = placement;
    data["result"] = result;
    data["reward_currency"] = currency;
    // Widened to 64 bits before it is stored in the event data.
    data["reward_amount"] = std::int64_t{amount};
    // Without a current ad manager the field is false, so the event is still sent.
    data["ad_initialized"] = ads != nullptr && ads->IsRewardedAdsInitialized();
    AnalyticsEvents::Send()(
        "rewarded_offer", AppsFlyerContent::BasicProgress | AppsFlyerContent::LevelInfo | AppsFlyerContent::SoftBalance,
        data);
}
