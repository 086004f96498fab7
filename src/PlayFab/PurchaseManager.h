#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Utilities/ObjectSingleton.h"

class UserInventory;

// The store purchases and subscriptions of the player. Holds the subscription queries built so far.
class PurchaseManager : public ObjectSingleton<PurchaseManager> {
public:
    static constexpr std::string_view GOLDEN_TICKET_KEY = "lt.subscription.goldenticket";

    // The store product ids of a subscription family; nullptr for a key that names no family.
    static const std::vector<std::string>* GetSubscriptionKeys(std::string_view familyKey);

    // True when the key, or any product of its family, is an active subscription. An empty key names no
    // subscription and answers false.
    bool HasSubscription(std::string_view key) const;
    // Rebuilds the active subscriptions from the subscription items the inventory holds.
    void UpdateActiveSubscriptionsList(const UserInventory& inventory);

private:
    std::set<std::string, std::less<>> activeSubscriptions_;
};
