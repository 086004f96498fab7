#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Economy/LTCatalogItem.h"
#include "Platform/Engine/Generator.h"

// The game's catalogue by item id, one per backend manager. `GrantItem` is the single way an item is given.
class CatalogItemsManager {
public:
    static constexpr std::string_view Avatar = "Avatar";
    static constexpr std::string_view Bundle = "Bundle";
    static constexpr std::string_view TrainUnit = "TrainUnit";
    static constexpr std::string_view TrainUnitPart = "TrainUnitPart";
    static constexpr std::string_view Story = "Story";
    static constexpr std::string_view Key = "Key";
    static constexpr std::string_view Feature = "Feature";
    static constexpr std::string_view Landmark = "Landmark";
    static constexpr std::string_view SoftCurrencyReplenisher = "SoftCurrencyReplenisher";
    static constexpr std::string_view SoftCurrencyBooster = "SoftCurrencyBooster";
    static constexpr std::string_view SoftCurrencyCap = "SoftCurrencyCap";
    static constexpr std::string_view SoftCurrencyCapBooster = "SoftCurrencyCapBooster";
    static constexpr std::string_view IAP = "IAP";
    static constexpr std::string_view Subscription = "Subscription";
    static constexpr std::string_view NonConsumable = "NonConsumable";
    static constexpr std::string_view RetainItem = "RetainItem";
    static constexpr std::string_view CatalogName = "rewards";
    static constexpr std::string_view ForceUpdateCatalogToken = "force_update_catalog";

    using ItemMap = std::map<std::string, std::shared_ptr<LTCatalogItem>, std::less<>>;

    // The backend manager's catalogue, or nullptr while there is no backend manager. The manager owns it
    // and lives in the layer above, so it sets InstanceSource() once at start-up; unset, there is none.
    static CatalogItemsManager* Instance();
    static std::function<CatalogItemsManager*()>& InstanceSource();

    const ItemMap& CatalogItems() const { return m_CatalogItems; }
    std::shared_ptr<LTCatalogItem> GetCatalogItem(std::string_view itemId) const;
    void AddCatalogItem(std::shared_ptr<LTCatalogItem> item);
    // Lazily, in id order, the items whose class is `itemClass`; the catalogue must outlive the walk.
    engine::Generator<std::shared_ptr<LTCatalogItem>> EnumItemsOfClass(std::string itemClass) const;

    bool GrantItem(const std::string& itemId, std::int32_t amount, const std::string& atLocation,
                   const std::string& source, bool forInitialization);
    static void SendGrantItemEvent(const std::string& itemId, std::int32_t amount, const std::string& category,
                                   const std::string& atLocation, const std::string& source);

private:
    static std::string GrantCategory(const std::string& itemId, const LTCatalogItem& item);
    bool GrantContents(const LTCatalogItem& item, std::int32_t amount, const std::string& atLocation,
                       const std::string& source, bool forInitialization);
    static bool StoreItem(const LTCatalogItem& item, std::int32_t amount);
    static bool TakesForcedAdsAway(const std::string& itemId);
    static void AfterGrant(const LTCatalogItem& item, const std::string& atLocation, const std::string& source,
                           bool forInitialization);

    ItemMap m_CatalogItems;
    std::vector<std::string> granting_;  // the bundles being granted, outermost first
};
