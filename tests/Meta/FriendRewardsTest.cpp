/*
 * Checks what CheckForFriendRewards pays and reports when the friends list changes. The method
 * compares the current List with the friends it knew before, grants coins for invited friends and
 * for levels reached, and then remembers the new state. Most tests therefore call it once to make
 * friends known, change List, and call it again to see the difference. The config is set directly
 * as an object, without any JSON.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/CurrencyManager.h"
#include "Data/Economy/EconomyFixture.h"
#include "Data/Economy/Resource.h"
#include "Meta/FriendsConfig.h"
#include "Meta/FriendsData.h"

namespace {

// Builds a friend as the list would hold it. A referrer equal to the player's own id marks a
// friend the player invited.
std::shared_ptr<MiniPlayerStats> Friend(const std::string& id, int level, const std::string& referrer = "") {
    auto stats = std::make_shared<MiniPlayerStats>();
    stats->playFabId = id;
    stats->vizurLevel = level;
    stats->newInstallReferrer = referrer;
    return stats;
}

// The friends of the player "ME": an invited friend pays 50 coins, every fifth level of the first two known
// friends pays 10.
class FriendRewardsTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // The id must be set before a check, because it is what a friend's referrer is compared
        // with.
        User().PlayFabId = "ME";
        auto config = std::make_shared<FriendsConfig>();
        config->newFriendRewards = {Resource::Make(ResType::Currency, 50, "CO")};
        config->rewardOnFriendLevelsUp = 5;
        config->friendsGivingLevelUpRewardsAmount = 2;
        config->rewardsForFriendLevelsUp = ResourceList{Resource::Make(ResType::Currency, 10, "CO")};
        Manager().TitleData().SetFriendsConfig(config);
        // Without this flag a check does nothing, so the tests would see no records at all.
        friends_.FriendsAreLoaded = true;
    }

    // "reason friend amount" for each record, with its level when it has one.
    std::vector<std::string> Check() {
        // Each call has lasting effects: it grants the rewards and updates the known friends.
        // Calling it twice with the same list is how the tests show that nothing is paid again.
        std::vector<std::string> lines;
        for (const auto& record : friends_.CheckForFriendRewards()) {
            int amount = 0;
            for (const auto& granted : record.granted) {
                amount += granted->Amount;
            }
            lines.push_back(record.reason + " " + record.friendId + " " + std::to_string(amount) +
                            (record.level > 0 ? " L" + std::to_string(record.level) : ""));
        }
        return lines;
    }

    std::int32_t Coins() { return User().Currency->GetAmount("CO"); }

    FriendsData friends_;
};

TEST_F(FriendRewardsTest, AnInvitedFriendPaysOnceAndAFriendWhoFoundTheGameAloneOnlyTells) {
    friends_.List = {Friend("F1", 3, "ME"), Friend("F2", 1)};
    const std::int32_t before = Coins();
    // F1 names "ME" as referrer and pays 50. F2 names nobody, so a record without a grant is all
    // that comes, and the coins rise by 50 alone.
    EXPECT_EQ(Check(), (std::vector<std::string>{"new_friend F1 50", "new_playing_friend F2 0"}));
    EXPECT_EQ(Coins(), before + 50);
    EXPECT_TRUE(friends_.IsUserDataDirty());
    EXPECT_TRUE(Check().empty()) << "known friends pay nothing again";
    EXPECT_EQ(Coins(), before + 50);
}

// F1 climbs from 3 to 12 and passes 5 and 10, so one record carries 2 * 10 = 20 coins and the
// highest step, 10. F2 at level 4 has not reached a step. F3 passes the same steps as F1 but lies
// outside the two friends that pay.
TEST_F(FriendRewardsTest, LevelsReachedPayAtEveryStepOnceAndOnlyForTheFirstKnownFriends) {
    friends_.List = {Friend("F1", 3), Friend("F2", 3), Friend("F3", 3)};
    Check();
    friends_.List = {Friend("F1", 12), Friend("F2", 4), Friend("F3", 12)};
    EXPECT_EQ(Check(), std::vector<std::string>{"friend_xp_level F1 20 L10"}) << "levels 5 and 10; F3 is third";
    EXPECT_TRUE(Check().empty()) << "level 12 was taken into account";
}

// The level known before F1 left is kept while F1 is away. Coming back at level 6 is measured from
// 3, so step 5 pays 10 coins, after a record for the return that pays nothing.
TEST_F(FriendRewardsTest, AFriendWhoLeftIsMissingAndComingBackTellsOnce) {
    friends_.List = {Friend("F1", 3), Friend("F2", 3)};
    Check();
    friends_.List = {Friend("F2", 3)};
    EXPECT_TRUE(Check().empty());
    friends_.List = {Friend("F1", 6), Friend("F2", 3)};
    EXPECT_EQ(Check(), (std::vector<std::string>{"reconnected_friend F1 0", "friend_xp_level F1 10 L5"}));
    EXPECT_TRUE(Check().empty());
}

// F1 would pay as an invited friend if the check ran. Neither the dirty flag nor a saved "known"
// list may appear, or friends could be recorded from a list that is not there yet.
TEST_F(FriendRewardsTest, NothingIsCheckedBeforeTheListIsLoaded) {
    friends_.FriendsAreLoaded = false;
    friends_.List = {Friend("F1", 3, "ME")};
    EXPECT_TRUE(Check().empty());
    EXPECT_FALSE(friends_.IsUserDataDirty());
    EXPECT_TRUE(friends_.Saved().is_null() || !friends_.Saved().contains("known"));
}

TEST_F(FriendRewardsTest, ASavedListThatIsNotAListOfFriendsIsStartedAfresh) {
    // The number and the text in the list are skipped and F1 is still known at level 3, so
    // reaching 5 pays one step.
    friends_.FromJson(R"({"known": [7, "x", {"playFabId": "F1", "vizurLevel": 3}]})");
    friends_.List = {Friend("F1", 5)};
    EXPECT_EQ(Check(), std::vector<std::string>{"friend_xp_level F1 10 L5"});
    // With no usable list F1 counts as new again. Level 5 then pays nothing, because a new
    // friend's level is just recorded.
    friends_.FromJson(R"({"known": "none"})");
    EXPECT_EQ(Check(), std::vector<std::string>{"new_playing_friend F1 0"});
}

}  // namespace
