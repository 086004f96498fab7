#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Economy/Subscriptions.h"
#include "Platform/Engine/Event.h"
#include "Platform/Store/Store.h"
#include "Utilities/ObjectSingleton.h"

class LVCallResult;
class Resource;
class UserInventory;
enum class LVPurchaseFailureReason : std::int32_t;

// The game's door to the platform store: it registers what the catalogue sells for real money, buys one
// product at a time, grants what the store reports bought (each store transaction once, also across
// restarts), restores, and keeps the player's subscriptions in step with the store and the inventory.
class PurchaseManager : public ObjectSingleton<PurchaseManager>, public sdk::store::StoreListener {
public:
    using Failed = std::function<void(LVPurchaseFailureReason)>;
    static constexpr std::string_view GOLDEN_TICKET_KEY = Subscriptions::GoldenTicketKey;
    // How long a purchase waits for the store to know its product.
    static constexpr float StoreWaitSeconds = 8.0F;
    // The device preference holding the store transactions already granted on this device.
    static constexpr std::string_view GrantedTransactionsKey = "granted_store_transactions";

    // Starts the store, or registers the products added since it started; after each catalogue download.
    void InitializeStoreServices();
    // Buys one store product; exactly one of the callbacks runs once the store has answered, or
    // `failed(PurchasesNotInitialized)` when the store does not know the product within 8 s.
    void BuyProductWithRealMoney(const std::string& productId, std::function<void()> success, Failed failed);
    // Buys a catalogue item with backend currency: without a price, or at a free one, the item is granted;
    // otherwise the backend takes the price ("CO" when it names no currency) and grants the item together.
    // Exactly one callback runs, once the backend has answered; a second purchase while one runs fails at
    // once with ExistingPurchasePending.
    void BuyItemWithVirtualCurrency(const std::string& itemId, const std::shared_ptr<Resource>& price,
                                    std::function<void()> success, Failed failed);
    void RestorePurchases(std::function<void(bool success, const std::string& message)> restored);
    std::optional<sdk::store::Product> GetPurchaseProduct(std::string_view productId) const;
    bool PurchaseInProgress() const { return !m_ActivePurchases.empty() || m_PurchaseInProgress; }
    bool PurchasesIsInitialized() const { return m_StoreStarted; }
    // Runs `onSuccess` once `check` passes, checking every half second for 8 s; then raises
    // StoreNotReadyDialog, whose OK calls `onFail(PurchasesNotInitialized)`.
    static void WaitForStoreInitialized(std::function<bool()> check, std::function<void()> onSuccess, Failed onFail);
    // Raised when a purchase gave up waiting for the store, with what the dialog's OK does (it runs once,
    // however often it is called): the screens show "UI/purchase_failed" with
    // "UI/purchase_failed_store_not_initialized". Without a listener the OK runs at once. Not fresh state:
    // the screens subscribe once at start-up.
    static engine::Event<const std::function<void()>&>& StoreNotReadyDialog();
    // Raised when the shop's purchase buttons should read the store again.
    static engine::Event<>& StoreReady();

    void OnInitialized() override;
    void OnInitializeFailed(const std::string& message) override;
    sdk::store::ProcessingResult ProcessPurchase(const std::optional<sdk::store::Product>& product) override;
    void OnPurchaseFailed(const std::optional<sdk::store::Product>& product, sdk::store::PurchaseFailure reason,
                          const std::string& message) override;

    // The store product ids of a subscription family; nullptr for a key that names no family.
    static const std::vector<std::string>* GetSubscriptionKeys(std::string_view familyKey);
    // True when the key, or any product of its family, is held by the store or the inventory. An empty key
    // names no subscription and answers false.
    bool HasSubscription(std::string_view key) const;
    // Rebuilds the inventory's subscriptions from the items it holds, then syncs with the store.
    void UpdateActiveSubscriptionsList(const UserInventory& inventory);
    // True when the store reports the product running, or when the store does not know the product and the
    // inventory holds it, or when the inventory holds the product's ".retain" form.
    bool HasStoreSubscription(std::string_view productId) const;
    // The store knows a subscription product of this id; false before the store has started.
    static bool IsSubscriptionProduct(std::string_view productId);
    // Makes the inventory's subscription items and their contents match what the store reports, then logs
    // the renewals of the running subscription.
    void UpdateSubscriptionItems(const std::string& location);
    // Records, reports and announces a subscription started in this run.
    void StartSubscription(const std::string& productId);
    // Reports one purchase or renewal of a subscription the store sells (its revenue to attribution) and
    // counts it among the player's purchases; nothing for a product the store does not know.
    void LogSubscriptionPurchase(std::string_view productId) const;

private:
    struct ActivePurchase {
        std::string itemId;
        std::function<void()> success;
        Failed failed;
    };

    void InitializePurchasing();
    void Buy(const std::string& productId, std::function<void()> success, Failed failed);
    sdk::store::ProcessingResult RefuseUnprocessable(const std::optional<sdk::store::Product>& product,
                                                     LVPurchaseFailureReason reason, const std::string& message);
    void Fulfil(const sdk::store::Product& product, bool alreadyCompleted);
    bool MatchActivePurchase(const sdk::store::Product& product, const std::string& source, bool alreadyCompleted);
    void GrantProductContents(const sdk::store::Product& product, const std::string& atLocation,
                              const std::string& source);
    void ReportRevenue(const sdk::store::Product& product) const;
    bool WasGranted(const std::string& transactionId) const;
    void RememberGranted(const std::string& transactionId);
    void GrantFreeItem(const std::string& itemId, std::function<void()> success, Failed failed);
    void PurchaseItemForCurrency(const std::string& itemId, const Resource& price, std::function<void()> success,
                                 Failed failed);
    void FinishVirtualPurchase(const std::string& itemId, const std::function<void()>& success);
    void FailVirtualPurchase(const Failed& failed, LVPurchaseFailureReason reason);
    void FailActivePurchase(const std::optional<sdk::store::Product>& product, LVPurchaseFailureReason reason);

    std::vector<ActivePurchase> m_ActivePurchases;
    std::set<std::string, std::less<>> m_InventorySubscriptions;
    std::set<std::string, std::less<>> m_StoreActiveSubscriptions;
    bool m_StoreStarted = false;
    bool m_StoreStarting = false;
    bool m_RestoreActive = false;
    bool m_PurchaseInProgress = false;
};
