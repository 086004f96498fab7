/*
 * Fixes the numbers of the loading steps and of the support desk's sections and articles as 32-bit
 * enums, and pairs each article with its name in a compile-time table. Sections and articles are
 * numbered separately, so the same name can stand for different numbers in the two enums.
 */
#pragma once

#include <array>
#include <cstdint>

#include "Platform/Engine/EnumNames.h"

// The loading steps the backend client reports to the loading bar.
enum class LoadingState : std::int32_t {
    // The steps count up from 0 without gaps, in the order they are listed.
    kStart = 0,
    kLoginSuccess = 1,
    kAthenticate = 2,
    kCatalog = 3,
    kShop = 4,
    kTitleData = 5,
    kPlayerData = 6,
};

// The support desk's FAQ sections by their numbers there.
enum class HelpShiftFAQSection : std::int32_t {
    // These numbers belong to the support desk, so the gaps are meant to stay: renumbering an
    // entry would point it at another section.
    NewsAndUpdates = 5,
    LevelStart = 7,
    LetterPowers = 10,
    Collections = 15,
    Events = 16,
    Doveva = 17,
    Journals = 18,
    // PiggyBank is 20 as a section but 122 as an article, and Vault is 21 against 123; the scoped
    // enums keep the two from being mixed up.
    PiggyBank = 20,
    Vault = 21,
    Shop = 24,
};

// The support desk's FAQ articles by their numbers there.
enum class HelpShiftArticleID : std::int32_t {
    XPRewardRoad = 22,
    DistanceAd = 33,
    Map2D = 35,
    Tasks = 36,
    Crossword = 58,
    SingleWord = 59,
    FreeWordAmount = 60,
    // The collection articles run from 61 to 75 without a gap.
    Collections_TrainyardTrinkets = 61,
    Collections_VizurDreams = 62,
    Collections_PreciousMaterials = 63,
    Collections_MongrapeRecipes = 64,
    Collections_StarSigns = 65,
    Collections_VuvevevsPhotos = 66,
    Collections_CampsiteBadges = 67,
    Collections_SpottingAnimals = 68,
    Collections_RareFlowers = 69,
    Collections_BarGames = 70,
    Collections_RuneResearch = 71,
    Collections_BasinBarrowMural = 72,
    Collections_Treasures = 73,
    Collections_Bookstore = 74,
    Collections_Uniyak = 75,
    TrainMenu = 120,
    PiggyBank = 122,
    Vault = 123,
    FriendRewardRoad = 125,
    ShopSpecialOffers = 131,
};

// The unnamed parameter serves to pick this overload by its enum type; its value is not used. The
// table is kept by hand: an article added to the enum but not here still compiles and has no name
// in the table.
constexpr auto EnumTable(HelpShiftArticleID) {
    using A = HelpShiftArticleID;
    using Entry = engine::EnumEntry<A>;
    // The array takes its size from the list, so there is no count to update when an entry is
    // added.
    return std::to_array<Entry>({
        {A::XPRewardRoad, "XPRewardRoad"},
        {A::DistanceAd, "DistanceAd"},
        {A::Map2D, "Map2D"},
        {A::Tasks, "Tasks"},
        {A::Crossword, "Crossword"},
        {A::SingleWord, "SingleWord"},
        {A::FreeWordAmount, "FreeWordAmount"},
        {A::Collections_TrainyardTrinkets, "Collections_TrainyardTrinkets"},
        {A::Collections_VizurDreams, "Collections_VizurDreams"},
        {A::Collections_PreciousMaterials, "Collections_PreciousMaterials"},
        {A::Collections_MongrapeRecipes, "Collections_MongrapeRecipes"},
        {A::Collections_StarSigns, "Collections_StarSigns"},
        {A::Collections_VuvevevsPhotos, "Collections_VuvevevsPhotos"},
        {A::Collections_CampsiteBadges, "Collections_CampsiteBadges"},
        {A::Collections_SpottingAnimals, "Collections_SpottingAnimals"},
        {A::Collections_RareFlowers, "Collections_RareFlowers"},
        {A::Collections_BarGames, "Collections_BarGames"},
        {A::Collections_RuneResearch, "Collections_RuneResearch"},
        {A::Collections_BasinBarrowMural, "Collections_BasinBarrowMural"},
        {A::Collections_Treasures, "Collections_Treasures"},
        {A::Collections_Bookstore, "Collections_Bookstore"},
        {A::Collections_Uniyak, "Collections_Uniyak"},
        {A::TrainMenu, "TrainMenu"},
        {A::PiggyBank, "PiggyBank"},
        {A::Vault, "Vault"},
        {A::FriendRewardRoad, "FriendRewardRoad"},
        {A::ShopSpecialOffers, "ShopSpecialOffers"},
    });
}
