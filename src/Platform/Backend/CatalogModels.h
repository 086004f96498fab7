#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sdk::playfab {

// A point in time as the backend's records carry it (UTC, millisecond precision).
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

struct CatalogItemBundleInfo {
    std::vector<std::string> BundledItems;  // an id may repeat: each occurrence is one item
    std::vector<std::string> BundledResultTables;
    std::map<std::string, std::uint32_t> BundledVirtualCurrencies;  // currency code -> count
};

struct CatalogItemConsumableInfo {
    std::optional<std::uint32_t> UsageCount;
    std::optional<std::uint32_t> UsagePeriod;  // seconds
    std::string UsagePeriodGroup;
};

// One entry of a catalogue version.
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

}  // namespace sdk::playfab
