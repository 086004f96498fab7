// The game-action operations of the level, words and tasks, and of the economy, shop, ads and purchases: one
// call record each, built through ExeCloudScript (PlayFabManagerCallForm.cpp).

#include <utility>

#include "Data/Journey/LevelUpInfo.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/StatisticsData.h"
#include "Data/Player/UserData.h"
#include "Data/TitleData.h"
#include "Platform/Store/Store.h"
#include "PlayFab/CloudCall.h"
#include "PlayFab/CloudCallParams.h"
#include "PlayFab/DeviceInfoData.h"
#include "PlayFab/LVCallResult.h"
#include "PlayFab/LVPurchaseFailureReason.h"
#include "PlayFab/PlayFabEvents.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/PurchaseReceipt.h"
#include "Shop/ShopPlayerData.h"
#include "Utilities/AnalyticsEvents.h"

using cloud_call::ListOf;
using cloud_call::Params;

namespace {

constexpr int kRegions = static_cast<int>(TitleData::Regions);
constexpr int kCollections = static_cast<int>(TitleData::Collections);

}  // namespace

// Level, words and tasks.

void PlayFabManager::StartLevelCall() {
    // Regions are sent whether or not they are dirty, beside whatever else has changed.
    ExeCloudScript({.function = "startLevel", .sections = DirtyTitleDataFlags() | kRegions});
}

void PlayFabManager::StoreWordsMadeCall(const ResourceList& rewards, const ResourceList& prices,
                                        std::shared_ptr<const PlayerTask> changedTask) {
    // Both lists are set even when empty, so the call always carries totals. Those are reckoned
    // back from the current balances, so rewards and prices must be applied before this runs. The
    // changed task reaches the regions writer in GatherSections.
    ExeCloudScript({.function = "storeWordsMade",
                    .sections = DirtyTitleDataFlags() | kRegions,
                    .rewards = rewards,
                    .prices = prices,
                    .changedTask = std::move(changedTask)});
}

void PlayFabManager::FinishLevelCall(const ResourceList& rewards, const ResourceList& prices) {
    // The mask adds collections to the regions that the other level calls send.
    ExeCloudScript({.function = "finishLevel", .sections = EndLevelTitleDataFlags(), .rewards = rewards, .prices = prices});
}

void PlayFabManager::UpdateRegionsDataCall() {
    ExeCloudScript({.function = "softCurrencyChanged", .sections = DirtyTitleDataFlags() | kRegions});
}

void PlayFabManager::FastTravelCall(const ResourceList& prices) {
    // Shares its function name with UpdateRegionsDataCall; the prices and totals in the table are
    // what tell the two apart.
    ExeCloudScript({.function = "softCurrencyChanged", .sections = DirtyTitleDataFlags() | kRegions, .prices = prices});
}

// Sends exactly what fast travel sends, so a change to FastTravelCall changes this call as well.
void PlayFabManager::SkipTaskTimeLockCall(const ResourceList& prices) { FastTravelCall(prices); }

void PlayFabManager::ActivateTaskCall(const std::string& taskId) {
    // The task id alone fills the table, so the call goes out even when no section is dirty.
    ExeCloudScript({.function = "activateTask",
                    .sections = DirtyTitleDataFlags() | kRegions,
                    .parameters = Params({{"taskId", taskId}})});
}

// Cancelling is sent as the activation of a fixed id in place of a real task's id.
void PlayFabManager::CancelTravelTaskCall() { ActivateTaskCall("<dummy>"); }

void PlayFabManager::LevelUpCall(const LevelUpInfo& levelUpInfo, const ResourceList& rewardsToSend,
                                 const std::string& xpType) {
    // The event and the analytics record go out before the call is queued and do not depend on the
    // backend's answer; a call that fails later does not take them back.
    PlayFabEvents::LevelUpSent()(xpType, levelUpInfo.ToLevel);
    AFData data;
    data["type"] = xpType;
    data["old_level"] = std::int64_t{levelUpInfo.FromLevel};
    data["new_level"] = std::int64_t{levelUpInfo.ToLevel};
    AnalyticsEvents::Send()("level_up", AppsFlyerContent::BasicProgress, data);
    // The backend gets only the level reached; the level left behind goes to analytics alone. For
    // a step from 4 to 5 the table holds level 5. Regions go along only if they are dirty.
    ExeCloudScript({.function = "levelUp",
                    .sections = DirtyTitleDataFlags(),
                    .rewards = rewardsToSend,
                    .parameters = Params({{"type", xpType}, {"level", levelUpInfo.ToLevel}})});
}

void PlayFabManager::UpdateLetterCall(const ResourceList& prices) {
    ExeCloudScript({.function = "upgradeLetter", .sections = DirtyTitleDataFlags(), .prices = prices});
}

void PlayFabManager::LetterPowerCall(const ResourcePtr& price) {
    // One function name serves this call, ProgressDataChangedCall, GrantRewardCall and
    // GrantRewardsForPriceCall; they differ in the lists and callbacks they give.
    ExeCloudScript({.function = "claimSticker", .sections = DirtyTitleDataFlags(), .prices = ListOf(price)});
}

void PlayFabManager::ProgressDataChangedCall() {
    // Carries no lists or parameters of its own. With nothing dirty and no unsent resources the
    // table stays empty, which is the case that the skipIfEmpty test in ExeCloudScript is for.
    ExeCloudScript({.function = "claimSticker", .sections = DirtyTitleDataFlags()});
}

void PlayFabManager::AuthenticatedCall(const ResourceList& rewards) {
    // Regions and collections are forced into the mask, the same set that EndLevelTitleDataFlags
    // gives.
    ExeCloudScript({.function = "authenticated",
                    .sections = DirtyTitleDataFlags() | kRegions | kCollections,
                    .rewards = rewards});
}

// Economy, shop, ads and purchases.

void PlayFabManager::SoftCurrencyChangedCall(const ResourceList& rewards) {
    // No price list is set, so the table has a "prices" entry only if unsent prices join the call.
    ExeCloudScript({.function = "softCurrencyChanged", .sections = DirtyTitleDataFlags(), .rewards = rewards});
}

void PlayFabManager::ConsumeItemsCall(const ResourceList& rewards, const ResourceList& prices) {
    ExeCloudScript(
        {.function = "softCurrencyChanged", .sections = DirtyTitleDataFlags(), .rewards = rewards, .prices = prices});
}

void PlayFabManager::GrantRewardCall(const ResourcePtr& reward) {
    ExeCloudScript({.function = "claimSticker", .sections = DirtyTitleDataFlags(), .rewards = ListOf(reward)});
}

void PlayFabManager::GrantRewardsForPriceCall(const ResourceList& rewards, const ResourcePtr& price,
                                              std::function<void()> onSuccess,
                                              std::function<void(LVPurchaseFailureReason)> onFailed) {
    // The totals assume that price and rewards are already applied on the device, while the
    // callbacks run later, once the queue has an outcome. The wrappers drop the backend's result,
    // so the caller learns only that the call succeeded or failed.
    ExeCloudScript({.function = "claimSticker",
                    .sections = DirtyTitleDataFlags(),
                    .rewards = rewards,
                    .prices = ListOf(price),
                    .onSuccess =
                        [onSuccess = std::move(onSuccess)](const LVCallResult&) {
                            // The callback is optional, and calling an empty std::function would
                            // throw.
                            if (onSuccess) {
                                onSuccess();
                            }
                        },
                    .onError =
                        [onFailed = std::move(onFailed)](const LVCallResult&) {
                            if (onFailed) {
                                // The same reason is given for whatever made the call fail.
                                onFailed(LVPurchaseFailureReason::UnspecifiedServerError);
                            }
                        }});
}

// The totals of a purchase are the balances as they stand: the shop has not applied the purchase yet.
void PlayFabManager::BuyStoreItemCall(const ResourceList& rewards, const ResourceList& prices) {
    // Copies are needed because GetRewardsForCall rewrites the lists it is given, and these arrive
    // as const.
    std::optional<ResourceList> givenRewards = rewards;
    std::optional<ResourceList> givenPrices = prices;
    // The lists go in as parameters, not as the call's own rewards and prices, so ExeCloudScript
    // finds the totals, adds no unsent resources and reckons nothing back. With a balance of 200
    // and a price of 50 the total sent is 200; passed as the call's prices it would be 250.
    ExeCloudScript({.function = "buyShopItem",
                    .sections = ShopPlayerData::TitleDataFlag(),
                    .parameters = GetRewardsForCall(givenRewards, givenPrices, false, std::nullopt)});
}

ResourceList PlayFabManager::CollectPiggyBankCall(const ResourceList& rewards, const ResourcePtr& price,
                                                  const std::string& atLocation) {
    (void)atLocation;
    ExeCloudScript(
        {.function = "collectPiggyBank", .sections = DirtyTitleDataFlags(), .rewards = rewards, .prices = ListOf(price)});
    // Handed back as given and at once, without waiting for the backend's answer.
    return rewards;
}

void PlayFabManager::UnlockVaultCall(const ResourceList& rewards, const ResourcePtr& price) {
    // Only the vault section goes along. Other dirty sections stay dirty and leave with a later
    // call that names them.
    ExeCloudScript({.function = "unlockVault",
                    .sections = static_cast<int>(TitleData::Vault),
                    .rewards = rewards,
                    .prices = ListOf(price)});
}

void PlayFabManager::RewardedAdWatchedCall(const std::string& placement, const ResourceList& rewards,
                                           const ResourceList& prices, bool adWatched) {
    // Counted and flagged before the call is built, so that the dirty mask read below can already
    // include the new count. When no ad was watched, the call still goes out but the count stays.
    if (adWatched) {
        StatisticsData& stats = *UserData::Instance().Stats;
        stats.numAdsWatched = StatisticsData::SaturatingIncrement(stats.numAdsWatched);
        StatisticsData::SetDirty();
        PlayFabEvents::AdWatchCounted()();
    }
    // The placement's text picks the function: one that contains "distance" anywhere, in lower
    // case, counts as a distance ad, and its call also sends regions and collections.
    const bool distance = placement.find("distance") != std::string::npos;
    ExeCloudScript({.function = distance ? "distanceAdWatched" : "rewardedAdWatched",
                    .sections = distance ? DirtyTitleDataFlags() | kRegions | kCollections : DirtyTitleDataFlags(),
                    .rewards = rewards,
                    .prices = prices,
                    .parameters = Params({{"placement", placement}})});
}

namespace {

// A receipt of at most 100 characters: a longer one keeps its first 97 and "...".
std::string ShortReceipt(const std::string& receipt) {
    constexpr std::size_t kLimit = 100;
    // The cut leaves room for the three dots, so 101 characters become 97 + 3 = 100, and a text of
    // exactly 100 stays whole.
    return receipt.size() <= kLimit ? receipt : receipt.substr(0, kLimit - 3) + "...";
}

}  // namespace

void PlayFabManager::LogPurchaseCall(const sdk::store::Product& product, const std::string& source) {
    // Read from the full receipt, because the shortened one sent below may no longer contain the
    // order id.
    const std::optional<std::string> orderId = ReceiptOrderId(product.receipt);
    // A receipt without an order id still sends the "orderId" key, with a null value, so the set
    // of keys stays the same.
    serial::Doc params = Params({{"id", product.id},
                                 {"currency", product.isoCurrencyCode},
                                 {"price", product.localizedPrice},
                                 {"receipt", ShortReceipt(product.receipt)},
                                 {"orderId", orderId ? serial::Doc(*orderId) : serial::Doc()},
                                 {"transactionId", product.transactionId},
                                 {"platform", PlatformName()},
                                 {"source", source}});
    // The store's own id is sent only when it adds something, that is, when it is set and differs
    // from the product id.
    if (!product.storeSpecificId.empty() && product.storeSpecificId != product.id) {
        params["iap"] = product.storeSpecificId;
    }
    // No section is named, so no saved data travels with the log entry. The parameters hold no
    // totals, so unsent rewards and prices may still join it.
    ExeCloudScript({.function = "logPurchase", .parameters = std::move(params), .skipIfEmpty = false});
}

void PlayFabManager::StartSubscriptionCall(const std::string& subscriptionId) {
    // Sends the progress section alone, whether or not it is dirty.
    ExeCloudScript({.function = "startSubscription",
                    .sections = ProgressData::TitleDataFlag(),
                    .parameters = Params({{"itemId", subscriptionId}}),
                    .skipIfEmpty = false});
}

void PlayFabManager::EndSubscriptionCall(const std::string& subscriptionId, const std::string& source) {
    // Names no section, so the ids in the parameters are the whole message apart from unsent
    // resources and device details.
    ExeCloudScript({.function = "endSubscription", .parameters = Params({{"itemId", subscriptionId}, {"source", source}})});
}

void PlayFabManager::GrantItemsToUserCall(const std::string& reason, const ResourceList& rewards,
                                          const ResourceList& prices, CallCallback onResult, CallCallback onError) {
    std::optional<ResourceList> givenRewards = rewards;
    std::optional<ResourceList> givenPrices = prices;
    // The dereference relies on both lists being set above, even if empty: GetRewardsForCall then
    // always returns a table. Passing false reports the balances as they stand, so the caller must
    // not have applied the grant yet.
    serial::Doc params = *GetRewardsForCall(givenRewards, givenPrices, false, std::nullopt);
    params["reason"] = reason;
    // As the parameters already hold totals, ExeCloudScript leaves unsent resources for another
    // call.
    ExeCloudScript({.function = "grantItemsToUser",
                    .sections = DirtyTitleDataFlags(),
                    .parameters = std::move(params),
                    .onSuccess = std::move(onResult),
                    .onError = std::move(onError)});
}

void PlayFabManager::RedeemCouponCall(const std::string& couponCode, CallCallback onResult, CallCallback onError) {
    // Lists no rewards, as the device sends only the code and its soft currency section; the
    // backend's answer goes straight to the caller's callbacks.
    ExeCloudScript({.function = "redeemCouponCode",
                    .sections = static_cast<int>(TitleData::SoftCurrency),
                    .parameters = Params({{"couponCode", couponCode}}),
                    .skipIfEmpty = false,
                    .onSuccess = std::move(onResult),
                    .onError = std::move(onError)});
}
