#include "Data/Economy/UserInventory.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "Data/Economy/CatalogItemsManager.h"
#include "Data/Economy/EconomyMath.h"
#include "Data/ModelEvents.h"
#include "Data/Player/UserData.h"

UserInventory::UserInventory(const std::vector<ItemInstancePtr>& instances) {
    for (const auto& instance : instances) {
        AddItem(instance);
    }
}

void UserInventory::AddItem(const ItemInstancePtr& instance) {
    if (instance) {
        Items[instance->ItemId].push_back(instance);
    }
}

void UserInventory::RemoveItem(const ItemInstancePtr& instance) {
    if (!instance) {
        return;
    }
    const auto found = Items.find(instance->ItemId);
    if (found != Items.end()) {
        auto& list = found->second;
        const auto at = std::find(list.begin(), list.end(), instance);
        if (at != list.end()) {
            list.erase(at);
        }
    }
}

ItemInstancePtr UserInventory::GetItem(std::string_view itemId) const {
    const auto found = Items.find(itemId);
    return found == Items.end() || found->second.empty() ? nullptr : found->second.front();
}

void UserInventory::RenameItem(const ItemInstancePtr& instance, std::string newId) {
    if (instance) {
        instance->ItemId = std::move(newId);
    }
}

bool UserInventory::IsItemGranted(std::string_view itemId) const { return GetItem(itemId) != nullptr; }

std::int32_t UserInventory::GetAmount(std::string_view itemId) const {
    const auto found = Items.find(itemId);
    if (found == Items.end()) {
        return 0;
    }
    std::int64_t amount = 0;
    for (const auto& instance : found->second) {
        amount += instance->RemainingUses.value_or(1);
    }
    return ClampToInt32(amount);
}

std::int32_t UserInventory::UsesOf(const sdk::playfab::ItemInstance& instance) {
    const auto uses = instance.RemainingUses;
    return uses && *uses >= 2 ? *uses : 1;
}

// What paying can take of an item: every instance weighs its uses, and at least one. An exchange pays an
// instance of no uses as one, so this, not GetAmount, is what a payment is measured against.
std::int64_t UserInventory::WeightHeld(std::string_view itemId) const {
    const auto found = Items.find(itemId);
    if (found == Items.end()) {
        return 0;
    }
    std::int64_t weight = 0;
    for (const auto& instance : found->second) {
        weight += UsesOf(*instance);
    }
    return weight;
}

// A price larger than what is held is refused whole: taking part of it would cost the player items for a
// payment that reports failure and buys nothing.
bool UserInventory::PayAmount(std::string_view itemId, std::int32_t amount) {
    if (amount > WeightHeld(itemId)) {
        return false;
    }
    while (amount > 0) {
        const ItemInstancePtr first = GetItem(itemId);
        const std::int32_t weight = UsesOf(*first);
        if (amount < weight) {
            first->RemainingUses = *first->RemainingUses - amount;
            return true;
        }
        RemoveItem(first);
        amount -= weight;
    }
    return true;
}

std::vector<ItemInstancePtr> UserInventory::AllInstances() const {
    std::vector<ItemInstancePtr> all;
    for (const auto& [id, list] : Items) {
        all.insert(all.end(), list.begin(), list.end());
    }
    return all;
}

// An instance is paid away only once its contents were granted (when a reward was asked for): a failed
// grant must not cost the player the item that stood for it.
ResourceList UserInventory::ConsumeItems(bool reward, const std::string& atLocation, const std::string& source) {
    const CatalogItemsManager* catalogue = CatalogItemsManager::Instance();
    if (!catalogue) {
        return {};
    }
    ResourceList granted;
    ResourceList prices;
    for (const auto& instance : AllInstances()) {
        const std::int32_t uses = UsesOf(*instance);
        const auto item = catalogue->GetCatalogItem(instance->ItemId);
        if (!item || item->SoftCurrencyItems.empty()) {
            continue;
        }
        bool contentsGranted = true;
        for (const auto& content : item->SoftCurrencyItems) {
            const Resource exchanged(content->Type(), MultiplyClamped(content->Amount, uses), content->ID());
            if (!reward) {
                continue;
            }
            if (ResourcePtr given = exchanged.Grant(atLocation, source, false)) {
                granted.push_back(std::move(given));
            } else {
                contentsGranted = false;
            }
        }
        if (!contentsGranted) {
            continue;
        }
        ResourcePtr price = Resource::Make(ResType::CatalogItem, uses, instance->ItemId);
        price->Pay(atLocation, "exchange", item->SoftCurrencyItems.front()->ID(), nullptr);
        prices.push_back(std::move(price));
    }
    if (!prices.empty()) {
        ModelEvents::ItemsConsumed()(granted, prices);
    }
    return granted;
}
