#pragma once

#include <cstdint>
#include <string>

// The offers that pay a bonus for a rewarded ad; each reports its outcome the same way.
class RewardedOfferController {
public:
    // "rewarded_offer" with the offer, where it was made, how it ended and what it paid.
    static void SendRewardedOfferEvent(const std::string& offerType, const std::string& placement,
                                       const std::string& result, const std::string& currency, std::int32_t amount);
};
