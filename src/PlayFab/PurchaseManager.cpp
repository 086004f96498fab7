#include "PlayFab/PurchaseManager.h"

#include <algorithm>

#include "Data/Config/ConfigValues.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/CatalogItemsManager.h"
#include "Data/Economy/UserInventory.h"
#include "Data/Player/StatisticsData.h"
#include "Data/Player/UserData.h"
#include "GameSetup/ServicesHandler.h"
#include "Platform/Store/Store.h"
#include "Utilities/Strings.h"

namespace {

bool IsSubscriptionItem(const sdk::playfab::ItemInstance& item) {
    const std::string lower = Strings::ToLowercase(item.ItemId);
    return item.ItemClass == CatalogItemsManager::Subscription || lower.find("lt.subscription.") != std::string::npos;
}

}  // namespace

const std::vector<std::string>* PurchaseManager::GetSubscriptionKeys(std::string_view familyKey) {
    return Subscriptions::FamilyOf(familyKey);
}

bool PurchaseManager::HasSubscription(std::string_view key) const {
    if (key.empty()) {
        return false;
    }
    if (activeSubscriptions_.contains(key)) {
        return true;
    }
    const auto* family = GetSubscriptionKeys(key);
    return family && std::any_of(family->begin(), family->end(),
                                 [this](const std::string& product) { return activeSubscriptions_.contains(product); });
}

void PurchaseManager::UpdateActiveSubscriptionsList(const UserInventory& inventory) {
    activeSubscriptions_.clear();
    for (const auto& [id, instances] : inventory.Items) {
        for (const auto& instance : instances) {
            if (IsSubscriptionItem(*instance)) {
                activeSubscriptions_.insert(instance->ItemId);
            }
        }
    }
}

bool PurchaseManager::HasStoreSubscription(std::string_view productId) const {
    const auto product = sdk::store::Store::FindProduct(productId);
    if (product ? product->subscribed : activeSubscriptions_.contains(productId)) {
        return true;
    }
    const std::string retained = std::string(productId) + ".retain";
    return std::any_of(activeSubscriptions_.begin(), activeSubscriptions_.end(),
                       [&](const std::string& held) { return held.starts_with(retained); });
}

// The older revenue form ("af_...") stays available to the configuration for the attribution dashboards
// that still read it.
void PurchaseManager::LogSubscriptionPurchase(std::string_view productId) const {
    const auto product = sdk::store::Store::FindProduct(productId);
    if (!product) {
        return;
    }
    const TitleDataManager* titleData = TitleDataManager::Instance();
    const bool oldForm = titleData && titleData->ConfigValues() && titleData->ConfigValues()->oldRevenueTrackingAndroid;
    const std::string prefix = oldForm ? "af_" : "lt_";
    AFData data;
    data[prefix + "content_id"] = product->id;
    data[prefix + "currency"] = product->isoCurrencyCode;
    data[prefix + "revenue"] = product->localizedPrice;
    data[oldForm ? "renewal" : "lt_renewal"] = Strings::String(product->pendingPurchase);
    data[prefix + "quantity"] = std::int64_t{1};
    ServicesHandler::SendAppsFlyerEvent(prefix + "subscribe", AppsFlyerContent::BasicProgress | AppsFlyerContent::PlayFab,
                                        data);
    StatisticsData& stats = *UserData::Instance().Stats;
    stats.numPurchasesMade = StatisticsData::SaturatingIncrement(stats.numPurchasesMade);
    StatisticsData::SetDirty();
}
