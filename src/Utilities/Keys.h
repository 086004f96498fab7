#pragma once

#include <string_view>

// Texts that several subsystems must spell the same way (offer and item ids, tutorial names, cache folders).
struct Keys {
    static constexpr std::string_view UpgradeVizurXPOffer = "xp_ration_level";
    static constexpr std::string_view FreeVizurXPRationUpgrade = "xp_ration_level_1";
    static constexpr std::string_view FreeVizurXPRationUpgradeTutorialName = "zizazir_free_item";
    static constexpr std::string_view GOLDEN_TICKET_KEY = "lt.subscription.goldenticket";
    static constexpr std::string_view NoMoreAdsDealID = "lt.deals.noads";
    static constexpr std::string_view VaultInventoryItemKey = "lt.items.vaultkey";
    static constexpr std::string_view VizurXPTutorialName = "zizazir";
    static constexpr std::string_view FirstIntroLevel = "story_intro_1";
    static constexpr std::string_view LOCAL_DATA = "LocalData";
    static constexpr std::string_view TITLE_DATA = "TitleData";
};
