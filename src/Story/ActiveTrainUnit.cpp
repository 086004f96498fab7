#include "Story/ActiveTrainUnit.h"

#include <algorithm>
#include <iterator>
#include <set>

#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/CatalogItemsManager.h"
#include "Data/Economy/LTCatalogItem.h"
#include "Data/Economy/UserInventory.h"
#include "Data/Player/UserData.h"
#include "Platform/Json/RecordCodec.h"
#include "Story/TrainUnitConfigs.h"

namespace {

constexpr std::string_view kDefaultItemSuffix = "_default_default";
// The wagon whose default items are earned like any other.
constexpr std::string_view kPaidDefaultsUnitPrefix = "wagon_vuvevev_";

bool IsUnset(const std::string& active) { return active.empty() || active == ActiveTrainUnit::UnsetItem; }

// The item of the same slot in the configured default look of `unitId`; empty when any link is missing.
std::string DefaultItemOf(const std::string& unitId, const std::string& partName) {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    const auto config = titleData ? titleData->TrainUnits().Get(unitId) : nullptr;
    if (!config || !config->defaultTrainItem) {
        return {};
    }
    const CustomizationPart* slot = config->defaultTrainItem->FindPart(partName);
    return slot ? slot->active : std::string();
}

}  // namespace

const CustomizationPart* ActiveTrainUnit::FindPart(const std::string& partName) const {
    const auto found =
        std::find_if(parts.begin(), parts.end(), [&](const CustomizationPart& part) { return part.name == partName; });
    return found == parts.end() ? nullptr : &*found;
}

CustomizationPart& ActiveTrainUnit::GetPart(const std::string& partName) {
    auto found =
        std::find_if(parts.begin(), parts.end(), [&](const CustomizationPart& part) { return part.name == partName; });
    if (found == parts.end()) {
        parts.push_back(CustomizationPart{partName, {}});
        found = std::prev(parts.end());
    }
    if (IsUnset(found->active)) {
        found->active = DefaultItemOf(UnitName(), partName);
    }
    return *found;
}

std::string ActiveTrainUnit::GetActiveItem(const std::string& partName) {
    return LTCatalogItem::FixLegacyPartName(GetPart(partName).active);
}

void ActiveTrainUnit::SetActiveItem(const std::string& partName, std::string assetName) {
    GetPart(partName).active = std::move(assetName);
}

bool ActiveTrainUnit::IsItemIdAvailableToPlayer(const std::string& itemId) {
    if (UserData::Instance().Inventory->IsItemGranted(itemId)) {
        return true;
    }
    return itemId.ends_with(kDefaultItemSuffix) && !itemId.starts_with(kPaidDefaultsUnitPrefix);
}

std::vector<std::string> ActiveTrainUnit::GetUnlockedItems(const std::string& partName) const {
    RepairLegacyPartIds();
    std::vector<std::string> unlocked;
    const CatalogItemsManager* catalogue = CatalogItemsManager::Instance();
    if (!catalogue) {
        return unlocked;
    }
    const std::string prefix = type + "_" + name + "_" + partName;
    for (const auto& [id, item] : catalogue->CatalogItems()) {
        if (item->ItemClass == CatalogItemsManager::TrainUnitPart && id.find(prefix) != std::string::npos &&
            IsItemIdAvailableToPlayer(id)) {
            unlocked.push_back(id);
        }
    }
    return unlocked;
}

// Part instances saved under an old id are filed again under the current one; an old instance whose current
// id is already held goes. Each instance moves at most once per repair: the renaming is not idempotent for
// every id (two model names at the end swap back and forth), and a second move would never end.
void ActiveTrainUnit::RepairLegacyPartIds() {
    UserInventory& inventory = *UserData::Instance().Inventory;
    std::set<const sdk::playfab::ItemInstance*> moved;
    bool restart = true;
    while (restart) {
        restart = false;
        std::vector<ItemInstancePtr> superseded;
        for (const auto& [id, instances] : inventory.Items) {
            for (const auto& instance : instances) {
                if (instance->ItemClass != CatalogItemsManager::TrainUnitPart || moved.contains(instance.get())) {
                    continue;
                }
                std::string fixed = LTCatalogItem::FixLegacyPartName(instance->ItemId);
                if (fixed == instance->ItemId) {
                    continue;
                }
                if (inventory.IsItemGranted(fixed)) {
                    superseded.push_back(instance);
                    continue;
                }
                const ItemInstancePtr keep = instance;  // the list holding it changes below
                inventory.RemoveItem(keep);
                keep->ItemId = std::move(fixed);
                inventory.AddItem(keep);
                moved.insert(keep.get());
                restart = true;
                break;
            }
            if (restart) {
                break;
            }
        }
        if (!restart) {
            for (const auto& instance : superseded) {
                inventory.RemoveItem(instance);
            }
        }
    }
}

SERIAL_DEFINE(CustomizationPart)
SERIAL_DEFINE(ActiveTrainUnit)
