/*
 * Keeps the catalogue and carries out grants: GrantItem looks an item up, reports the grant,
 * delivers its contents, stores the item if it is kept, and then announces the consequences.
 * Bundles recurse through GrantContents back into GrantItem, with granting_ holding the ids on the
 * current chain. Inventory and soft-currency state live in UserData, which must be available
 * before a grant. Effects outside the economy are raised as ModelEvents.
 */
#include "Data/Economy/CatalogItemsManager.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "Data/Economy/EconomyMath.h"
#include "Data/Economy/SCModifierConfig.h"
#include "Data/Economy/SoftCurrencyManager.h"
#include "Data/Economy/Subscriptions.h"
#include "Data/Economy/UserInventory.h"
#include "Data/ModelEvents.h"
#include "Data/Player/UserData.h"
#include "Data/ServerClock.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Utilities/AnalyticsEvents.h"
#include "Utilities/Strings.h"

namespace {

// Items consumed within a minute only deliver their contents; the inventory never keeps them.
constexpr std::uint32_t kDeliverOnlyUsagePeriodSeconds = 60;

// The player's own starting avatar is never news.
constexpr std::string_view kStartingAvatar = "avatar_vizur";

// UsagePeriod is dereferenced unchecked, so IsConsumable must be true only when a Consumable with
// a period exists. A period of exactly 60 seconds still counts as deliver-only.
bool DeliversOnly(const LTCatalogItem& item) {
    return item.IsConsumable() && *item.Consumable->UsagePeriod <= kDeliverOnlyUsagePeriodSeconds;
}

}  // namespace

CatalogItemsManager* CatalogItemsManager::Instance() {
    const auto& source = InstanceSource();
    return source ? source() : nullptr;
}

// Not fresh state: set once at start-up, and every test world keeps it.
std::function<CatalogItemsManager*()>& CatalogItemsManager::InstanceSource() {
    static std::function<CatalogItemsManager*()> source;
    return source;
}

// An unknown id gives nullptr, which callers must check.
std::shared_ptr<LTCatalogItem> CatalogItemsManager::GetCatalogItem(std::string_view itemId) const {
    const auto found = m_CatalogItems.find(itemId);
    return found == m_CatalogItems.end() ? nullptr : found->second;
}

void CatalogItemsManager::AddCatalogItem(std::shared_ptr<LTCatalogItem> item) {
    if (item) {
        // The id is copied first so that the key does not refer into the object whose pointer is
        // moved in the same call. An item with a known id replaces the earlier one.
        std::string id = item->ItemId;
        m_CatalogItems.insert_or_assign(std::move(id), std::move(item));
    }
}

// itemClass is taken by value because the coroutine frame must own it; a reference could dangle
// once the walk is suspended.
engine::Generator<std::shared_ptr<LTCatalogItem>> CatalogItemsManager::EnumItemsOfClass(std::string itemClass) const {
    for (const auto& [id, item] : m_CatalogItems) {
        if (item->ItemClass == itemClass) {
            co_yield item;
        }
    }
}

bool CatalogItemsManager::GrantItem(const std::string& itemId, std::int32_t amount, const std::string& atLocation,
                                    const std::string& source, bool forInitialization) {
    const auto item = GetCatalogItem(itemId);
    if (!item) {
        // The cached catalogue lacks an item the game was told to give: next start fetches it afresh.
        engine::PlayerPrefs::SetInt(ForceUpdateCatalogToken, 1);
        engine::PlayerPrefs::Save();
        AnalyticsEvents::BreadCrumb()("no_cat_item:" + itemId + ":" + atLocation + ":" + source +
                                      (forInitialization ? ":init" : ""));
        return false;
    }
    // A bundle that lists itself, directly or through other bundles, is granted once per chain.
    if (std::find(granting_.begin(), granting_.end(), itemId) != granting_.end()) {
        return false;
    }
    // The id must be on the chain before GrantContents runs, as that is where the recursion
    // happens. Only the chain is guarded: an item listed twice side by side in a bundle is granted
    // twice.
    granting_.push_back(itemId);
    // Sent before the outcome is known, so a grant that StoreItem turns down is reported too, and
    // a bundle is reported ahead of its contents.
    SendGrantItemEvent(itemId, amount, GrantCategory(itemId, *item), atLocation, source);
    const bool contentsGranted = GrantContents(*item, amount, atLocation, source, forInitialization);
    // For a kept item the result speaks of storage alone; whether its contents arrived counts only
    // for deliver-only items.
    const bool granted = DeliversOnly(*item) ? contentsGranted : StoreItem(*item, amount);
    // Runs whatever the result was, and before the pop, so a listener that grants the same item
    // again through this manager is refused.
    AfterGrant(*item, atLocation, source, forInitialization);
    granting_.pop_back();
    return granted;
}

std::string CatalogItemsManager::GrantCategory(const std::string& itemId, const LTCatalogItem& item) {
    if (item.ItemClass.empty()) {
        return "default";
    }
    // The class is compared before lowercasing: "letter_upgrade_Story" of class "Story" becomes
    // "letterupgrade", while other items of that class become "story".
    if (itemId == "letter_upgrade_" + item.ItemClass) {
        return "letterupgrade";
    }
    return Strings::ToLowercase(item.ItemClass);
}

// Everything inside scales with amount: granting 3 of a bundle that holds 50 of a currency gives
// 150. The result covers currencies and soft currencies; the outcome of bundled items is not part
// of it.
bool CatalogItemsManager::GrantContents(const LTCatalogItem& item, std::int32_t amount, const std::string& atLocation,
                                        const std::string& source, bool forInitialization) {
    bool granted = true;
    if (item.Bundle) {
        for (const auto& bundled : item.Bundle->BundledItems) {
            GrantItem(bundled, amount, atLocation, source, forInitialization);
        }
        for (const auto& [code, count] : item.Bundle->BundledVirtualCurrencies) {
            const Resource currency(ResType::Currency, MultiplyClamped(amount, count), code);
            // Grant stands to the left of && so that it runs even after an earlier failure.
            // Swapping the operands would skip the remaining rewards.
            granted = currency.Grant(atLocation, source, false) != nullptr && granted;
        }
    }
    for (const auto& soft : item.SoftCurrencyItems) {
        const Resource content(soft->Type(), MultiplyClamped(amount, soft->Amount), soft->ID());
        granted = content.Grant(atLocation, source, forInitialization) != nullptr && granted;
    }
    return granted;
}

bool CatalogItemsManager::StoreItem(const LTCatalogItem& item, std::int32_t amount) {
    // A grant of nothing (or of a negative count from malformed data) stores nothing.
    if (amount <= 0) {
        return false;
    }
    UserInventory& inventory = *UserData::Instance().Inventory;
    const ItemInstancePtr existing = inventory.GetItem(item.ItemId);
    if (existing && !item.IsStackable) {
        // Only a used-up item, with exactly 0 uses left, can be refilled. An unset count also
        // compares unequal to 0, so an item owned without a count is refused.
        if (existing->RemainingUses != 0) {
            return false;
        }
        existing->RemainingUses = amount;
        return true;
    }
    if (existing) {
        // An item without a count stays that way, and the grant still succeeds. Otherwise the uses
        // add up, 5 and 3 making 8, in 64 bits so that the sum is clamped rather than overflowing.
        if (existing->RemainingUses) {
            existing->RemainingUses = ClampToInt32(static_cast<std::int64_t>(*existing->RemainingUses) + amount);
        }
        return true;
    }
    auto instance = std::make_shared<sdk::playfab::ItemInstance>();
    instance->ItemClass = item.ItemClass;
    instance->ItemId = item.ItemId;
    instance->RemainingUses = amount;
    if (item.Bundle) {
        // This only records what the bundle held; GrantContents has already delivered it.
        instance->BundleContents = item.Bundle->BundledItems;
    }
    inventory.AddItem(instance);
    // Soft currency hears only of new instances, after they are in the inventory; refills and
    // stacking above return earlier.
    UserData::Instance().SoftCurrency->OnInventoryItemAdded(instance, ServerClock::Now(), true);
    return true;
}

// GrantItem calls this after StoreItem, so a newly stored cap has already been announced to
// SoftCurrency when the fill below runs.
void CatalogItemsManager::AfterGrant(const LTCatalogItem& item, const std::string& atLocation,
                                     const std::string& source, bool forInitialization) {
    if (TakesForcedAdsAway(item.ItemId)) {
        ModelEvents::ForcedAdsTakenAway()();
    }
    // What a grant changes above the economy (the regions, the player's train, the news flags) is done by
    // those who hear of it.
    if (item.ItemClass == Feature) {
        ModelEvents::FeatureGranted()();
    }
    if (item.ItemClass == TrainUnit) {
        ModelEvents::TrainUnitGranted()(item.ItemId);
    }
    if (item.ItemClass == Avatar && item.ItemId != kStartingAvatar) {
        ModelEvents::AvatarMarkedNew()(item.ItemId);
    }
    if (item.ItemClass == Landmark) {
        ModelEvents::LandmarkGranted()(item.ItemId);
    }
    const bool isCap = item.ItemClass == SoftCurrencyCap || item.ItemClass == SoftCurrencyCapBooster;
    // Grants made for initialization leave the balance as it is. A cap without a modifier config
    // has no known target and fills nothing.
    if (isCap && !forInitialization) {
        if (const auto config = SoftCurrencyManager::FindModifierConfig(item.ItemId)) {
            UserData::Instance().SoftCurrency->FillCurrencyToMax(config->Target, atLocation, source);
        }
    }
}

// Decided by id, not class: either the dedicated item or any member of the golden ticket family
// qualifies.
bool CatalogItemsManager::TakesForcedAdsAway(const std::string& itemId) {
    if (itemId == Resource::NO_FORCED_ADS) {
        return true;
    }
    return Subscriptions::IsInFamily(Subscriptions::GoldenTicketKey, itemId);
}

void CatalogItemsManager::SendGrantItemEvent(const std::string& itemId, std::int32_t amount,
                                             const std::string& category, const std::string& atLocation,
                                             const std::string& source) {
    AFData data;
    data["item"] = itemId;
    data["amount"] = std::int64_t{amount};
    data["category"] = category;
    data["location"] = atLocation;
    data["source"] = source;
    AnalyticsEvents::Send()("item_granted", AppsFlyerContent::All, data);
}
