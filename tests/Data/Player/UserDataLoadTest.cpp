/*
 * Loads the complete saved player and checks it from both ends. The first test reads values out of
 * the loaded sections and expects none of them to be dirty; the second gathers the sections again
 * and compares them with the saved texts. Both rely on the fixture's French device, because a
 * language change during sign-in would mark the progress dirty.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Data/Config/PlayFabSegments.h"
#include "Data/Economy/CurrencyManager.h"
#include "Data/Economy/PiggyBankState.h"
#include "Data/Economy/SoftCurrencyManager.h"
#include "Data/Journey/RegionsPlayerData.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/ReadNewsData.h"
#include "Data/Player/SavedSections.h"
#include "Data/Player/StateFlagManager.h"
#include "Data/Player/StatisticsData.h"
#include "Data/Player/UserDataLoadFixture.h"
#include "Meta/CollectionsPlayerData.h"
#include "Meta/FriendsData.h"
#include "Platform/Json/Serial.h"
#include "Shop/VaultUserData.h"

namespace {

TEST_F(UserDataLoadTest, ASavedPlayerLoadsEverySectionAndNothingTurnsDirty) {
    // The listener has to be in place before Load, since the event it counts is raised during the
    // load.
    int vaultSet = 0;
    VaultUserData::OnUserDataSet().Subscribe([&] { ++vaultSet; });
    Load();
    UserData& user = User();
    EXPECT_TRUE(user.IsInitialized);
    EXPECT_EQ(ModelWorld::DirtySections(), 0);
    EXPECT_EQ(vaultSet, 1);
    EXPECT_NE(user.Inventory->GetItem("lt.subscription.goldenticket.monthly"), nullptr);
    EXPECT_EQ(Announced().Of("InventoryLoaded").size(), 1u) << "for the store's subscriptions";
    EXPECT_EQ(user.Currency->GetTotalCurrencyDirect("CO"), 1200);
    // Saved as whale, payer; the loaded segments come back in alphabetical order.
    EXPECT_EQ(PlayFabSegments::UserSegments(), (std::vector<std::string>{"payer", "whale"}));
    EXPECT_EQ(user.Progress->levelCounter(), 57);
    EXPECT_EQ(user.Progress->vizurLevel, 6);
    EXPECT_EQ(user.Stats->numAdsWatched, 12);
    EXPECT_EQ(user.StateFlags->GetCategorySum("tutorial"), 3);
    EXPECT_EQ(user.PiggyBank->GetJson(false), kSavedPlayer.at("piggyBank"));
    // The save holds minutes and the game milliseconds: 28491000 times 60,000 is
    // 1,709,460,000,000.
    EXPECT_EQ(user.ReadTitleNews->m_ReadNews.at("spring_sale"), 28491000LL * 60'000);
    ASSERT_EQ(user.Collections->activeCollections.size(), 2u);
    EXPECT_EQ(user.Collections->activeCollections[0]->activeStickerIdx, 2);
    EXPECT_EQ(user.Regions->activeRegion, "north");
    EXPECT_EQ(user.SoftCurrency->GetAmount("xp_ration"), 7);
    // Two entries were delivered, but the one with the player's own id "ME" is left out.
    ASSERT_EQ(user.Friends->List.size(), 1u);
    EXPECT_EQ(user.Friends->List[0]->name, "Pal");
    EXPECT_TRUE(user.Friends->FriendsAreLoaded);
    EXPECT_TRUE(user.Friends->FriendGamesAreLoaded);
    EXPECT_EQ(user.Friends->Games.size(), 1u);
}

// Gathering every section after the load gives back what was saved: nothing the game does not read
// is dropped on the way back to the backend.
TEST_F(UserDataLoadTest, EverySectionGoesBackAsItWasSaved) {
    std::vector<std::string> fixtureKeys;
    for (const auto& [key, _] : kSavedPlayer) {
        fixtureKeys.push_back(key);
    }
    std::vector<std::string> entryKeys = EntryKeys();
    // The map already yields its keys in sorted order, while EntryKeys follows the load order, so
    // only this side needs sorting.
    std::sort(entryKeys.begin(), entryKeys.end());
    // Stops the test on a difference, because the loop below looks up each section's key with
    // at(), which throws for a missing one.
    ASSERT_EQ(fixtureKeys, entryKeys) << "the saved player holds every section of the table";
    Load();
    for (const SavedSection& section : SavedSections()) {
        const std::string key(section.key);
        // Compared as parsed JSON, so spacing does not count as a difference, but a lost or added
        // field does.
        EXPECT_EQ(serial::Json::parse(ModelWorld::GatheredText(section.bit)), serial::Json::parse(kSavedPlayer.at(key)))
            << key;
    }
}

}  // namespace
