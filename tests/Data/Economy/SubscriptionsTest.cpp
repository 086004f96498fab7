/*
 * Checks which product ids belong to a subscription family, and that without a purchase manager a
 * subscription counts as neither active nor running in the store.
 */
#include "Data/Economy/Subscriptions.h"

#include <gtest/gtest.h>

#include <string_view>

#include "Data/HookCleared.h"

namespace {

TEST(SubscriptionsTest, TheGoldenTicketFamilyHoldsItsThreeProducts) {
    struct Case {
        std::string_view family, product;
        bool member;
    };
    // Membership needs an exact id: the weekly product shares the prefix and is still refused. The
    // monthly product is no family key, so it does not even contain itself, and two empty strings
    // do not match each other.
    const Case cases[] = {
        {Subscriptions::GoldenTicketKey, "lt.subscription.goldenticket", true},
        {Subscriptions::GoldenTicketKey, "lt.subscription.goldenticket.monthly", true},
        {Subscriptions::GoldenTicketKey, "lt.subscription.goldenticket.yearly", true},
        {Subscriptions::GoldenTicketKey, "lt.subscription.goldenticket.weekly", false},
        {Subscriptions::GoldenTicketKey, "", false},
        {"lt.subscription.goldenticket.monthly", "lt.subscription.goldenticket.monthly", false},
        {"", "", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Subscriptions::IsInFamily(c.family, c.product), c.member) << c.family << " " << c.product;
    }
    // An id that is not a family key gives a null pointer, which callers have to check before use.
    EXPECT_EQ(Subscriptions::FamilyOf("lt.subscription.other"), nullptr);
}

// A program without the services has no purchase manager to ask: the player holds no subscription.
TEST(SubscriptionsTest, WithoutThePurchaseManagerNoSubscriptionIsHeld) {
    const HookCleared active(Subscriptions::ActiveSource());
    const HookCleared store(Subscriptions::StoreSource());
    EXPECT_FALSE(Subscriptions::IsActive(Subscriptions::GoldenTicketKey));
    EXPECT_FALSE(Subscriptions::IsRunningInStore("lt.subscription.goldenticket.monthly"));
}

}  // namespace
