#include "Platform/Store/Store.h"

#include <algorithm>

#include "Platform/Engine/MainThread.h"
#include "Platform/Engine/StaticState.h"
#include "Platform/Json/Json.h"
#include "Platform/Store/StoreTesting.h"

namespace sdk::store {

namespace {

struct StoreState {
    bool initialized = false;
    bool apple = false;
    StoreListener* listener = nullptr;
    std::optional<std::string> initializeFailure;
    std::optional<std::string> restoreFailure;
    int restores = 0;
    std::vector<Product> products;
    std::vector<ProductDefinition> definitions;
    ScriptedOutcomes<PurchaseOutcome> purchases;
    std::vector<Product> unconfirmed;
    std::vector<Product> owned;
    int transactions = 0;
    std::string lastFailureCode;
    std::string lastFailureDescription;
};

StoreState& State() {
    return engine::StaticState::Fresh<StoreState>();
}

bool IsDefined(std::string_view id) {
    const auto& definitions = State().definitions;
    return std::any_of(definitions.begin(), definitions.end(), [&](const auto& d) { return d.id == id; });
}

void Forget(std::vector<Product>& list, const std::string& transactionId) {
    std::erase_if(list, [&](const Product& p) { return p.transactionId == transactionId; });
}

void Own(const Product& product) {
    if (product.type != ProductType::Consumable) {
        Forget(State().owned, product.transactionId);
        State().owned.push_back(product);
    }
}

// The store keeps a purchase until it is answered complete or confirmed, and reports it again at the next
// start; the game may confirm it while it is still processing it.
void Report(const Product& bought) {
    StoreState& state = State();
    if (state.listener == nullptr) {
        return;
    }
    if (std::none_of(state.unconfirmed.begin(), state.unconfirmed.end(),
                     [&](const Product& p) { return p.transactionId == bought.transactionId; })) {
        state.unconfirmed.push_back(bought);
    }
    std::optional<Product> product;
    if (IsDefined(bought.id)) {
        product = bought;
    }
    if (state.listener->ProcessPurchase(product) == ProcessingResult::Complete) {
        Forget(state.unconfirmed, bought.transactionId);
        Own(bought);
    }
}

void ReportLater(Product bought) {
    engine::MainThread::Post([bought = std::move(bought)] { Report(bought); });
}

void FailLater(std::optional<Product> product, PurchaseFailure reason, std::string message) {
    State().lastFailureCode = std::to_string(static_cast<int>(reason));
    State().lastFailureDescription = message;
    engine::MainThread::Post([product = std::move(product), reason, message = std::move(message)] {
        if (StoreListener* listener = State().listener) {
            listener->OnPurchaseFailed(product, reason, message);
        }
    });
}

// The receipt in the store's unified form: the store, the transaction and the store's signed payload,
// each level a JSON text inside the one around it.
std::string ReceiptFor(const Product& product, int number) {
    const serial::Json order = {{"orderId", "GPA." + std::to_string(number)}, {"productId", product.id},
                                {"purchaseState", 0}};
    const serial::Json payload = {{"json", order.dump()}, {"signature", "signed"}};
    return serial::Json{{"Store", "GooglePlay"}, {"TransactionID", product.transactionId}, {"Payload", payload.dump()}}
        .dump();
}

}  // namespace

bool Store::IsInitialized() { return State().initialized; }
bool Store::IsAppleStore() { return State().apple; }
const std::string& Store::LastFailureCode() { return State().lastFailureCode; }
const std::string& Store::LastFailureDescription() { return State().lastFailureDescription; }
const std::vector<ProductDefinition>& Store::Definitions() { return State().definitions; }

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

void Store::Initialize(std::vector<ProductDefinition> definitions, StoreListener* listener) {
    State().listener = listener;
    State().definitions = std::move(definitions);
    engine::MainThread::Post([] {
        StoreState& state = State();
        if (state.listener == nullptr) {
            return;
        }
        if (state.initializeFailure) {
            state.listener->OnInitializeFailed(*state.initializeFailure);
            return;
        }
        state.initialized = true;
        state.listener->OnInitialized();
        const std::vector<Product> waiting = state.unconfirmed;
        for (const Product& product : waiting) {
            Report(product);
        }
    });
}

void Store::FetchAdditionalProducts(std::vector<ProductDefinition> definitions, std::function<void(bool)> done) {
    for (auto& definition : definitions) {
        if (!IsDefined(definition.id)) {
            State().definitions.push_back(std::move(definition));
        }
    }
    engine::MainThread::Post([done = std::move(done)] {
        if (done) {
            done(State().initialized);
        }
    });
}

void Store::InitiatePurchase(std::string_view productId) {
    StoreState& state = State();
    std::optional<Product> product = FindProduct(productId);
    if (!product || !IsDefined(productId)) {
        FailLater(product, PurchaseFailure::ProductUnavailable, "");
        return;
    }
    const std::optional<PurchaseOutcome> outcome = state.purchases.Take();
    if (outcome && outcome->kind == PurchaseOutcome::Kind::Failed) {
        FailLater(product, outcome->reason, outcome->message);
        return;
    }
    const int number = ++state.transactions;
    product->transactionId = "T" + std::to_string(number);
    product->receipt = outcome && outcome->kind == PurchaseOutcome::Kind::WithoutReceipt ? "" : ReceiptFor(*product, number);
    if (outcome && outcome->kind == PurchaseOutcome::Kind::Interrupted) {
        state.unconfirmed.push_back(*product);
        return;
    }
    ReportLater(*product);
}

void Store::ConfirmPendingPurchase(const Product& product) {
    Forget(State().unconfirmed, product.transactionId);
    Own(product);
}

void Store::RestoreTransactions(std::function<void(bool, const std::string&)> done) {
    ++State().restores;
    if (const std::optional<std::string> failure = State().restoreFailure) {
        engine::MainThread::Post([done = std::move(done), failure] {
            if (done) {
                done(false, *failure);
            }
        });
        return;
    }
    if (!State().apple) {
        if (done) {
            done(true, "");
        }
        return;
    }
    engine::MainThread::Post([done = std::move(done)] {
        const std::vector<Product> owned = State().owned;
        for (const Product& product : owned) {
            Report(product);
        }
        if (done) {
            done(true, "");
        }
    });
}

void StoreTesting::SetInitialized(bool initialized) { State().initialized = initialized; }
void StoreTesting::SetAppleStore(bool apple) { State().apple = apple; }
ScriptedOutcomes<PurchaseOutcome>& StoreTesting::Purchases() { return State().purchases; }
void StoreTesting::FailInitialization(std::optional<std::string> message) { State().initializeFailure = std::move(message); }
void StoreTesting::FailRestores(std::optional<std::string> message) { State().restoreFailure = std::move(message); }
int StoreTesting::Restores() { return State().restores; }
const std::vector<Product>& StoreTesting::Unconfirmed() { return State().unconfirmed; }

void StoreTesting::Restart() {
    StoreState& state = State();
    state.initialized = false;
    state.listener = nullptr;
    state.definitions.clear();
}

void StoreTesting::AddProduct(Product product) {
    auto& products = State().products;
    const auto same = std::find_if(products.begin(), products.end(), [&](const Product& p) { return p.id == product.id; });
    if (same != products.end()) {
        *same = std::move(product);
    } else {
        products.push_back(std::move(product));
    }
}

}  // namespace sdk::store
