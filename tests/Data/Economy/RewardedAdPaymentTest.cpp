#include "Data/Economy/RewardedAdPayment.h"

#include <gtest/gtest.h>

#include <optional>

#include "Data/Economy/Resource.h"
#include "Data/HookCleared.h"
#include "Platform/Engine/TestHost.h"

namespace {

// A program without the ads service has no ad to show: an ad price can neither be paid nor be offered.
TEST(RewardedAdPaymentTest, WithoutTheAdsServiceAnAdPriceIsUnpaid) {
    engine::TestHost host;
    const HookCleared ready(RewardedAdPayment::ReadySource());
    const HookCleared show(RewardedAdPayment::ShowSource());
    EXPECT_FALSE(Resource(ResType::Ad, 1, "coin_ad").CanPay());
    std::optional<bool> reported;
    Resource(ResType::Ad, 2, "coin_ad").Pay("spot", "c", "i", [&reported](bool paid) { reported = paid; });
    EXPECT_EQ(reported, false);
    RewardedAdPayment::Show(1, "spot", nullptr);  // no one to tell, and no crash for it
}

}  // namespace
