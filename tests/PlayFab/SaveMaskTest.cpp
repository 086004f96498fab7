/*
 * Checks how unsaved sections of the player's data are tracked as bits and gathered into a backend
 * call. A change sets a section's bit in DirtyTitleDataFlags; GetTitleDataForCall writes the
 * sections named in a mask as text and clears their dirty state, leaving the others dirty. The
 * mask decides what is written, so a clean section can travel as well. The table of cases is held
 * against SavedSections(), so the two must change together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PlayFab/BackendEconomyFixture.h"
#include "Data/Economy/PiggyBankState.h"
#include "Data/Economy/SoftCurrencyManager.h"
#include "Data/Economy/UnlockedFeatures.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/ReadNewsData.h"
#include "Data/Player/SavedSections.h"
#include "Data/Player/StateFlagManager.h"
#include "Data/Player/StatisticsData.h"
#include "Data/TitleData.h"
#include "LetterPowers/LetterPowersData.h"
#include "Meta/CollectionsPlayerData.h"
#include "Meta/EventsData.h"
#include "Meta/FriendsData.h"
#include "PlayFab/PlayFabManager.h"
#include "Shop/ShopPlayerData.h"
#include "Shop/VaultUserData.h"
#include "Story/TrainUnitsData.h"

namespace {

class SaveMaskTest : public BackendEconomyTest {};

// One way to make a section dirty, with the bit and the key expected from it. The lambdas capture
// nothing and so convert to plain function pointers; those whose flag is set through a static call
// ignore the user they are given.
struct DirtyCase {
    const char* name;
    void (*makeDirty)(UserData&);
    TitleData bit;
    const char* key;
};

const DirtyCase kDirtyCases[] = {
    {"state flags", [](UserData& user) { user.StateFlags->AddFlag("generic", "a"); }, TitleData::StateFlags,
     "stateFlags"},
    {"progress", [](UserData& user) { user.Progress->FinishTask(); }, TitleData::Progress, "progress"},
    {"statistics", [](UserData&) { StatisticsData::SetDirty(); }, TitleData::Stats, "stats"},
    {"seen features", [](UserData& user) { user.Features->SetSeen("map"); }, TitleData::SeenFeatures, "seenFeatures"},
    {"shop history", [](UserData&) { ShopPlayerData::SetDirty(true); }, TitleData::Shop, "shop"},
    {"vault", [](UserData& user) { user.Vault->SetUserDataDirty(); }, TitleData::Vault, "vault"},
    {"letter powers", [](UserData& user) { user.LetterPowers->SetUserDataDirty(); }, TitleData::LetterPowers,
     "letterPowers"},
    {"read news", [](UserData&) { ReadNewsData::SetDirty(true); }, TitleData::News, "news"},
    {"events", [](UserData& user) { user.Events->SetUserDataDirty(); }, TitleData::Events, "events"},
    {"friends", [](UserData& user) { user.Friends->SetUserDataDirty(); }, TitleData::Friends, "friends"},
    {"piggy bank", [](UserData& user) { user.PiggyBank->SetUserDataDirty(); }, TitleData::PiggyBank, "piggyBank"},
    {"soft currency", [](UserData& user) { user.SoftCurrency->SetUserDataDirty(); }, TitleData::SoftCurrency,
     "softCurrency"},
};

// The sections plain calls carry are exactly those with a case above: a section given a dirty flag comes with
// its case, and one that loses its flag fails here rather than going unsaved.
TEST_F(SaveMaskTest, EverySectionWithADirtyFlagHasItsCase) {
    for (const SavedSection& section : SavedSections()) {
        const bool hasCase =
            std::ranges::any_of(kDirtyCases, [&](const DirtyCase& c) { return c.bit == section.bit; });
        // Compares in both directions: a case for a section that plain calls do not carry fails,
        // just like a carried section without a case.
        EXPECT_EQ(hasCase, section.CarriedByPlainCalls()) << section.key;
    }
}

TEST_F(SaveMaskTest, EachDirtySectionSetsItsOwnBitAndGatheringClearsIt) {
    for (const auto& c : kDirtyCases) {
        // Some dirty flags are static and would carry over from one case to the next. The manager
        // is created again after the reset, and the zero check confirms a clean start.
        engine::StaticState::ResetAll();
        PlayFabManager::CreateInstance();
        ASSERT_EQ(PlayFabManager::DirtyTitleDataFlags(), 0) << c.name;
        c.makeDirty(UserData::Instance());
        // Equality, not a bit test, so a change that also marks a second section fails.
        EXPECT_EQ(PlayFabManager::DirtyTitleDataFlags(), static_cast<int>(c.bit)) << c.name;
        serial::Doc data = serial::Doc::object();
        // Asks for exactly what is dirty, so one section is written, and writing it brings the
        // flags back to zero.
        PlayFabManager::GetTitleDataForCall(PlayFabManager::DirtyTitleDataFlags(), data);
        EXPECT_TRUE(data.contains(c.key)) << c.name;
        EXPECT_EQ(data.size(), 1u) << c.name;
        EXPECT_EQ(PlayFabManager::DirtyTitleDataFlags(), 0) << c.name;
    }
}

TEST_F(SaveMaskTest, ACallCarriesTheNamedSectionsInTheBackendsOrder) {
    User().Progress->FinishTask();
    StatisticsData::SetDirty();
    User().StateFlags->AddFlag("generic", "a");
    serial::Doc data = serial::Doc::object();
    // The order of the names in a mask has no effect on the order written. PiggyBank was not
    // changed here, yet it is written because the mask names it.
    const int mask = static_cast<int>(TitleData::Stats) | static_cast<int>(TitleData::Progress) |
                     static_cast<int>(TitleData::StateFlags) | static_cast<int>(TitleData::PiggyBank) |
                     static_cast<int>(TitleData::SeenFeatures);
    PlayFabManager::GetTitleDataForCall(mask, data);
    std::vector<std::string> keys;
    for (const auto& item : data.items()) {
        keys.push_back(item.key());
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"stateFlags", "piggyBank", "progress", "stats", "seenFeatures"}));
    // A section travels as a string holding JSON, not as a nested object, so the comparison is
    // with text, character by character.
    EXPECT_EQ(data["stateFlags"], R"({"generic+a":1,"savedAt":1709622000000})");
}

// Every section named at once comes out in the backend's order.
TEST_F(SaveMaskTest, AllSectionsComeInTheBackendsOrder) {
    serial::Doc data = serial::Doc::object();
    // In an int, -1 has all bits set, so this names every section: the 12 with a dirty case and
    // the 3 without.
    PlayFabManager::GetTitleDataForCall(-1, data);
    std::vector<std::string> keys;
    for (const auto& item : data.items()) {
        keys.push_back(item.key());
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"regionsData", "stateFlags", "characters", "piggyBank", "progress", "stats",
                                              "seenFeatures", "shop", "vault", "letterPowers", "collectionsData",
                                              "news", "softCurrency", "events", "friends"}));
}

// Train units, collections and regions have no dirty flag: they never count as dirty and travel only when named.
TEST_F(SaveMaskTest, SectionsWithoutADirtyFlagTravelOnlyWhenNamed) {
    User().TrainUnits->FromJson(R"({"wagon_zizi":{"trainUnit":{"name":"zizi","type":"wagon"}}})");
    User().Collections->activeCollections.push_back(std::make_shared<CollectionPlayerData>());
    User().Collections->activeCollections.back()->id = "birds";
    // The units and the collection have just been changed, yet no bit shows it. Whoever changes
    // them has to name them in a call.
    EXPECT_EQ(PlayFabManager::DirtyTitleDataFlags(), 0);
    serial::Doc data = serial::Doc::object();
    PlayFabManager::GetTitleDataForCall(static_cast<int>(TitleData::Characters) | static_cast<int>(TitleData::Collections),
                                        data);
    EXPECT_EQ(data["characters"], R"({"wagon_zizi":{"trainUnit":{"name":"zizi","type":"wagon"}}})");
    EXPECT_EQ(data["collectionsData"], R"({"activeCollections":[{"id":"birds"}]})");
    std::vector<std::string> namedOnly;
    for (const SavedSection& section : SavedSections()) {
        if (!section.CarriedByPlainCalls()) {
            serial::Doc named = serial::Doc::object();
            // Naming one bit at a time shows that each of these sections answers to its own bit
            // and brings no other along.
            PlayFabManager::GetTitleDataForCall(static_cast<int>(section.bit), named);
            EXPECT_EQ(named.size(), 1u) << section.key;
            EXPECT_TRUE(named.contains(std::string(section.key))) << section.key;
            namedOnly.emplace_back(section.key);
        }
    }
    // This is the order of SavedSections(), which differs from the order in a call, where
    // "regionsData" comes first and "collectionsData" after "characters".
    EXPECT_EQ(namedOnly, (std::vector<std::string>{"collectionsData", "regionsData", "characters"}));
    EXPECT_EQ(PlayFabManager::DirtyTitleDataFlags(), 0);
}

TEST_F(SaveMaskTest, SectionsNotNamedStayDirty) {
    User().Progress->FinishTask();
    StatisticsData::SetDirty();
    serial::Doc data = serial::Doc::object();
    PlayFabManager::GetTitleDataForCall(static_cast<int>(TitleData::Stats), data);
    // Stats was named and is clean again; the finished task still waits for a call that names
    // Progress. Clearing both would lose that change.
    EXPECT_EQ(PlayFabManager::DirtyTitleDataFlags(), static_cast<int>(TitleData::Progress));
}

}  // namespace
