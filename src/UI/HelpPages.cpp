/*
 * Maps a help button's subject to a support page through one switch that keeps no state. The
 * enumerator's type picks the variant's alternative: an `A::` value comes back as an article and
 * an `F::` value as a section, so a caller has to check which of the two it holds.
 */
#include "UI/HelpPages.h"

std::optional<HelpPage> HelpPageOf(HelpButtonSubjects subject) {
    using S = HelpButtonSubjects;
    using A = HelpShiftArticleID;
    using F = HelpShiftFAQSection;
    switch (subject) {
        case S::Map2D: return A::Map2D;
        case S::Tasks: return A::Tasks;
        case S::Shop: return F::Shop;
        case S::LetterPowers: return F::LetterPowers;
        case S::TrainCustomisation: return A::TrainMenu;
        case S::XPRewardRoad: return A::XPRewardRoad;
        case S::FriendRewardRoad: return A::FriendRewardRoad;
        case S::Journals: return F::Journals;
        case S::Collection: return F::Collections;
        case S::PiggyBank: return A::PiggyBank;
        case S::Vault: return A::Vault;
        case S::SpecialOffers: return A::ShopSpecialOffers;
        case S::Levelstart: return F::LevelStart;
        case S::crossword: return A::Crossword;
        case S::lingo: return A::SingleWord;
        case S::freeWordAmount: return A::FreeWordAmount;
        case S::animals: return A::Collections_SpottingAnimals;
        case S::bar_games: return A::Collections_BarGames;
        case S::campsite_badges: return A::Collections_CampsiteBadges;
        case S::vuvevev_photos: return A::Collections_VuvevevsPhotos;
        case S::flowers: return A::Collections_RareFlowers;
        case S::minerals: return A::Collections_PreciousMaterials;
        case S::mongrapes: return A::Collections_MongrapeRecipes;
        case S::mural: return A::Collections_BasinBarrowMural;
        case S::vizur_dreams: return A::Collections_VizurDreams;
        case S::trainyard: return A::Collections_TrainyardTrinkets;
        // Two subjects share one article: `treasures` falls through to `treasure`.
        case S::treasures:
        case S::treasure: return A::Collections_Treasures;
        case S::events: return F::Events;
        case S::doveva: return F::Doveva;
        case S::runes: return A::Collections_RuneResearch;
        case S::starsigns: return A::Collections_StarSigns;
        case S::bookstore: return A::Collections_Bookstore;
        case S::uniyak: return A::Collections_Uniyak;
        // Listed by name instead of under a `default`, so a compiler that warns about unhandled
        // enumerators can point out a newly added subject.
        case S::multiLingo:
        case S::wordLengths:
        case S::lost_found: break;
    }
    // Reached by the subjects without a page, and by a value that matches no enumerator.
    return std::nullopt;
}
