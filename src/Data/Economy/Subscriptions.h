#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Utilities/Keys.h"

// The store subscriptions as the model asks about them. The purchase records live with the store, above
// the model, so the purchase manager answers through these hooks, set once at start-up; unset, the player
// holds no subscription.
class Subscriptions {
public:
    static constexpr std::string_view GoldenTicketKey = Keys::GOLDEN_TICKET_KEY;

    // The store product ids of a subscription family; nullptr for a key that names no family.
    static const std::vector<std::string>* FamilyOf(std::string_view familyKey);
    static bool IsInFamily(std::string_view familyKey, std::string_view productId);

    // True when the key, or any product of its family, is an active subscription.
    static bool IsActive(std::string_view key);
    // True when the store (or, for a product it does not know, the inventory) holds the product running.
    static bool IsRunningInStore(std::string_view productId);

    static std::function<bool(std::string_view)>& ActiveSource();
    static std::function<bool(std::string_view)>& StoreSource();
};
