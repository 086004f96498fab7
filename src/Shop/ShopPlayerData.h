#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "Data/Player/KeptSection.h"
#include "Platform/Engine/EnumNames.h"

// What a show was, for its cooldown: an interstitial, a deal popup, a soft paywall or a store refresh.
enum class ShowCategory : std::int32_t { Interstitials = 0, PopupDeals = 1, SoftPaywalls = 2, StoreRefresh = 3 };

constexpr auto EnumTable(ShowCategory) {
    return std::to_array<engine::EnumEntry<ShowCategory>>({{ShowCategory::Interstitials, "Interstitials"},
                                                           {ShowCategory::PopupDeals, "PopupDeals"},
                                                           {ShowCategory::SoftPaywalls, "SoftPaywalls"},
                                                           {ShowCategory::StoreRefresh, "StoreRefresh"}});
}

// The saved section "shop": the player's shop history and show cooldowns. The game reads and stamps the
// last show of each thing ("showTimestamps"); the rest is kept whole as it was read. Its dirty flag is one
// for the whole program.
class ShopPlayerData : public KeptSection {
public:
    SERIAL_RECORD(ShopPlayerData);

    static bool IsDirty();
    static void SetDirty(bool dirty);
    // 512 while the shop history is dirty.
    static int TitleDataFlag();
    std::string GetJson(bool clearDirtyFlag) const;

    // Stamps the server's time as the last show of `thing` under `category`.
    void OnThingShown(ShowCategory category, const std::string& thing);
    // The latest show of any thing of the category, in epoch milliseconds; 0 for none.
    std::int64_t LastThingShowTime(ShowCategory category) const;
    // The last show of one thing; 0 for none.
    std::int64_t LastThingShowTime(const std::string& thing) const;
    // None while the category, then the placement (an empty one is not checked), are past their configured
    // cooldowns since the category's last show; else why not. A negative cooldown turns the thing off.
    std::optional<std::string> IsCooldownBlocked(ShowCategory category, const std::string& placement) const;
};
