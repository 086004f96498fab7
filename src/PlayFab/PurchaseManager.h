#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Economy/Subscriptions.h"
#include "Utilities/ObjectSingleton.h"

class UserInventory;

// The store purchases and subscriptions of the player: it answers subscription queries and logs
// subscription purchases; it makes no purchase itself.
class PurchaseManager : public ObjectSingleton<PurchaseManager> {
public:
    static constexpr std::string_view GOLDEN_TICKET_KEY = Subscriptions::GoldenTicketKey;

    // The store product ids of a subscription family; nullptr for a key that names no family.
    static const std::vector<std::string>* GetSubscriptionKeys(std::string_view familyKey);

    // True when the key, or any product of its family, is an active subscription. An empty key names no
    // subscription and answers false.
    bool HasSubscription(std::string_view key) const;
    // Rebuilds the active subscriptions from the subscription items the inventory holds.
    void UpdateActiveSubscriptionsList(const UserInventory& inventory);
    // True when the store reports the product running, or when the store does not know the product and the
    // inventory holds it, or when the inventory holds the product's ".retain" form.
    bool HasStoreSubscription(std::string_view productId) const;
    // Reports one purchase or renewal of a subscription the store sells (its revenue to attribution) and
    // counts it among the player's purchases; nothing for a product the store does not know.
    void LogSubscriptionPurchase(std::string_view productId) const;

private:
    std::set<std::string, std::less<>> activeSubscriptions_;
};
