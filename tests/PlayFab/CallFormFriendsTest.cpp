// The friends' calls: lists as the backend answers them, and a connection the backend confirms or refuses.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Data/Player/UserData.h"
#include "Meta/FriendsData.h"
#include "Meta/MiniPlayerStats.h"
#include "Platform/Analytics/Analytics.h"
#include "PlayFab/BackendFixture.h"
#include "PlayFab/CloudCall.h"
#include "PlayFab/CloudCallRecorder.h"

namespace {

class CallFormFriendsTest : public BackendTest {
protected:
    // Needs at least one call already sent, since it reads the last entry; the reference is into
    // the recorded call, so use it before sending more.
    const nlohmann::json& LastSentParameters() { return Sent().back().FunctionParameter; }
};

TEST_F(CallFormFriendsTest, FriendListsArriveAsListsAndFailuresAsNothing) {
    SignIn();
    std::optional<std::vector<serial::Json>> games;
    Manager().GetFriendGamesCall([&](std::optional<std::vector<serial::Json>> answer) { games = std::move(answer); });
    Drain();
    // An engaged but empty optional means the backend answered with no friends, while a disengaged
    // one means the call failed; callers have to tell the two apart.
    ASSERT_TRUE(games.has_value()) << "an empty answer is an empty list";
    EXPECT_TRUE(games->empty());
    EXPECT_EQ(Sent().back().FunctionParameter["friends"], nlohmann::json::array());

    Faults().FailNext(1, sdk::playfab::BackendFault::WithResult("InvalidResultName"));
    bool called = false;
    // Starts out holding an empty list, so finding it disengaged later proves that the callback
    // overwrote it with nothing.
    std::optional<std::vector<std::shared_ptr<MiniPlayerStats>>> friends = std::vector<std::shared_ptr<MiniPlayerStats>>{};
    Manager().GetFriendsCall("", [&](auto answer) {
        called = true;
        friends = std::move(answer);
    });
    Drain();
    EXPECT_TRUE(called);
    EXPECT_FALSE(friends.has_value()) << "a failure hands nothing";
}

// What a friend connection told its caller.
struct Connection {
    int answers = 0;
    std::optional<std::vector<std::shared_ptr<MiniPlayerStats>>> list;
    bool notFound = false;

    // The returned callback writes through this, so the Connection must outlive the call it is
    // handed to and must not be moved meanwhile. Counting the answers shows a callback that is run
    // twice as well as one that is never run.
    PlayFabManager::ConnectFriendsResult Hear() {
        return [this](std::optional<std::vector<std::shared_ptr<MiniPlayerStats>>> answer, bool friendNotFound) {
            ++answers;
            list = std::move(answer);
            notFound = friendNotFound;
        };
    }
};

TEST_F(CallFormFriendsTest, AFriendJoinsTheListAtOnceAndStaysOnlyWhenTheBackendConfirmsIt) {
    // The first sign-in only serves to give the backend a second player with a real id; the second
    // sign-in makes device-1 the one who connects.
    SignIn("device-2");
    const std::string friendId = PlayerId();
    SignIn("device-1");
    // A reference to the live list, so each later check sees what the calls did to it without
    // fetching it again.
    const auto& friends = User().Friends->List;

    Connection connected;
    Manager().ConnectFriendsCall("invite", friendId, true, false, connected.Hear());
    // Checked before the queue is drained: the pending entry has to come from the call itself, not
    // from the backend's answer.
    ASSERT_EQ(friends.size(), 1u);
    EXPECT_TRUE(friends[0]->AccountValidationPending) << "on the list while the backend is asked";
    EXPECT_EQ(friends[0]->newInstallReferrer, friendId);
    Drain();
    EXPECT_EQ(LastSentParameters()["friendId"], friendId);
    EXPECT_EQ(LastSentParameters()["isNewPlayer"], true);
    EXPECT_EQ(LastSentParameters()["breakUp"], false);
    EXPECT_TRUE(LastSentParameters().contains("titlePlayerId"));
    ASSERT_EQ(connected.answers, 1);
    ASSERT_TRUE(connected.list && connected.list->size() == 1u);
    EXPECT_FALSE(connected.notFound);
    ASSERT_EQ(friends.size(), 1u);
    EXPECT_EQ(friends[0]->playFabId, friendId);
    EXPECT_FALSE(friends[0]->AccountValidationPending) << "the backend's record replaced the pending one";

    Connection unknown;
    Manager().ConnectFriendsCall("invite", "NOBODY", false, false, unknown.Hear());
    // One confirmed friend and one pending; the answer then takes the count back to 1 by removing
    // the pending entry alone.
    EXPECT_EQ(friends.size(), 2u);
    Drain();
    EXPECT_TRUE(unknown.notFound);
    ASSERT_EQ(friends.size(), 1u) << "a friend the backend does not know leaves the list";

    Faults().FailNext(1, sdk::playfab::BackendFault::WithResult("InvalidResultName"));
    Connection failed;
    Manager().ConnectFriendsCall("invite", "SOMEONE", false, false, failed.Hear());
    host_.Advance(3.0f);
    EXPECT_EQ(failed.answers, 1);
    // A failure hands over no list at all, unlike the unknown friend above, which is reported
    // through the second argument of the callback.
    EXPECT_FALSE(failed.list.has_value());
    EXPECT_EQ(friends.size(), 1u) << "a failed connection leaves no pending friend";

    // The fourth argument asks for a break-up. No callback is passed, and the list is checked
    // without draining, so the removal cannot depend on the answer.
    Manager().ConnectFriendsCall("settings", friendId, false, true, nullptr);
    EXPECT_TRUE(friends.empty()) << "a break-up leaves the list at once";
    // Starting at -1 keeps "no event logged" apart from a logged count of 0. Earlier connections
    // may have logged the same event, and the loop overwrites as it goes, so the last one logged
    // is what counts.
    std::int64_t counted = -1;
    for (const auto& event : sdk::analytics::LoggedEvents()) {
        if (event.name == "friend_connection") {
            counted = std::stoll(std::get<std::string>(event.parameters.at("new_friend_count")));  // sent as text
        }
    }
    EXPECT_EQ(counted, 0) << "the count after the removal";
}

}  // namespace
