#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The app store's in-app purchase service as the game uses it: the products it knows once started, with
// their local price, purchases with their receipt and transaction id, pending purchases that wait for the
// game's confirmation (also across a restart of the game), and restores. Tests stock it product by product,
// script how each purchase ends and restart it through StoreTesting.
namespace sdk::store {

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

// The store's own reasons for a failed purchase, with the store's numbers.
enum class PurchaseFailure {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCanceled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};

struct Product {
    std::string id;
    std::string isoCurrencyCode;
    double localizedPrice = 0.0;
    // The store reports a running subscription of this product.
    bool subscribed = false;
    // A purchase of this product is waiting to be confirmed (a renewal being processed).
    bool pendingPurchase = false;
    ProductType type = ProductType::Consumable;
    // The id this store sells the product under; empty when it is the product's id.
    std::string storeSpecificId{};
    // Of a bought product: the store's receipt text and the purchase's transaction id.
    std::string receipt{};
    std::string transactionId{};
};

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

// How the game answers a purchase the store reports: complete (the store forgets it) or pending (the store
// keeps it and reports it again at the next start until the game confirms it).
enum class ProcessingResult { Complete, Pending };

// The game's side of the store: every notification arrives in a later frame on the main thread.
class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(const std::string& message) = 0;
    // `product` is none for a purchase of a product the store's configuration did not define.
    virtual ProcessingResult ProcessPurchase(const std::optional<Product>& product) = 0;
    virtual void OnPurchaseFailed(const std::optional<Product>& product, PurchaseFailure reason,
                                  const std::string& message) = 0;
};

class Store {
public:
    static bool IsInitialized();
    // The product of that id, or nothing before the store has started or for an id it does not sell.
    static std::optional<Product> FindProduct(std::string_view id);

    // Starts the store with the products the game sells; the listener hears the outcome, then every
    // purchase still waiting for confirmation. The listener must outlive the store's run.
    static void Initialize(std::vector<ProductDefinition> definitions, StoreListener* listener);
    // Adds product definitions to a started store; `done(success)` in a later frame.
    static void FetchAdditionalProducts(std::vector<ProductDefinition> definitions, std::function<void(bool)> done);
    static const std::vector<ProductDefinition>& Definitions();
    // Asks the store to buy the product; the listener hears the purchase or its failure.
    static void InitiatePurchase(std::string_view productId);
    // The game has granted a pending purchase: the store forgets it.
    static void ConfirmPendingPurchase(const Product& product);
    // Apple stores only: the store reports every owned non-consumable and subscription again, then
    // `done(success, message)`. Other stores report success with no message at once.
    static void RestoreTransactions(std::function<void(bool success, const std::string& message)> done);
    static bool IsAppleStore();
    // The store-specific code and text of the last failure, as the transaction history records them.
    static const std::string& LastFailureCode();
    static const std::string& LastFailureDescription();
};

}  // namespace sdk::store
