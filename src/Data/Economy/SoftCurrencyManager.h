#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Data/DirtyMark.h"
#include "Data/Economy/Resource.h"
#include "Data/Economy/SoftCurrency.h"
#include "Data/Economy/UserInventory.h"

class SCModifierConfig;

// The saved section "softCurrency": the player's soft currencies and their modifiers. Every read, grant
// and payment first brings the currency up to server time.
class SoftCurrencyManager {
public:
    std::vector<std::shared_ptr<SoftCurrency>> currencies;
    DirtyMark m_IsUserDataDirty;

    struct CapPreview {
        std::int32_t cap = 0;
        std::int32_t balance = 0;
        std::int32_t newCap = 0;
        std::int32_t newBalance = 0;
        bool operator==(const CapPreview&) const = default;
    };

    // Reads the saved array. JSON null keeps the current list; anything unreadable throws serial::Error and
    // also keeps it.
    void FromJson(std::string_view json);
    std::string GetJson(bool clearDirtyFlag);
    static int TitleDataFlag();
    // The first modifier definition of the title data with that id, or nullptr.
    static std::shared_ptr<SCModifierConfig> FindModifierConfig(std::string_view id);

    // Appends a copy (balance, no modifiers) of every default the player lacks; the defaults stay unchanged.
    void AddDefaultSoftCurrencies(const std::vector<std::shared_ptr<SoftCurrency>>& defaults, std::int64_t serverTime);
    void RefreshCurrencyModifiers(const UserInventory& inventory, std::int64_t serverTime);
    void OnInventoryItemAdded(const ItemInstancePtr& itemInstance, std::int64_t serverTime, bool isNew);

    std::int32_t GetAmount(std::string_view id);
    std::int32_t GetCap(std::string_view id);
    CapPreview GetCapAndNewCap(std::string_view id, const SCModifierConfig* config);
    std::int64_t SecondsUntilFull(std::string_view id);
    std::int32_t TimeUntilSoftCurrencyReplenish(std::string_view id, std::int64_t serverTime);

    // Returns what was granted: for "xp" the part beyond the top of the XP road goes to "vip_xp" and the
    // returned amount is what "xp" received. The given resource is never changed.
    ResourcePtr GrantCurrency(const Resource& resource);
    bool PayCurrency(const Resource& resource);
    std::shared_ptr<SoftCurrency> Get(std::string_view id);
    bool DoesCurrencyExist(std::string_view id) const { return Find(id) != nullptr; }
    bool DeleteCurrency(std::string_view id);
    void FillCurrencyToMax(std::string_view id, const std::string& atLocation, const std::string& source);

    bool IsUserDataDirty() const { return m_IsUserDataDirty.IsSet(); }
    void SetUserDataDirty() { m_IsUserDataDirty.Set(); }
    // The flag with its count of changes, for the backend calls that carry the section.
    DirtyMark& UserDataDirtyMark() { return m_IsUserDataDirty; }

private:
    std::shared_ptr<SoftCurrency> Find(std::string_view id) const;
    std::shared_ptr<SoftCurrency> Updated(std::string_view id);
    // Brings the currency up to the time and marks the section when that refilled it.
    void Refresh(SoftCurrency& currency, std::int64_t serverTime);
    static std::optional<std::int32_t> XPBelowTop(std::int32_t amount, const SoftCurrency& xp);
    void AddTo(SoftCurrency& currency, std::int64_t amount);
};
