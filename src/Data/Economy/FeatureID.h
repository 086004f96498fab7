/*
 * Holds the catalogue ids that unlock parts of the game, and two sets of ids that the reward
 * screen leaves out. An id is a prefix, an underscore and a name. LTCatalogItem::GetBigSprite
 * splits it there and builds the icon's address from the second piece, so renaming an id also
 * changes which picture is loaded.
 */
#pragma once

#include <set>
#include <string>
#include <string_view>

// The catalogue ids of the game's features: owning the item unlocks the feature.
class FeatureID {
public:
    static constexpr std::string_view Combos = "default_combos";
    static constexpr std::string_view Customization = "default_customization";
    static constexpr std::string_view DailyShop = "default_dailyShop";
    static constexpr std::string_view Dictionary = "default_dictionary";
    static constexpr std::string_view Explore = "default_explore";
    static constexpr std::string_view LetterPowers = "default_letterPowers";
    static constexpr std::string_view ShopButton = "default_shopButton";
    // The id cannot be derived from the constant's name, here or for Journals, so go through the
    // constant.
    static constexpr std::string_view Events = "default_seasonEvents";
    static constexpr std::string_view Doveva = "default_doveva";
    static constexpr std::string_view PiggyBank = "default_piggyBank";
    static constexpr std::string_view TrackDoubler = "default_trackDoubler";
    static constexpr std::string_view Treasures = "default_treasures";
    static constexpr std::string_view Vault = "default_vault";
    static constexpr std::string_view FastTravel = "default_fastTravel";
    static constexpr std::string_view Journals = "default_journal";
    static constexpr std::string_view Friends = "default_friends";
    static constexpr std::string_view Hint1 = "hints_hint1";
    static constexpr std::string_view Hint2 = "hints_hint2";
    static constexpr std::string_view Hint3 = "hints_hint3";
    static constexpr std::string_view Hint4 = "hints_hint4";
    static constexpr std::string_view Hint5 = "hints_hint5";
    static constexpr std::string_view Hint6 = "hints_hint6";

    // Introduced inside a level rather than on the reward screen.
    static const std::set<std::string, std::less<>> LevelIntroductionFeatures;
    // The transparent std::less<> lets a string_view constant be looked up without building a
    // std::string first.
    static const std::set<std::string, std::less<>> NoRewardScreenFeatures;
};
