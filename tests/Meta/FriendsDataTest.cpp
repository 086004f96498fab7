/*
 * Checks how the local friends list is kept free of duplicates and of the player's own id as
 * friends are looked up, merged and removed.
 */
#include "Meta/FriendsData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Data/Player/UserData.h"
#include "Platform/Engine/TestHost.h"

namespace {

std::shared_ptr<MiniPlayerStats> Friend(const std::string& id, int level) {
    auto stats = std::make_shared<MiniPlayerStats>();
    stats->playFabId = id;
    stats->vizurLevel = level;
    return stats;
}

class FriendsDataTest : public ::testing::Test {
protected:
    engine::TestHost host_;
    FriendsData friends_;
};

// An unknown id gets a new record at level 1 that joins the list, and asking again returns the
// same object. The player's own id also yields a record, so a caller gets no null, but the list
// stays empty.
TEST_F(FriendsDataTest, ThePlayersOwnIdGetsARecordButNeverJoinsTheList) {
    UserData::Instance().PlayFabId = "ME";
    const auto own = friends_.GetOrAddFriendToLocalList("ME");
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(friends_.List.empty());
    const auto added = friends_.GetOrAddFriendToLocalList("F1");
    EXPECT_EQ(added->vizurLevel, 1);
    EXPECT_EQ(friends_.GetOrAddFriendToLocalList("F1"), added) << "found, not added twice";
    EXPECT_EQ(friends_.List.size(), 1u);
}

TEST_F(FriendsDataTest, AMergedFriendReplacesTheEntriesOfItsIdAndTheCallbackAlwaysRuns) {
    // F1 is listed twice on purpose. The merge takes out both old entries and puts the new one at
    // the end, leaving F2 first and F1 at level 7.
    friends_.List = {Friend("F1", 1), Friend("F2", 2), Friend("F1", 1)};
    int done = 0;
    friends_.MergeFriendsList(FriendsData::FriendList{Friend("F1", 7)}, [&] { ++done; });
    ASSERT_EQ(friends_.List.size(), 2u);
    EXPECT_EQ(friends_.List[0]->playFabId, "F2");
    EXPECT_EQ(friends_.List[1]->vizurLevel, 7);
    // No list at all leaves the entries as they are, yet the callback still runs, so a caller
    // waiting for it is not left hanging.
    friends_.MergeFriendsList(std::nullopt, [&] { ++done; });
    EXPECT_EQ(done, 2);

    friends_.List[0]->AccountValidationPending = true;
    friends_.RemovePendingFriends();
    ASSERT_EQ(friends_.List.size(), 1u);
    friends_.RemoveFriendFromLocalList("F1");
    EXPECT_TRUE(friends_.List.empty());
}

}  // namespace
