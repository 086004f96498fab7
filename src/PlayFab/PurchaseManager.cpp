#include "PlayFab/PurchaseManager.h"

#include <algorithm>

#include "Data/CatalogItemsManager.h"
#include "Data/UserInventory.h"
#include "Utilities/Strings.h"

namespace {

bool IsSubscriptionItem(const sdk::playfab::ItemInstance& item) {
    const std::string lower = Strings::ToLowercase(item.ItemId);
    return item.ItemClass == CatalogItemsManager::Subscription || lower.find("lt.subscription.") != std::string::npos;
}

}  // namespace

const std::vector<std::string>* PurchaseManager::GetSubscriptionKeys(std::string_view familyKey) {
    static const std::vector<std::string> goldenTicket = {"lt.subscription.goldenticket",
                                                          "lt.subscription.goldenticket.monthly",
                                                          "lt.subscription.goldenticket.yearly"};
    return familyKey == GOLDEN_TICKET_KEY ? &goldenTicket : nullptr;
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
