#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Data/Economy/Resource.h"
#include "Platform/Backend/CatalogModels.h"

namespace ui {
class Sprite;
}

// The game's copy of one catalogue entry. Owned by the catalogue and shared by every resource that caches
// it; never changed after construction.
class LTCatalogItem {
public:
    static constexpr std::array<std::string_view, 9> TrainModelNames = {
        "mapleton", "glamourella", "charlotte", "gothica", "baronet", "brasslin", "radar", "planetary", "broken"};

    LTCatalogItem() = default;
    explicit LTCatalogItem(const sdk::playfab::CatalogItem& item);
    // A bundle made on the device from a list of contents and a price.
    LTCatalogItem(std::string itemClass, std::string bundleId, const ResourceList* contents, const ResourcePtr& price,
                  bool stackable);

    std::string ItemClass;
    std::string ItemId;
    bool IsSubscription = false;
    bool IsStackable = false;
    ResourceList SoftCurrencyItems;
    std::optional<sdk::playfab::CatalogItemBundleInfo> Bundle;
    std::optional<sdk::playfab::CatalogItemConsumableInfo> Consumable;
    std::map<std::string, std::uint32_t> VirtualCurrencyPrices;

    bool IsConsumable() const { return Consumable.has_value() && Consumable->UsagePeriod.has_value(); }
    bool IsConsumableForSoftCurrency() const;
    std::string GetNameTerm() const;
    // The large picture of the item, by class; nullptr when there is none.
    ui::Sprite* GetBigSprite() const;

    static void FillRewards(const ResourceList* contents, sdk::playfab::CatalogItemBundleInfo& bundle,
                            ResourceList& softCurrencyItems);
    static void FillPrice(const ResourcePtr& price, std::map<std::string, std::uint32_t>& virtualCurrencyPrices);
    static std::string FixLegacyPartName(const std::string& partID);

private:
    static ResourceList ReadSoftCurrencyItems(const std::string& customData);
};
