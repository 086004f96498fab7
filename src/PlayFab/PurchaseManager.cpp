/*
 * Runs purchases from start to grant: it registers the catalog's real-money products with the
 * store, starts purchases, fulfils what the store reports and keeps subscriptions in step with it.
 * A real-money purchase waits in m_ActivePurchases until ProcessPurchase or OnPurchaseFailed
 * brings the store's answer, which is matched to it by product id. Purchases with backend currency
 * bypass the store and are guarded by m_PurchaseInProgress instead. Transaction ids already
 * fulfilled are kept in PlayerPrefs, so a repeated report is not granted twice.
 * UpdateSubscriptionItems compares store, inventory and catalog, but only once m_StoreStarted is
 * set.
 */
#include "PlayFab/PurchaseManager.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <map>
#include <set>

#include "Data/Config/ConfigValues.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/CatalogItemsManager.h"
#include "Data/Economy/Resource.h"
#include "Data/Economy/SoftCurrencyManager.h"
#include "Data/Economy/UserInventory.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/StatisticsData.h"
#include "Data/Player/UserData.h"
#include "Platform/Backend/PlayFabClient.h"
#include "Platform/Engine/EnumNames.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Json/Json.h"
#include "PlayFab/LVCallResult.h"
#include "PlayFab/LVPurchaseFailureReason.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/PlayFabRequestQueue.h"
#include "PlayFab/ServerSettings.h"
#include "Utilities/AnalyticsEvents.h"
#include "Utilities/CoroutineManager.h"
#include "Utilities/LVDebug.h"
#include "Utilities/Strings.h"

namespace {

using sdk::store::ProcessingResult;
using sdk::store::Product;
using sdk::store::ProductType;

// Seconds between two looks of WaitForStoreInitialized at its condition.
constexpr float kStoreCheckInterval = 0.5F;
// Bounds the list that RememberGranted writes to PlayerPrefs; beyond it the oldest ids are
// dropped.
constexpr std::size_t kGrantedTransactionsKept = 256;

// Either sign is enough: the catalog class, or the marker anywhere in the id. The id is lowercased
// first, so "LT.Subscription.Gold" counts as well.
bool IsSubscriptionItem(const sdk::playfab::ItemInstance& item) {
    const std::string lower = Strings::ToLowercase(item.ItemId);
    return item.ItemClass == CatalogItemsManager::Subscription || lower.find("lt.subscription.") != std::string::npos;
}

// Any class other than the two named ones, an empty one included, is sold as a consumable.
ProductType KindOfCatalogItem(const LTCatalogItem& item) {
    if (item.ItemClass == CatalogItemsManager::Subscription) {
        return ProductType::Subscription;
    }
    return item.ItemClass == CatalogItemsManager::NonConsumable ? ProductType::NonConsumable : ProductType::Consumable;
}

// False as long as the title data or its values are absent, so the callers then use the "lt_"
// names.
bool OldRevenueForm() {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    return titleData && titleData->ConfigValues() && titleData->ConfigValues()->oldRevenueTrackingAndroid;
}

// Internal testers see their revenue events in the log instead of sending them to attribution.
void ShowTesterToast(const std::string& text) { LVDebug::Log(LogTag::IAP, "[toast] " + text); }

std::string PriceText(double price) { return Strings::String(price); }

// Without a product the event is still sent, with an empty Doc in place of the id.
void QueueProductEvent(const std::string& name, const std::optional<Product>& product) {
    PlayFabRequestQueue::Instance().QueuePlayStreamEvent(
        name, serial::Doc{{"product", product ? serial::Doc(product->id) : serial::Doc()}});
}

void AddPurchaseStatistic() {
    if (PlayFabManager* manager = PlayFabManager::GetInstance()) {
        manager->AddPlayerStatistics("purchases", 1, nullptr);
    }
}

// Ids are stored one to a line, oldest first. "a\nb\n" gives "a" (start 0, end 1) and "b" (start
// 2, end 3), then start is 4, the size, and the loop ends. Blank lines are skipped.
std::vector<std::string> ReadGrantedTransactions() {
    std::vector<std::string> ids;
    std::string list = engine::PlayerPrefs::GetString(PurchaseManager::GrantedTransactionsKey);
    std::size_t start = 0;
    while (start < list.size()) {
        // find returns npos when the last id has no newline after it; min turns that into the end
        // of the text.
        const std::size_t end = std::min(list.find('\n', start), list.size());
        if (end > start) {
            ids.push_back(list.substr(start, end - start));
        }
        start = end + 1;
    }
    return ids;
}

void LeaveFailureCrumb(const std::optional<Product>& product, LVPurchaseFailureReason reason) {
    AnalyticsEvents::BreadCrumb()("purchase_failed:" + (product ? product->id : std::string()) + ":" +
                                  std::string(engine::EnumName(reason)));
}

// A cast by number: each store reason must have the same value in LVPurchaseFailureReason.
// Renumbering either enum changes the reason that buyers and events are given.
LVPurchaseFailureReason FromStore(sdk::store::PurchaseFailure reason) {
    return static_cast<LVPurchaseFailureReason>(static_cast<std::int32_t>(reason));
}

}  // namespace

// Starting the store.

void PurchaseManager::InitializeStoreServices() { InitializePurchasing(); }

// Called for the first start and again whenever products may have been added. Only catalog items
// with a real-money price that the store does not know yet are collected: with ten such items and
// eight known, two definitions remain.
void PurchaseManager::InitializePurchasing() {
    std::vector<sdk::store::ProductDefinition> definitions;
    if (const PlayFabManager* manager = PlayFabManager::GetInstance()) {
        for (const auto& [id, item] : manager->CatalogItems().CatalogItems()) {
            if (item && item->VirtualCurrencyPrices.contains(std::string(Resource::REAL_MONEY)) &&
                !GetPurchaseProduct(id)) {
                definitions.push_back({id, KindOfCatalogItem(*item)});
            }
        }
    }
    // While the first start is under way, further calls return here and their definitions are
    // dropped. Nothing is lost by it, since OnInitialized runs this method again and collects
    // whatever the store still lacks.
    if (!m_StoreStarted) {
        if (!m_StoreStarting) {
            m_StoreStarting = true;
            sdk::store::Store::Initialize(std::move(definitions), this);
        }
        return;
    }
    // Nothing new to fetch, so listeners are told at once rather than left waiting for a fetch
    // that never starts.
    if (definitions.empty()) {
        StoreReady().Invoke();
        return;
    }
    sdk::store::Store::FetchAdditionalProducts(std::move(definitions), [](bool success) {
        PurchaseManager& purchases = Instance();
        if (success) {
            purchases.StoreReady().Invoke();
        } else {
            purchases.OnInitializeFailed("additional products unavailable");
        }
    });
}

void PurchaseManager::OnInitialized() {
    // Captures nothing and goes through Instance(), as it may run long after this method has
    // returned.
    auto keep = [] {
        PurchaseManager& purchases = Instance();
        purchases.m_StoreStarting = false;
        // Must be set before InitializeStoreServices: with both flags false, InitializePurchasing
        // would take the first-start branch and initialize the store again.
        purchases.m_StoreStarted = true;
        purchases.InitializeStoreServices();
        purchases.StoreReady().Invoke();
        purchases.UpdateSubscriptionItems("purchases_initialized");
    };
    const PlayFabManager* manager = PlayFabManager::GetInstance();
    const float delay = manager ? manager->CurrentServerSettings().delayedPurchasesInitialization : 0.0F;
    // During the delay m_StoreStarting stays true, which holds off a second start, and
    // m_StoreStarted stays false, so ProcessPurchase answers Pending to anything the store reports
    // in the meantime.
    if (delay > 0.0F) {
        CoroutineManager::RunAfterDelay(delay, keep);
    } else {
        keep();
    }
}

// Serves two failures. If the first start failed, clearing m_StoreStarting lets a later
// InitializePurchasing try again and no one is told the store is ready. If only a fetch of
// additional products failed, the store still runs with those it knows, so StoreReady is invoked
// all the same.
void PurchaseManager::OnInitializeFailed(const std::string& message) {
    LVDebug::LogWarning(LogTag::IAP, "Store failed to start: " + message);
    m_StoreStarting = false;
    if (m_StoreStarted) {
        StoreReady().Invoke();
    }
}

std::optional<Product> PurchaseManager::GetPurchaseProduct(std::string_view productId) const {
    return sdk::store::Store::FindProduct(productId);
}

// Calls onSuccess before returning if the condition already holds; otherwise a routine polls for
// it. Exactly one of the callbacks is meant to end the wait, and both are called without a test,
// so neither may be empty.
void PurchaseManager::WaitForStoreInitialized(std::function<bool()> check, std::function<void()> onSuccess,
                                              Failed onFail) {
    if (check()) {
        onSuccess();
        return;
    }
    // The routine takes its state as parameters and not as captures: parameters passed by value
    // are copied into the coroutine's frame, while the lambda object itself is gone after this
    // statement and captures would dangle at the first co_yield.
    CoroutineManager::StartRoutine([](std::function<bool()> check, std::function<void()> onSuccess,
                                      Failed onFail) -> engine::Routine {
        // The check follows the pause, so a limit of 2.0 seconds would mean looks at 0.5, 1.0, 1.5
        // and 2.0.
        for (float waited = 0.0F; waited < StoreWaitSeconds; waited += kStoreCheckInterval) {
            co_yield CoroutineManager::Seconds(kStoreCheckInterval);
            if (check()) {
                onSuccess();
                co_return;
            }
        }
        // Shared by all copies of the callback below, so that a dialog that calls it twice still
        // reports the failure once.
        auto failed = std::make_shared<bool>(false);
        const std::function<void()> ok = [failed, onFail] {
            if (!std::exchange(*failed, true)) {
                onFail(LVPurchaseFailureReason::PurchasesNotInitialized);
            }
        };
        // With a listener present, the buyer's failure waits until the dialog calls back; without
        // one it is reported directly.
        if (StoreNotReadyDialog().Empty()) {
            ok();
        } else {
            StoreNotReadyDialog().Invoke(ok);
        }
    }(std::move(check), std::move(onSuccess), std::move(onFail)));
}

// The listener is handed the callback that reports the failure and has to call it when the dialog
// is done.
engine::Event<const std::function<void()>&>& PurchaseManager::StoreNotReadyDialog() {
    static engine::Event<const std::function<void()>&> event;
    return event;
}

engine::Event<>& PurchaseManager::StoreReady() {
    static engine::Event<> event;
    return event;
}

// Buying.

void PurchaseManager::BuyProductWithRealMoney(const std::string& productId, std::function<void()> success,
                                              Failed failed) {
    if (productId.empty()) {
        LVDebug::Verify(false, LogTag::IAP, "This Product has no definition.");
        failed(LVPurchaseFailureReason::InternalError);
        return;
    }
    // Waits for this one product and not for the store in general, so an id the store never learns
    // of ends in the failure path even when the store runs.
    WaitForStoreInitialized([productId] { return Instance().GetPurchaseProduct(productId).has_value(); },
                            [productId, success, failed] { Instance().Buy(productId, success, failed); }, failed);
}

void PurchaseManager::Buy(const std::string& productId, std::function<void()> success, Failed failed) {
    if (PurchaseInProgress()) {
        failed(LVPurchaseFailureReason::ExistingPurchasePending);
        return;
    }
    // Recorded before the store is asked, so that its answer finds the entry however soon it
    // comes. MatchActivePurchase and FailActivePurchase call the two callbacks untested, so both
    // must be set.
    m_ActivePurchases.push_back({productId, std::move(success), std::move(failed)});
    sdk::store::Store::InitiatePurchase(productId);
    PlayFabRequestQueue::Instance().QueuePlayStreamEvent("start_purchase", serial::Doc{{"product", productId}});
    if (!ServerSettings::IsInternal()) {
        AnalyticsEvents::Send()("af_initiated_checkout",
                                AppsFlyerContent::BasicProgress | AppsFlyerContent::PlayFab,
                                {{"af_content_id", productId}});
    }
}

// Buying with backend currency.

void PurchaseManager::BuyItemWithVirtualCurrency(const std::string& itemId, const std::shared_ptr<Resource>& price,
                                                 std::function<void()> success, Failed failed) {
    if (PurchaseInProgress()) {
        if (failed) {
            failed(LVPurchaseFailureReason::ExistingPurchasePending);
        }
        return;
    }
    // From here on each outcome has to pass through FinishVirtualPurchase or FailVirtualPurchase,
    // the two places that clear the flag; a path that skipped them would leave the flag set and
    // block later purchases.
    m_PurchaseInProgress = true;
    // No price, a free one or an amount of zero or less all lead to a plain grant, so the backend
    // is never asked to sell for such an amount.
    if (!price || price->IsFree() || price->Amount <= 0) {
        GrantFreeItem(itemId, std::move(success), std::move(failed));
    } else {
        PurchaseItemForCurrency(itemId, *price, std::move(success), std::move(failed));
    }
}

// The grant is a queued call: its error callback also hears the attempts the queue tries again, and only the
// last attempt's answer ends the purchase.
void PurchaseManager::GrantFreeItem(const std::string& itemId, std::function<void()> success, Failed failed) {
    PlayFabManager* manager = PlayFabManager::GetInstance();
    if (!manager) {
        FailVirtualPurchase(failed, LVPurchaseFailureReason::InternalError);
        return;
    }
    manager->GrantItemsToUserCall(
        "currency", {Resource::Make(ResType::CatalogItem, 1, itemId)}, {},
        [itemId, success](const LVCallResult&) { Instance().FinishVirtualPurchase(itemId, success); },
        [failed](const LVCallResult& result) {
            // A timeout with retries left, for example, is not the end: the flag stays set and the
            // buyer hears nothing until a later attempt answers.
            const bool triedAgain = result.ShouldRetryRequest() || (result.IsTimedOut() && result.HasRetriesLeft());
            if (!triedAgain) {
                Instance().FailVirtualPurchase(failed, LVPurchaseFailureReason::UnspecifiedServerError);
            }
        });
}

void PurchaseManager::PurchaseItemForCurrency(const std::string& itemId, const Resource& price,
                                              std::function<void()> success, Failed failed) {
    // A price without a currency id is charged in COINS.
    sdk::playfab::PurchaseItemRequest request{itemId, price.ID().empty() ? std::string(Resource::COINS) : price.ID(),
                                              price.Amount};
    sdk::playfab::PlayFabClient::PurchaseItem(
        request,
        [itemId, success](const sdk::playfab::PurchaseItemResult&) { Instance().FinishVirtualPurchase(itemId, success); },
        [failed](const sdk::playfab::PlayFabError& error) {
            LVDebug::LogWarning(LogTag::IAP, "Purchase with currency refused: " + error.ErrorMessage);
            Instance().FailVirtualPurchase(failed, error.Error == "InsufficientFunds"
                                                       ? LVPurchaseFailureReason::InsufficientFunds
                                                       : LVPurchaseFailureReason::UnspecifiedServerError);
        });
}

void PurchaseManager::FinishVirtualPurchase(const std::string& itemId, const std::function<void()>& success) {
    // Cleared before the callback, so that success can start the next purchase itself.
    // FailVirtualPurchase keeps the same order.
    m_PurchaseInProgress = false;
    if (success) {
        success();
    }
    UserData::Instance().OnPurchaseItem(itemId);
}

void PurchaseManager::FailVirtualPurchase(const Failed& failed, LVPurchaseFailureReason reason) {
    m_PurchaseInProgress = false;
    if (failed) {
        failed(reason);
    }
}

void PurchaseManager::RestorePurchases(std::function<void(bool, const std::string&)> restored) {
    // Covers the time until the store's callback; purchases reported in between are treated by
    // ProcessPurchase as already completed ones.
    m_RestoreActive = true;
    sdk::store::Store::RestoreTransactions([restored = std::move(restored)](bool success, const std::string& message) {
        Instance().m_RestoreActive = false;
        if (restored) {
            restored(success, message);
        }
    });
}

// The store's answers. A purchase the game cannot grant is kept pending, never completed: a completed
// purchase is consumed by the store, and the player would have paid for nothing.

ProcessingResult PurchaseManager::RefuseUnprocessable(const std::optional<Product>& product,
                                                      LVPurchaseFailureReason reason, const std::string& message) {
    LVDebug::LogWarning(LogTag::IAP, message);
    LeaveFailureCrumb(product, reason);
    PlayFabRequestQueue::Instance().QueuePlayStreamEvent(
        "purchase_failed", serial::Doc{{"product", product ? serial::Doc(product->id) : serial::Doc()},
                                       {"failureReason", engine::EnumName(reason)},
                                       {"message", message}});
    // Ends the buyer's wait although the store keeps the purchase pending and may report it again
    // later.
    FailActivePurchase(product, reason);
    return ProcessingResult::Pending;
}

// Decides by order: the refusals come first and answer Pending, then transactions already
// recorded, then restored purchases, and last a fresh purchase. The checks for product and receipt
// must stay ahead of the code that reads them.
ProcessingResult PurchaseManager::ProcessPurchase(const std::optional<Product>& product) {
    if (!m_StoreStarted) {
        return RefuseUnprocessable(product, LVPurchaseFailureReason::PurchasesNotInitialized,
                                   "Purchases not initialized.");
    }
    if (!product) {
        return RefuseUnprocessable(product, LVPurchaseFailureReason::PurchaseProductEmpty,
                                   "Attempted to process purchase with unknown product. Ignoring");
    }
    if (product->receipt.empty()) {
        return RefuseUnprocessable(product, LVPurchaseFailureReason::NoReceipt,
                                   "Attempted to process purchase with no receipt: ignoring");
    }
    QueueProductEvent("purchase_processed", product);
    // Has to come before Fulfil, which records the id itself.
    if (WasGranted(product->transactionId)) {
        // The store reports a transaction again (a restore, or a restart before it heard the confirmation).
        return ProcessingResult::Complete;
    }
    if (m_RestoreActive) {
        // A restored subscription is completed without a grant here; UpdateSubscriptionItems
        // starts it if the store says it is subscribed and the inventory lacks it.
        if (product->type != ProductType::Subscription) {
            Fulfil(*product, true);
        }
        return ProcessingResult::Complete;
    }
    Fulfil(*product, false);
    // Pending is right even after success: with alreadyCompleted false, every path through Fulfil
    // confirms the purchase itself, after its contents were handed out.
    return ProcessingResult::Pending;
}

// Records, reports and delivers one purchase. alreadyCompleted is true for restored ones, which
// ProcessPurchase answers with Complete, so they must not be confirmed a second time.
void PurchaseManager::Fulfil(const Product& product, bool alreadyCompleted) {
    RememberGranted(product.transactionId);
    const bool subscription = product.type == ProductType::Subscription;
    // Subscriptions report their revenue through StartSubscription, so counting them here too
    // would report them twice.
    if (!subscription) {
        ReportRevenue(product);
    }
    AddPurchaseStatistic();
    if (subscription) {
        // Held by the inventory and by the local set means a renewal: it is neither started nor
        // granted again.
        if (UserData::Instance().Inventory->IsItemGranted(product.id) && m_InventorySubscriptions.contains(product.id)) {
            // A renewal nobody waits for is confirmed all the same: an unconfirmed purchase is refunded.
            if (!MatchActivePurchase(product, "restored_subscription", alreadyCompleted) && !alreadyCompleted) {
                sdk::store::Store::ConfirmPendingPurchase(product);
            }
            return;
        }
        StartSubscription(product.id);
    } else {
        UserData::Instance().CountPurchaseMade();
    }
    QueueProductEvent("purchase_success", product);
    // If a buyer waits, the success callback takes the place of the grant below. Otherwise, as
    // after a restart in the middle of a purchase, the contents are granted here first and
    // confirmed afterwards.
    if (MatchActivePurchase(product, "iap", alreadyCompleted)) {
        return;
    }
    GrantProductContents(product, "pending", "buy");
    if (!alreadyCompleted) {
        sdk::store::Store::ConfirmPendingPurchase(product);
    }
    if (PlayFabManager* manager = PlayFabManager::GetInstance()) {
        manager->LogPurchaseCall(product, "pending_iap");
    }
}

// Returns true if a waiting purchase was ended. Only the first entry with the product's id is
// taken, so one store report ends one purchase.
bool PurchaseManager::MatchActivePurchase(const Product& product, const std::string& source, bool alreadyCompleted) {
    const auto found = std::find_if(m_ActivePurchases.begin(), m_ActivePurchases.end(),
                                    [&](const ActivePurchase& active) { return active.itemId == product.id; });
    if (found == m_ActivePurchases.end()) {
        return false;
    }
    // Moved out and erased before success runs: the callback may start another purchase, and a
    // push_back would invalidate the iterator.
    const ActivePurchase purchase = std::move(*found);
    m_ActivePurchases.erase(found);
    purchase.success();
    if (!alreadyCompleted) {
        sdk::store::Store::ConfirmPendingPurchase(product);
    }
    if (PlayFabManager* manager = PlayFabManager::GetInstance()) {
        manager->LogPurchaseCall(product, source);
    }
    UserData::Instance().OnPurchaseItem(purchase.itemId);
    return true;
}

void PurchaseManager::GrantProductContents(const Product& product, const std::string& atLocation,
                                           const std::string& source) {
    // Fulfil calls StartSubscription before this, so the product already counts as subscribed;
    // whether the inventory holds the item then decides if it is granted.
    if (product.type == ProductType::Subscription && HasSubscription(product.id) &&
        UserData::Instance().Inventory->IsItemGranted(product.id)) {
        return;
    }
    Resource::Make(ResType::CatalogItem, 1, product.id)->Grant(atLocation, source, false);
}

// One prefix is used for the event and its keys alike: the old form sends "af_purchase" with
// "af_revenue", the other "lt_purchase" with "lt_revenue".
void PurchaseManager::ReportRevenue(const Product& product) const {
    const bool oldForm = OldRevenueForm();
    const std::string prefix = oldForm ? "af_" : "lt_";
    if (ServerSettings::IsInternal()) {
        ShowTesterToast(prefix + "purchase - " + product.id + " - " + product.isoCurrencyCode + " - " +
                        PriceText(product.localizedPrice));
        return;
    }
    AFData data;
    data[prefix + "content_id"] = product.id;
    data[prefix + "currency"] = product.isoCurrencyCode;
    data[prefix + "revenue"] = product.localizedPrice;
    data[prefix + "quantity"] = std::int64_t{1};
    AnalyticsEvents::Send()(prefix + "purchase", AppsFlyerContent::BasicProgress | AppsFlyerContent::PlayFab,
                            data);
}

void PurchaseManager::OnPurchaseFailed(const std::optional<Product>& product, sdk::store::PurchaseFailure storeReason,
                                       const std::string& given) {
    const LVPurchaseFailureReason reason = FromStore(storeReason);
    const std::string message = given.empty() ? sdk::store::Store::LastFailureDescription() : given;
    serial::Doc parameters{{"product", product ? serial::Doc(product->id) : serial::Doc()},
                           {"failureReason", engine::EnumName(reason)},
                           {"errorCode", sdk::store::Store::LastFailureCode()}};
    if (!message.empty()) {
        parameters["message"] = message;
    }
    // A plain cancel by the user without any message is not sent as an event. The breadcrumb and
    // the buyer's callback below still follow.
    if (!message.empty() || reason != LVPurchaseFailureReason::UserCanceled) {
        PlayFabRequestQueue::Instance().QueuePlayStreamEvent("purchase_failed", std::move(parameters));
    }
    LeaveFailureCrumb(product, reason);
    FailActivePurchase(product, reason);
}

// A failure without a product still ends the one purchase that runs, so that the buyer hears of it and the
// next purchase is not refused as pending forever.
void PurchaseManager::FailActivePurchase(const std::optional<Product>& product, LVPurchaseFailureReason reason) {
    // Stays at end() when nothing can be matched for certain. With two purchases running and no
    // product given, neither is failed, since the wrong buyer might be told.
    auto found = m_ActivePurchases.end();
    if (product) {
        found = std::find_if(m_ActivePurchases.begin(), m_ActivePurchases.end(),
                             [&](const ActivePurchase& active) { return active.itemId == product->id; });
    } else if (m_ActivePurchases.size() == 1) {
        found = m_ActivePurchases.begin();
    }
    if (found == m_ActivePurchases.end()) {
        return;
    }
    const ActivePurchase purchase = std::move(*found);
    m_ActivePurchases.erase(found);
    purchase.failed(reason);
}

bool PurchaseManager::WasGranted(const std::string& transactionId) const {
    // An empty id never counts as granted, and RememberGranted does not store one.
    const auto granted = ReadGrantedTransactions();
    return !transactionId.empty() && std::find(granted.begin(), granted.end(), transactionId) != granted.end();
}

// Saved at once: a kill right after the grant must not let the store's next report grant it again.
void PurchaseManager::RememberGranted(const std::string& transactionId) {
    if (transactionId.empty()) {
        return;
    }
    auto granted = ReadGrantedTransactions();
    granted.push_back(transactionId);
    // With 256 ids kept, adding one makes 257 and skip is 1, so the oldest goes; with 10 ids skip
    // is 0 and all are written back.
    const std::size_t skip = granted.size() > kGrantedTransactionsKept ? granted.size() - kGrantedTransactionsKept : 0;
    std::string list;
    for (std::size_t i = skip; i < granted.size(); ++i) {
        list += granted[i] + "\n";
    }
    engine::PlayerPrefs::SetString(GrantedTransactionsKey, std::move(list));
    engine::PlayerPrefs::Save();
}

// Subscriptions.

const std::vector<std::string>* PurchaseManager::GetSubscriptionKeys(std::string_view familyKey) {
    return Subscriptions::FamilyOf(familyKey);
}

// A key that names a family is held if any member is held; a key without a family is tested as a
// product id. Store and inventory both count as proof.
bool PurchaseManager::HasSubscription(std::string_view key) const {
    if (key.empty()) {
        return false;
    }
    auto held = [this](std::string_view id) { return HasStoreSubscription(id) || m_InventorySubscriptions.contains(id); };
    if (const auto* family = GetSubscriptionKeys(key)) {
        return std::any_of(family->begin(), family->end(), held);
    }
    return held(key);
}

// Rebuilds the set from the inventory alone, so ids that StartSubscription added ahead of the
// backend drop out unless the inventory has them by now. m_StoreActiveSubscriptions is left as it
// is. The sync must follow the rebuild because it reads the set.
void PurchaseManager::UpdateActiveSubscriptionsList(const UserInventory& inventory) {
    m_InventorySubscriptions.clear();
    for (const auto& [id, instances] : inventory.Items) {
        for (const auto& instance : instances) {
            if (IsSubscriptionItem(*instance)) {
                m_InventorySubscriptions.insert(instance->ItemId);
            }
        }
    }
    UpdateSubscriptionItems("purchases_initialized");
}

bool PurchaseManager::IsSubscriptionProduct(std::string_view productId) {
    if (!sdk::store::Store::IsInitialized()) {
        return false;
    }
    const auto product = sdk::store::Store::FindProduct(productId);
    return product && product->type == sdk::store::ProductType::Subscription;
}

// Asks in turn the subscriptions started in this run, the store's own product and, only if the
// store does not know the product, the inventory. A known product that is not subscribed is
// therefore not rescued by an inventory entry of the same id.
bool PurchaseManager::HasStoreSubscription(std::string_view productId) const {
    if (m_StoreActiveSubscriptions.contains(productId)) {
        return true;
    }
    const auto product = sdk::store::Store::FindProduct(productId);
    if (product ? product->subscribed : m_InventorySubscriptions.contains(productId)) {
        return true;
    }
    // An inventory item can keep a subscription alive by its name: for "gold", held ids such as
    // "gold.retain" or "gold.retain.2" count, whatever the store says.
    const std::string retained = std::string(productId) + ".retain";
    return std::any_of(m_InventorySubscriptions.begin(), m_InventorySubscriptions.end(),
                       [&](const std::string& held) { return held.starts_with(retained); });
}

// The older revenue form ("af_...") stays available to the configuration for the attribution dashboards
// that still read it.
void PurchaseManager::LogSubscriptionPurchase(std::string_view productId) const {
    const auto product = sdk::store::Store::FindProduct(productId);
    if (!product) {
        return;
    }
    const bool oldForm = OldRevenueForm();
    // Internal builds return here, so they neither send the event nor raise numPurchasesMade.
    if (ServerSettings::IsInternal()) {
        ShowTesterToast("af_subscribe - " + product->id + " - " + product->isoCurrencyCode + " - " +
                        PriceText(product->localizedPrice));
        return;
    }
    const std::string prefix = oldForm ? "af_" : "lt_";
    AFData data;
    data[prefix + "content_id"] = product->id;
    data[prefix + "currency"] = product->isoCurrencyCode;
    data[prefix + "revenue"] = product->localizedPrice;
    data[oldForm ? "renewal" : "lt_renewal"] = Strings::String(product->pendingPurchase);
    data[prefix + "quantity"] = std::int64_t{1};
    AnalyticsEvents::Send()(prefix + "subscribe", AppsFlyerContent::BasicProgress | AppsFlyerContent::PlayFab,
                            data);
    StatisticsData& stats = *UserData::Instance().Stats;
    stats.numPurchasesMade = StatisticsData::SaturatingIncrement(stats.numPurchasesMade);
    StatisticsData::SetDirty();
}

// Reports the start, then records it in the progress data, both local sets and the backend. Fulfil
// calls it for a purchase and UpdateSubscriptionItems for one the store has but the inventory
// lacks.
void PurchaseManager::StartSubscription(const std::string& productId) {
    UserData& user = UserData::Instance();
    // Read before GetAddStartSubscriptionData gets the id, so that recording the start cannot
    // affect it. Without progress data the subscription is not treated as new and is logged as a
    // purchase.
    const bool isNew = user.Progress && !user.Progress->subData.contains(productId);
    if (!isNew) {
        LogSubscriptionPurchase(productId);
    } else if (ServerSettings::IsInternal()) {
        ShowTesterToast("start_trial_subscription - " + productId);
    } else {
        AnalyticsEvents::Send()("start_trial_subscription",
                                AppsFlyerContent::BasicProgress | AppsFlyerContent::PlayFab,
                                {{"af_content_id", productId}});
    }
    if (user.Progress) {
        user.Progress->GetAddStartSubscriptionData(productId, isNew);
    }
    // Entered in both sets at once, so HasSubscription is true without waiting for the next
    // inventory or store update.
    m_InventorySubscriptions.insert(productId);
    m_StoreActiveSubscriptions.insert(productId);
    if (PlayFabManager* manager = PlayFabManager::GetInstance()) {
        manager->StartSubscriptionCall(productId);
    }
}

namespace {

// What one sync learnt of the subscription contents: all of them by id, and which ids a running
// subscription provides or a subscription unknown to the store may still provide.
struct SubscriptionContents {
    std::map<std::string, ResourcePtr> all;
    std::set<std::string> provided;
    std::set<std::string> unregistered;
};

// Sorts one subscription's contents into the sets. An id found in several subscriptions is stored
// once in all, but each subscription adds its own mark, so one active subscription is enough to
// make it provided.
void CollectContents(const std::string& itemId, bool active, bool storeKnows, SubscriptionContents& contents) {
    const ResourcePtr subscription = Resource::Make(ResType::CatalogItem, 1, itemId);  // outlives the walk
    for (const ResourcePtr& content : subscription->Unbundle(false)) {
        if (!content || !content->IsOfTypeToAddOnStartup()) {
            continue;
        }
        contents.all.emplace(content->ID(), content);
        if (active) {
            contents.provided.insert(content->ID());
        } else if (!storeKnows) {
            contents.unregistered.insert(content->ID());
        }
    }
}

}  // namespace

// Works in two passes: the first starts or ends subscriptions and collects their contents, the
// second corrects the contents the player owns. The second needs the complete sets, because
// content of an ended subscription may still be provided by another.
void PurchaseManager::UpdateSubscriptionItems(const std::string& location) {
    UserData& user = UserData::Instance();
    PlayFabManager* manager = PlayFabManager::GetInstance();
    // An empty inventory stops the sync, so nothing is started, ended or taken on the strength of
    // it.
    if (!m_StoreStarted || manager == nullptr || !user.Inventory || user.Inventory->Items.empty() ||
        !TitleDataManager::Instance()) {
        return;
    }
    SubscriptionContents contents;
    for (const auto& item : manager->CatalogItems().EnumItemsOfClass(std::string(CatalogItemsManager::Subscription))) {
        if (!item->Bundle) {
            continue;
        }
        const bool active = HasStoreSubscription(item->ItemId);
        const bool storeKnows = GetPurchaseProduct(item->ItemId).has_value();
        CollectContents(item->ItemId, active, storeKnows, contents);
        const bool held = user.Inventory->IsItemGranted(item->ItemId);
        // Only a difference calls for action. Active but not held is started; held but not active
        // is ended, though only if the store knows the product. For an unknown one the store's
        // silence proves nothing, and the item stays.
        if (held == active) {
            continue;
        }
        if (active) {
            StartSubscription(item->ItemId);
        } else if (storeKnows) {
            m_InventorySubscriptions.erase(item->ItemId);
            manager->EndSubscriptionCall(item->ItemId, location);
        }
    }
    bool taken = false;
    ResourceList granted;
    for (const auto& [id, content] : contents.all) {
        const std::int32_t amount = content->GetAmountOfKind();
        if (!contents.provided.contains(id)) {
            // Content that no active subscription provides is taken back in full: an amount of 3
            // is paid as 3. Ids marked unregistered are spared, as their subscription may still
            // run.
            if (amount > 0 && !contents.unregistered.contains(id)) {
                Resource::Make(content->Type(), amount, id)->Pay(location, "end_subscription", id, nullptr);
                taken = true;
            }
        } else if (amount <= 0) {
            // Provided but not owned, so it is granted now. The grants are gathered and go to the
            // backend as one call after the loop.
            if (ResourcePtr grant = content->Grant("subscription_init", "fix", true)) {
                granted.push_back(std::move(grant));
            }
        }
    }
    // Taking content back may have removed something that modifies currencies, so the modifiers
    // are worked out again from the inventory.
    if (taken && user.SoftCurrency) {
        user.SoftCurrency->RefreshCurrencyModifiers(*user.Inventory, PlayFabManager::ServerTime());
    }
    if (!granted.empty()) {
        manager->GrantItemsToUserCall("subscription", granted, {}, nullptr, nullptr);
    }
    if (user.Progress) {
        user.Progress->SendSubscriptionEvents();
    }
}
