/*
 * Turns backend catalogue entries, or bundles made up on the device, into the game's own item
 * record, and answers what an item is called and which picture shows it. The backend constructor
 * copies the entry and reads soft-currency contents from its custom data; the local one sorts a
 * resource list and a price into the record through FillRewards and FillPrice. Names and pictures
 * are then chosen mainly by item class. FixLegacyPartName stands apart and rewrites old train-part
 * ids into a five-piece form.
 */
#include "Data/Economy/LTCatalogItem.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Data/Economy/CatalogItemsManager.h"
#include "Platform/Json/Serial.h"
#include "Utilities/LVAddressables.h"
#include "Utilities/SpriteProvider.h"
#include "Utilities/Strings.h"

namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // text is not replaced again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

std::string Join(const std::vector<std::string>& parts, char separator) {
    std::string joined;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            joined += separator;
        }
        joined += parts[i];
    }
    return joined;
}

bool IsTrainModelName(std::string_view name) {
    const auto& names = LTCatalogItem::TrainModelNames;
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

LTCatalogItem::LTCatalogItem(const sdk::playfab::CatalogItem& item)
    : ItemClass(item.ItemClass),
      ItemId(item.ItemId),
      IsSubscription(item.ItemId.starts_with("lt.subscription.")),
      IsStackable(item.IsStackable),
      SoftCurrencyItems(ReadSoftCurrencyItems(item.CustomData)),
      Bundle(item.Bundle),
      Consumable(item.Consumable),
      VirtualCurrencyPrices(item.VirtualCurrencyPrices) {}

// A locally made bundle gets a usage period of 2 seconds, so that granting it delivers the contents
// and never stores the bundle itself.
LTCatalogItem::LTCatalogItem(std::string itemClass, std::string bundleId, const ResourceList* contents,
                             const ResourcePtr& price, bool stackable)
    : ItemClass(std::move(itemClass)),
      ItemId(std::move(bundleId)),
      IsStackable(stackable),
      Bundle(sdk::playfab::CatalogItemBundleInfo{}),
      Consumable(sdk::playfab::CatalogItemConsumableInfo{std::nullopt, 2u, ""}) {
    // Bundle is dereferenced here, so the initialiser list has to give it a value first.
    FillRewards(contents, *Bundle, SoftCurrencyItems);
    FillPrice(price, VirtualCurrencyPrices);
}

// Catalogue data is outside input: custom data that is not the expected JSON means no soft-currency contents.
ResourceList LTCatalogItem::ReadSoftCurrencyItems(const std::string& customData) {
    if (customData.empty()) {
        return {};
    }
    try {
        const serial::Doc document = serial::ParseText(customData);
        // Data that is not an object and an object without the key both end up as end(), so one
        // check covers them.
        const auto items = document.is_object() ? document.find("SoftCurrencyItems") : document.end();
        if (items == document.end()) {
            return {};
        }
        ResourceList read = serial::FromJson<ResourceList>(*items);
        // Resource::UnbundleWithin yields these entries without a null check, so JSON nulls are
        // dropped here.
        std::erase(read, nullptr);
        return read;
    } catch (const serial::Error&) {
        return {};
    }
}

// True for an item whose class is itself a soft-currency id and that is gone after one use. A
// missing UsageCount compares unequal to 1, so an item limited only by time does not count.
bool LTCatalogItem::IsConsumableForSoftCurrency() const {
    return !ItemClass.empty() && Resource::IsSoftCurrencyId(ItemClass) && Consumable.has_value() &&
           Consumable->UsageCount == 1u;
}

std::string LTCatalogItem::GetNameTerm() const {
    using M = CatalogItemsManager;
    // These classes are named item by item; the ones below share one term per class. An empty
    // result means there is no name.
    if (ItemClass == M::IAP || ItemClass == M::SoftCurrencyCapBooster || ItemClass == M::SoftCurrencyCap ||
        ItemClass == M::Avatar || ItemClass == M::Bundle) {
        return "Items/" + ItemId;
    }
    if (ItemClass == M::TrainUnitPart) {
        return "Items/part";
    }
    if (ItemClass == M::TrainUnit) {
        return "Items/unit";
    }
    if (ItemClass == M::Landmark) {
        return "Items/landmark";
    }
    if (ItemClass == M::Feature) {
        return "Items/feature";
    }
    return "";
}

// The class decides first, and a class branch returns what it finds, even nullptr, without going
// on to the shop atlases further down.
ui::Sprite* LTCatalogItem::GetBigSprite() const {
    using M = CatalogItemsManager;
    if (ItemClass == M::TrainUnitPart) {
        return LVAddressables::LoadAssetSprite("preview/" + ItemId);
    }
    if (ItemClass == M::TrainUnit) {
        return SpriteProvider::FindInAtlas(ItemId + "_character", "wagon_added");
    }
    if (ItemClass == M::Feature) {
        // Feature ids read "default_" or "hints_" and the feature's name.
        const auto parts = Strings::Split(ItemId, '_');
        // "default_dailyShop" gives "level_start_dialog/icon_dailyShop"; an id without an
        // underscore has no second piece and no picture.
        return parts.size() >= 2 ? LVAddressables::LoadAssetSprite("level_start_dialog/icon_" + parts[1]) : nullptr;
    }
    if (ItemClass == M::Landmark) {
        return SpriteProvider::FindInAtlas(Strings::RemoveAll(ItemId, "landmark_"), "map2d");
    }
    if (ItemClass == M::Avatar) {
        std::string address = ItemId;
        ReplaceAll(address, "avatar_", "avatars/");
        return LVAddressables::LoadAssetSprite(address);
    }
    if (ItemId == Resource::NO_FORCED_ADS) {
        return SpriteProvider::FindInAtlas("reward_noad", "new_shop");
    }
    if (ui::Sprite* shopSprite = SpriteProvider::FindInAtlas(ItemId, "old_shop", false)) {
        return shopSprite;
    }
    return SpriteProvider::FindInAtlas(ItemId, "", false);
}

void LTCatalogItem::FillRewards(const ResourceList* contents, sdk::playfab::CatalogItemBundleInfo& bundle,
                                ResourceList& softCurrencyItems) {
    if (!contents) {
        return;
    }
    for (const auto& content : *contents) {
        if (!content) {
            continue;
        }
        // A reward listed with an amount of 0 or less still counts as one.
        const std::int32_t count = content->Amount < 2 ? 1 : content->Amount;
        switch (content->Type()) {
            case ResType::Currency:
                bundle.BundledVirtualCurrencies[content->ID()] = static_cast<std::uint32_t>(count);
                break;
            case ResType::Soft:
                softCurrencyItems.push_back(content);
                break;
            case ResType::CatalogItem:
                // Bundled items are a plain list of ids without counts, so an item with Amount 3
                // is entered three times.
                bundle.BundledItems.insert(bundle.BundledItems.end(), static_cast<std::size_t>(count), content->ID());
                break;
            default:
                break;
        }
    }
}

void LTCatalogItem::FillPrice(const ResourcePtr& price, std::map<std::string, std::uint32_t>& virtualCurrencyPrices) {
    // Only a currency price has a place in the map; any other kind, or no price, leaves it as it
    // was.
    if (price && price->Type() == ResType::Currency) {
        virtualCurrencyPrices[price->ID()] = static_cast<std::uint32_t>(price->Amount);
    }
}

// The renames span an underscore, so they must run before the id is split.
// "locomotive_a_side_flowers" first becomes "locomotive_a_side_default" and then, having four
// pieces and no model, "locomotive_a_side_mapleton_default".
std::string LTCatalogItem::FixLegacyPartName(const std::string& partID) {
    std::string renamed = partID;
    ReplaceAll(renamed, "_side_flowers", "_side_default");
    ReplaceAll(renamed, "_balcony1_lanterns", "_balcony1_default");
    ReplaceAll(renamed, "_balcony2_science-station", "_balcony2_default");
    ReplaceAll(renamed, "_dome_dome", "_dome_default");
    std::vector<std::string> parts = Strings::Split(renamed, '_');
    if (parts.size() == 5) {
        // With five pieces only the order can be old: "wagon_a_roof_red_gothica" becomes
        // "wagon_a_roof_gothica_red". An id that does not end in a model name is left alone, so
        // converting twice changes nothing more.
        if (!IsTrainModelName(parts[4])) {
            return renamed;
        }
        std::swap(parts[3], parts[4]);
    } else if (parts.size() == 4) {
        if (IsTrainModelName(parts[3])) {
            // The model is there but the variant is not: "wagon_a_roof_gothica" becomes
            // "wagon_a_roof_gothica_default".
            parts.emplace_back("default");
        } else {
            parts.insert(parts.begin() + 3, parts[0] == "locomotive" ? "mapleton" : "default");
        }
    } else {
        return renamed;
    }
    return Join(parts, '_');
}
