#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Json/Record.h"

namespace sdk::playfab {

// A point in time as the backend's records carry it (UTC, millisecond precision).
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

struct CatalogItemBundleInfo {
    std::vector<std::string> BundledItems;  // an id may repeat: each occurrence is one item
    std::vector<std::string> BundledResultTables;
    std::map<std::string, std::uint32_t> BundledVirtualCurrencies;  // currency code -> count

    static auto SerialMembers() {
        using T = CatalogItemBundleInfo;
        return serial::Members(serial::Field("BundledItems", &T::BundledItems),
                               serial::Field("BundledResultTables", &T::BundledResultTables),
                               serial::Field("BundledVirtualCurrencies", &T::BundledVirtualCurrencies));
    }
    SERIAL_RECORD(CatalogItemBundleInfo);
};

struct CatalogItemConsumableInfo {
    std::optional<std::uint32_t> UsageCount;
    std::optional<std::uint32_t> UsagePeriod;  // seconds
    std::string UsagePeriodGroup;

    static auto SerialMembers() {
        using T = CatalogItemConsumableInfo;
        return serial::Members(serial::Field("UsageCount", &T::UsageCount),
                               serial::Field("UsagePeriod", &T::UsagePeriod),
                               serial::Field("UsagePeriodGroup", &T::UsagePeriodGroup));
    }
    SERIAL_RECORD(CatalogItemConsumableInfo);
};

// One entry of a catalogue version, in the backend's JSON form (the device keeps the catalogue so).
struct CatalogItem {
    std::string ItemId;
    std::string ItemClass;
    std::string CatalogVersion;
    std::string DisplayName;
    std::string CustomData;  // free text; the game stores a JSON object here
    std::vector<std::string> Tags;
    bool IsStackable = false;
    std::optional<CatalogItemBundleInfo> Bundle;
    std::optional<CatalogItemConsumableInfo> Consumable;
    std::map<std::string, std::uint32_t> VirtualCurrencyPrices;

    static auto SerialMembers() {
        using T = CatalogItem;
        return serial::Members(
            serial::Field("ItemId", &T::ItemId), serial::Field("ItemClass", &T::ItemClass),
            serial::Field("CatalogVersion", &T::CatalogVersion), serial::Field("DisplayName", &T::DisplayName),
            serial::Field("CustomData", &T::CustomData), serial::Field("Tags", &T::Tags),
            serial::Field("IsStackable", &T::IsStackable), serial::Field("Bundle", &T::Bundle),
            serial::Field("Consumable", &T::Consumable),
            serial::Field("VirtualCurrencyPrices", &T::VirtualCurrencyPrices));
    }
    SERIAL_RECORD(CatalogItem);
};

// One item a player holds. Shared: the inventory files the same instance that callers change.
struct ItemInstance {
    std::string ItemInstanceId;
    std::string ItemId;
    std::string ItemClass;
    std::string CatalogVersion;
    std::optional<std::int32_t> RemainingUses;
    std::optional<DateTime> Expiration;
    std::optional<DateTime> PurchaseDate;
    std::vector<std::string> BundleContents;
    std::map<std::string, std::string> CustomData;
};

// What a player holds: item instances and currency balances by code.
struct UserInventoryResult {
    std::vector<std::shared_ptr<ItemInstance>> Inventory;
    std::map<std::string, std::int32_t> VirtualCurrency;
};

// A purchase of one catalogue item with a virtual currency, at the price the client believes it has: the
// backend refuses it when the catalogue's price differs, so a player never pays a price they did not see.
struct PurchaseItemRequest {
    std::string ItemId;
    std::string VirtualCurrency;
    std::int64_t Price = 0;
};

// The item instances a purchase granted.
struct PurchaseItemResult {
    std::vector<std::shared_ptr<ItemInstance>> Items;
};

}  // namespace sdk::playfab
