/*
 * Checks the reward road that players climb with friend XP. The road's thresholds and rewards come
 * from the title data, while the level claimed so far lives in the player's friends section and
 * the XP is a soft currency. The tests set these sources separately and read the results through
 * the road: the current level, the number of levels to claim, and what the sign-in check finds
 * missing.
 */
#include "Meta/FriendXPLevels.h"

#include <gtest/gtest.h>

#include <string>

#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/EconomyFixture.h"
#include "Data/Economy/SoftCurrencyManager.h"
#include "Data/Journey/RegionsPlayerData.h"
#include "Data/Player/UserData.h"
#include "Meta/FriendsConfig.h"
#include "Meta/FriendsData.h"
#include "Platform/Json/Json.h"

namespace {

// A road of four levels above the first: 10, 30, 60 and 100 friend XP; level 3 grants a feature.
class FriendXPLevelsTest : public EconomyTest {
protected:
    // The first level has no entry in the list, so the entries stand for levels 2 to 5 in order.
    // The feature is put into the catalog before the configuration that names it is read.
    void SetUp() override {
        EconomyTest::SetUp();
        AddToCatalog(Item("feature_friend_chat", "Feature"));
        Manager().TitleData().InitializeTitleData(
            nullptr,
            {{"friends", R"({"rewardRoad": {"levels": [
                {"xp": 10, "rewards": [{"CO": 50}]},
                {"xp": 30, "rewards": [{"ResourceType": "CatalogItem", "ID": "feature_friend_chat", "Amount": 1}, {"CO": 5}]},
                {"xp": 60, "rewards": [{"CO": 70}]},
                {"xp": 100, "rewards": [{"CO": 90}]}]}})"}},
            nullptr);
    }
    FriendXPLevels& Road() { return *Manager().TitleData().FriendsConfig()->rewardRoad; }
    FriendsData& Friends() { return *User().Friends; }
    // Gathering after loading leaves the section clean, so a dirty flag seen later comes from the
    // call under test.
    void ReadFriends(const std::string& saved) {
        Friends().FromJson(saved);
        Friends().GetJson(true);
    }
};

TEST_F(FriendXPLevelsTest, TheLevelIsTheFriendsSectionsAndOnlyAChangeMakesItDirty) {
    ASSERT_NE(Manager().TitleData().FriendsConfig()->rewardRoad, nullptr);
    EXPECT_EQ(Road().CurrentLevel(), 1) << "not saved yet";
    ReadFriends(R"({"friendLevel": 3, "known": [{"playFabId": "F1"}]})");
    EXPECT_EQ(Road().CurrentLevel(), 3);
    // Setting the level it already has must not cause a save; moving from 3 to 4 must.
    Road().SetCurrentLevel(3);
    EXPECT_FALSE(Friends().IsUserDataDirty());
    Road().SetCurrentLevel(4);
    EXPECT_TRUE(Friends().IsUserDataDirty());
    const auto saved = serial::Json::parse(Friends().GetJson(true));
    EXPECT_EQ(saved["friendLevel"], 4);
    EXPECT_EQ(saved["known"][0]["playFabId"], "F1") << "the rest of the section is kept";
}

// The bad values are a text, zero, a negative number and two numbers too large for a 32-bit level.
// Each falls back to level 1 without an error.
TEST_F(FriendXPLevelsTest, ASavedLevelThatIsNoWholeNumberAboveZeroReadsAsTheFirst) {
    for (const char* saved : {R"({"friendLevel": "3"})", R"({"friendLevel": 0})", R"({"friendLevel": -4})",
                              R"({"friendLevel": 1e12})", R"({"friendLevel": 99999999999})"}) {
        SCOPED_TRACE(saved);
        ReadFriends(saved);
        EXPECT_EQ(Road().CurrentLevel(), 1);
    }
}

TEST_F(FriendXPLevelsTest, LevelsAreClaimedOneByOneFromTheFriendXP) {
    EXPECT_EQ(Road().SoftCurrencyName(), "friend_xp");
    EXPECT_EQ(Road().GetHelpButtonSubject(), HelpButtonSubjects::FriendRewardRoad);
    // 65 XP is past 10, 30 and 60 but short of 100, so three levels wait to be claimed while the
    // saved level stays at 1.
    ASSERT_NE(Resource(ResType::Soft, 65, "friend_xp").Grant("test", "test", false), nullptr);
    EXPECT_EQ(Road().NumToClaim(), 3) << "above the thresholds of levels 2, 3 and 4";
    EXPECT_EQ(Road().CurrentLevel(), 1) << "reaching is not claiming";
}

// The save says level 3 but the player holds 12 XP and lacks the feature. Level 3 takes 30 XP, so
// 30 - 12 = 18 are owed besides the item, while the 50 and 5 coins of levels 2 and 3 are left out.
TEST_F(FriendXPLevelsTest, TheSignInCheckOwesTheItemsOfLevelsReachedAndTheMissingFriendXP) {
    ReadFriends(R"({"friendLevel": 3})");
    ASSERT_NE(Resource(ResType::Soft, 12, "friend_xp").Grant("test", "test", false), nullptr);
    ResourceList owed;
    Road().CheckDataIntegrityOnLogin(owed, *User().Regions);
    ASSERT_EQ(owed.size(), 2u);
    EXPECT_EQ(owed[0]->ID(), "feature_friend_chat") << "coins of levels reached are never paid twice";
    EXPECT_EQ(owed[1]->ID(), "friend_xp");
    EXPECT_EQ(owed[1]->Amount, 18) << "level 3 needs 30";

    // Handing over exactly what was owed brings the XP to 12 + 18 = 30, and a second check must
    // find nothing more.
    Give("feature_friend_chat");
    ASSERT_NE(Resource(ResType::Soft, 18, "friend_xp").Grant("test", "test", false), nullptr);
    // The list is emptied so that entries from the first check cannot be taken for results of the
    // second.
    owed.clear();
    Road().CheckDataIntegrityOnLogin(owed, *User().Regions);
    EXPECT_TRUE(owed.empty());
}

TEST_F(FriendXPLevelsTest, OpeningTheRoadAsksTheScreens) {
    int asked = 0;
    // The road shows nothing itself but raises an event. The callback refers to a local variable,
    // so it is unsubscribed before the test ends.
    const auto subscription = FriendXPLevels::RewardRoadRequested().Subscribe([&asked] { ++asked; });
    Road().LoadUI();
    FriendXPLevels::RewardRoadRequested().Unsubscribe(subscription);
    EXPECT_EQ(asked, 1);
}

}  // namespace
