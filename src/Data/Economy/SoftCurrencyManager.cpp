/*
 * Keeps the player's list of soft currencies, links their modifiers to title data definitions and
 * the inventory, and marks the section for saving when something changes. Lookups by id go through
 * Find, which returns null for an unknown id, or through Get, which creates the currency. Balances
 * are brought to server time through Refresh before they are read or changed, so that a refill
 * paid on the way is also marked. Modifiers attach only to currencies already in the list, so
 * defaults have to be added before the inventory is applied.
 */
#include "Data/Economy/SoftCurrencyManager.h"

#include <algorithm>
#include <limits>

#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/CatalogItemsManager.h"
#include "Data/Economy/EconomyMath.h"
#include "Data/Economy/SCModifierConfig.h"
#include "Data/Economy/SoftCurrencyModifier.h"
#include "Data/Player/UserData.h"
#include "Data/ServerClock.h"
#include "Data/TitleData.h"
#include "Platform/Json/Serial.h"

namespace {

bool IsModifierClass(std::string_view itemClass) {
    return itemClass == CatalogItemsManager::SoftCurrencyReplenisher ||
           itemClass == CatalogItemsManager::SoftCurrencyBooster ||
           itemClass == CatalogItemsManager::SoftCurrencyCap ||
           itemClass == CatalogItemsManager::SoftCurrencyCapBooster;
}

}  // namespace

void SoftCurrencyManager::FromJson(std::string_view json) {
    const serial::Doc document = serial::ParseText(json);
    if (document.is_null()) {
        return;
    }
    // Read into a local list that replaces the current one only at the end, so a throw on the way
    // leaves the player's currencies as they were. Null entries are erased because the other
    // methods dereference the entries unchecked.
    auto read = serial::FromJson<std::vector<std::shared_ptr<SoftCurrency>>>(document);
    std::erase(read, nullptr);
    for (const auto& currency : read) {
        std::erase(currency->Mods, nullptr);
        for (const auto& modifier : currency->Mods) {
            // The definition is looked up again by id. With no title data, or no definition of
            // that id, Mod is null and RefreshCurrencyModifiers later drops the modifier.
            modifier->Mod = FindModifierConfig(modifier->Id);
        }
    }
    currencies = std::move(read);
}

std::string SoftCurrencyManager::GetJson(bool clearDirtyFlag) {
    if (clearDirtyFlag) {
        m_IsUserDataDirty.Clear();
    }
    return serial::ToText(currencies, serial::Mode::Sparse);
}

int SoftCurrencyManager::TitleDataFlag() {
    return UserData::Instance().SoftCurrency->IsUserDataDirty() ? static_cast<int>(TitleData::SoftCurrency) : 0;
}

std::shared_ptr<SCModifierConfig> SoftCurrencyManager::FindModifierConfig(std::string_view id) {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    if (!titleData) {
        return nullptr;
    }
    for (const auto& config : titleData->SoftCurrency()->Modifiers) {
        if (config && config->Id == id) {
            return config;
        }
    }
    return nullptr;
}

std::shared_ptr<SoftCurrency> SoftCurrencyManager::Find(std::string_view id) const {
    const auto found = std::find_if(currencies.begin(), currencies.end(),
                                    [id](const auto& currency) { return currency->ID == id; });
    return found == currencies.end() ? nullptr : *found;
}

// For plain reads: unlike Get, an unknown id returns null and adds nothing to the list.
std::shared_ptr<SoftCurrency> SoftCurrencyManager::Updated(std::string_view id) {
    auto currency = Find(id);
    if (currency) {
        Refresh(*currency, ServerClock::Now());
    }
    return currency;
}

// A refill is saved like any other change. Recomputing it at the next sign-in is not enough: the
// modifier that paid it may be gone by then (an expired item leaves the inventory, and its modifier is
// dropped with it), and the player would lose what was shown.
void SoftCurrencyManager::Refresh(SoftCurrency& currency, std::int64_t serverTime) {
    if (currency.Update(serverTime)) {
        SetUserDataDirty();
    }
}

void SoftCurrencyManager::AddDefaultSoftCurrencies(const std::vector<std::shared_ptr<SoftCurrency>>& defaults,
                                                   std::int64_t) {
    for (const auto& preset : defaults) {
        // Find also sees the copies appended by this loop, so a default listed twice is added
        // once, and a balance the player already has is kept.
        if (preset && !Find(preset->ID)) {
            // A copy for this player: the title data's record serves every sign-in of the run, and the
            // player's balance changes in place.
            auto currency = std::make_shared<SoftCurrency>();
            currency->ID = preset->ID;
            currency->Balance = preset->Balance;
            currencies.push_back(std::move(currency));
            SetUserDataDirty();
        }
    }
}

// Rebuilds the modifiers in three steps: drop those that an item can recreate or that lack a
// definition, attach again from the inventory, then drop those whose item is not held. Modifiers
// that survive the first step keep their state, as AddMod finds them by id and only initialises
// them again.
void SoftCurrencyManager::RefreshCurrencyModifiers(const UserInventory& inventory, std::int64_t serverTime) {
    for (const auto& currency : currencies) {
        std::erase_if(currency->Mods, [](const auto& modifier) {
            return modifier->CanInitializeFromItemInstance() || !modifier->Mod;
        });
    }
    for (const auto& [id, instances] : inventory.Items) {
        for (const auto& instance : instances) {
            // Passed as not new, so attaching what the player already held does not mark the
            // section for saving.
            OnInventoryItemAdded(instance, serverTime, false);
        }
    }
    const UserInventory& held = *UserData::Instance().Inventory;
    for (const auto& currency : currencies) {
        std::erase_if(currency->Mods, [&held](const auto& modifier) {
            return modifier->Id.empty() || !held.IsItemGranted(modifier->Id);
        });
    }
}

void SoftCurrencyManager::OnInventoryItemAdded(const ItemInstancePtr& itemInstance, std::int64_t serverTime,
                                               bool isNew) {
    if (!itemInstance || !IsModifierClass(itemInstance->ItemClass)) {
        return;
    }
    const auto config = FindModifierConfig(itemInstance->ItemId);
    if (!config) {
        return;
    }
    // A definition whose target currency the player lacks is skipped; no currency is created for
    // it.
    if (const auto currency = Find(config->Target)) {
        currency->AddMod(config, itemInstance.get(), serverTime);
        if (isNew) {
            SetUserDataDirty();
        }
    }
}

std::int32_t SoftCurrencyManager::GetAmount(std::string_view id) {
    const auto currency = Updated(id);
    return currency ? currency->Balance : 0;
}

std::int32_t SoftCurrencyManager::GetCap(std::string_view id) {
    const auto currency = Updated(id);
    return currency ? currency->Cap : 0;
}

SoftCurrencyManager::CapPreview SoftCurrencyManager::GetCapAndNewCap(std::string_view id,
                                                                     const SCModifierConfig* config) {
    const auto currency = Updated(id);
    if (!currency) {
        return {};
    }
    CapPreview preview{currency->Cap, currency->Balance, currency->Cap, currency->Balance};
    if (config) {
        // An added cap is multiplied by the cap boost already running, then by the previewed one.
        // From cap 300 with CapBooster 2, a cap of 50 gives 300 + 50 * 2 = 400, while a cap boost
        // of 3 gives 300 * 3 = 900.
        const std::int64_t raised =
            static_cast<std::int64_t>(currency->Cap) + static_cast<std::int64_t>(config->GetCap()) * currency->CapBooster;
        preview.newCap = ClampToInt32(config->GetCapBoost() * static_cast<std::int64_t>(ClampToInt32(raised)));
        // The preview shows the balance filled to the new cap, or unchanged when it is already
        // higher: 350 with a new cap of 400 shows 400, and 500 stays 500.
        preview.newBalance = std::max(preview.newCap, preview.balance);
    }
    return preview;
}

std::int64_t SoftCurrencyManager::SecondsUntilFull(std::string_view id) {
    const auto currency = Updated(id);
    return currency ? currency->SecondsUntilFull() : 0;
}

std::int32_t SoftCurrencyManager::TimeUntilSoftCurrencyReplenish(std::string_view id, std::int64_t serverTime) {
    const auto currency = Find(id);
    if (!currency) {
        return 0;
    }
    // Must come before the next call, which updates too but ignores whether that refilled the
    // balance; the refill would then not be marked for saving. An unknown id gives 0, while a
    // currency without refills gives the lowest 32-bit value.
    Refresh(*currency, serverTime);
    return currency->TimeUntilNextReplenish(serverTime);
}

// Never returns null: an unknown id is added with balance 0 and no modifiers, and the section is
// marked.
std::shared_ptr<SoftCurrency> SoftCurrencyManager::Get(std::string_view id) {
    if (auto currency = Find(id)) {
        return currency;
    }
    auto created = std::make_shared<SoftCurrency>();
    created->ID = std::string(id);
    currencies.push_back(created);
    SetUserDataDirty();
    return created;
}

ResourcePtr SoftCurrencyManager::GrantCurrency(const Resource& resource) {
    ResourcePtr granted = resource.Copy();
    const auto currency = Get(resource.ID());
    if (Resource::IsVizurXP(resource.ID())) {
        // Refills due now count against the room below the top, or they would carry "xp" past it.
        Refresh(*currency, ServerClock::Now());
        // With the top at 1000 and 950 held, a grant of 80 keeps 50 here and sends 30 to "vip_xp".
        // Get may grow the list meanwhile; `currency` is a shared pointer and stays valid.
        if (const auto kept = XPBelowTop(resource.Amount, *currency)) {
            AddTo(*Get(Resource::VIP_XP), static_cast<std::int64_t>(resource.Amount) - *kept);
            if (*kept <= 0) {
                return granted;
            }
            granted->Amount = *kept;
        }
    }
    AddTo(*currency, granted->Amount);
    return granted;
}

// How much of an XP grant stays XP when it would pass the top of the XP road; nothing when all of it fits,
// when there is no XP road (and so no top), or for a take-back (an amount of 0 or less), which is XP's
// alone and never reaches into "vip_xp".
std::optional<std::int32_t> SoftCurrencyManager::XPBelowTop(std::int32_t amount, const SoftCurrency& xp) {
    if (amount <= 0) {
        return std::nullopt;
    }
    const TitleDataManager* titleData = TitleDataManager::Instance();
    const auto top = titleData ? titleData->TopVizurXP() : std::nullopt;
    if (!top) {
        return std::nullopt;
    }
    const std::int64_t room = static_cast<std::int64_t>(*top) - xp.Balance;
    if (room >= amount) {
        return std::nullopt;
    }
    // A balance already past the top has negative room, which becomes 0, so the whole grant goes
    // over.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(room, 0, amount));
}

void SoftCurrencyManager::AddTo(SoftCurrency& currency, std::int64_t amount) {
    // Due refills are paid before the amount, since a grant may pass the cap and leave them no
    // room. With 90 of 100, a refill of 10 due and a grant of 20, this order gives 120; the
    // reverse would give 110.
    Refresh(currency, ServerClock::Now());
    currency.Balance = ClampToInt32(currency.Balance + amount);
    SetUserDataDirty();
}

bool SoftCurrencyManager::PayCurrency(const Resource& resource) {
    const auto currency = Get(resource.ID());
    Refresh(*currency, ServerClock::Now());
    // A negative amount is refused because subtracting it would raise the balance.
    if (resource.Amount < 0 || currency->Balance < resource.Amount) {
        return false;
    }
    currency->Balance -= resource.Amount;
    SetUserDataDirty();
    return true;
}

bool SoftCurrencyManager::DeleteCurrency(std::string_view id) {
    const auto removed = std::erase_if(currencies, [id](const auto& currency) { return currency->ID == id; });
    if (removed > 0) {
        SetUserDataDirty();
    }
    return removed > 0;
}

void SoftCurrencyManager::FillCurrencyToMax(std::string_view id, const std::string& atLocation,
                                            const std::string& source) {
    const std::int32_t amount = GetAmount(id);
    const std::int32_t cap = GetCap(id);
    // A currency without a cap reports 0, so a balance of 0 or more gets nothing. With 40 of 100,
    // the grant is 60.
    if (amount < cap) {
        Resource(ResType::Soft, cap - amount, std::string(id)).Grant(atLocation, source, false);
    }
}
