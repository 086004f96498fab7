#include "Platform/Store/Store.h"

#include <algorithm>

#include "Platform/Engine/StaticState.h"
#include "Platform/Store/StoreTesting.h"

namespace sdk::store {

namespace {

struct StoreState {
    bool initialized = false;
    std::vector<Product> products;
};

StoreState& State() {
    return engine::StaticState::Fresh<StoreState>();
}

}  // namespace

bool Store::IsInitialized() { return State().initialized; }

void StoreTesting::SetInitialized(bool initialized) { State().initialized = initialized; }

void StoreTesting::AddProduct(Product product) {
    auto& products = State().products;
    const auto same = std::find_if(products.begin(), products.end(), [&](const Product& p) { return p.id == product.id; });
    if (same != products.end()) {
        *same = std::move(product);
    } else {
        products.push_back(std::move(product));
    }
}

std::optional<Product> Store::FindProduct(std::string_view id) {
    if (!State().initialized) {
        return std::nullopt;
    }
    for (const Product& product : State().products) {
        if (product.id == id) {
            return product;
        }
    }
    return std::nullopt;
}

}  // namespace sdk::store
