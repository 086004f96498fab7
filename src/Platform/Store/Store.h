#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The app store's in-app purchase service as the game uses it: the products it knows once started, with
// their local price, and which subscriptions it reports as running. Tests start it and set it up product by
// product through StoreTesting.
namespace sdk::store {

struct Product {
    std::string id;
    std::string isoCurrencyCode;
    double localizedPrice = 0.0;
    // The store reports a running subscription of this product.
    bool subscribed = false;
    // A purchase of this product is waiting to be confirmed (a renewal being processed).
    bool pendingPurchase = false;
};

class Store {
public:
    static bool IsInitialized();
    // The product of that id, or nothing before the store has started or for an id it does not sell.
    static std::optional<Product> FindProduct(std::string_view id);
};

}  // namespace sdk::store
