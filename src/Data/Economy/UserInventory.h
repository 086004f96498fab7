#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Economy/Resource.h"
#include "Platform/Backend/CatalogModels.h"

using ItemInstancePtr = std::shared_ptr<sdk::playfab::ItemInstance>;

// The player's item instances by item id, each list in the order the instances were added. Not a saved
// section: the backend applies the same grants and payments when it runs the cloud calls that carry them.
class UserInventory {
public:
    using ItemMap = std::map<std::string, std::vector<ItemInstancePtr>, std::less<>>;

    UserInventory() = default;
    explicit UserInventory(const std::vector<ItemInstancePtr>& instances);

    ItemMap Items;

    void AddItem(const ItemInstancePtr& instance);
    void RemoveItem(const ItemInstancePtr& instance);
    ItemInstancePtr GetItem(std::string_view itemId) const;
    void RenameItem(const ItemInstancePtr& instance, std::string newId);
    bool IsItemGranted(std::string_view itemId) const;
    std::int32_t GetAmount(std::string_view itemId) const;
    // True when the whole amount was held and taken; a larger amount is refused and nothing is taken.
    bool PayAmount(std::string_view itemId, std::int32_t amount);
    // Exchanges every item that stands for soft currency into that currency and sends the exchange.
    ResourceList ConsumeItems(bool reward, const std::string& atLocation, const std::string& source);

    // The weight of an instance when paying or exchanging it.
    static std::int32_t UsesOf(const sdk::playfab::ItemInstance& instance);

private:
    std::vector<ItemInstancePtr> AllInstances() const;
    std::int64_t WeightHeld(std::string_view itemId) const;
};
