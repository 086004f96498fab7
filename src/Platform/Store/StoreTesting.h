#pragma once

#include "Platform/Store/Store.h"

namespace sdk::store {

// What tests set up of the store: whether it has started and what it sells; it lasts until the static state
// is reset.
class StoreTesting {
public:
    static void SetInitialized(bool initialized);
    // Adds or replaces a product.
    static void AddProduct(Product product);
};

}  // namespace sdk::store
