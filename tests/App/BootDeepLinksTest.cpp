// The links that bring a player in, as the game's own boot meets them: one the attribution SDK reports at the
// start, and one that opens the app while a level is played.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "BootedGameFixture.h"
#include "Data/Player/UserData.h"
#include "GameSetup/ServicesHandler.h"
#include "Gameplay/LevelManager.h"
#include "Meta/FriendsData.h"
#include "Platform/Attribution/Attribution.h"
#include "Platform/Backend/LocalBackend.h"
#include "Platform/Backend/PlayFabClient.h"
#include "Platform/Support/SupportDesk.h"
#include "Services/Deeplinking/DeepLinksManager.h"

namespace {

using sdk::playfab::PlayFabClient;

// Feeds friend invites to the booted game through the attribution SDK's test hooks and follows
// each one to its effects. An invite enters as JSON text, waits in `DeepLinkDatas`, and may end in
// a `connectFriends` call and a new entry in the player's friend list. The helpers only build the
// invites and read those traces, while the fixture's frames move the game on, so a result is
// checked only after enough frames have run.
class BootDeepLinksTest : public apptest::BootedGameTest {
protected:
    // A player of the same game, who sends the invite.
    static std::string AnotherPlayer(const std::string& device) {
        return PlayFabClient::Backend().LoginWithDevice(device).PlayFabId;
    }

    static std::string InviteFrom(const std::string& sender) {
        return nlohmann::json{{"deep_link_value", "friend_invite"}, {"friend_PFID", sender}}.dump();
    }

    // Counts exact matches, so a link handled twice shows as 2. The name is compared first, so
    // parameters are read for `connectFriends` calls alone, and one without a `friendId` falls
    // back to an empty string.
    static int ConnectionsSentWith(const std::string& friendId) {
        const auto& sent = PlayFabClient::SentFunctions();
        return static_cast<int>(std::count_if(sent.begin(), sent.end(), [&friendId](const auto& call) {
            return call.FunctionName == "connectFriends" && call.FunctionParameter.value("friendId", "") == friendId;
        }));
    }

    static bool HasCrumb(const std::string& crumb) {
        const auto& crumbs = sdk::support::SupportDeskTesting::Record().breadCrumbs;
        return std::find(crumbs.begin(), crumbs.end(), crumb) != crumbs.end();
    }

    static bool IsFriend(const std::string& id) {
        const auto& list = UserData::Instance().Friends->List;
        return std::any_of(list.begin(), list.end(), [&id](const auto& entry) { return entry->playFabId == id; });
    }
};

TEST_F(BootDeepLinksTest, AnInviteReportedAtTheStartIsHandledOnceTheGameRuns) {
    const std::string sender = AnotherPlayer("inviting-friend");
    sdk::attribution::AttributionTesting::SetConversionData(InviteFrom(sender));
    // Stops on the first frame that has the crumb, because later frames could already handle the
    // link; 3600 frames bound the wait.
    for (int frame = 0; frame < 3600 && !HasCrumb("app_launch_13:ready_to_play"); ++frame) {
        Frames(1);
    }
    ASSERT_TRUE(HasCrumb("app_launch_13:ready_to_play"));
    EXPECT_EQ(ConnectionsSentWith(sender), 0) << "links wait until the first scene is chosen";
    // The queued entry gives the zero above its meaning: the link has arrived and is being held,
    // not lost.
    ASSERT_EQ(ServicesHandler::Instance()->DeepLinks().DeepLinkDatas.size(), 1u);

    ASSERT_NE(RunUntilALevelPlays(), nullptr);
    EXPECT_EQ(ConnectionsSentWith(sender), 1);
    EXPECT_TRUE(IsFriend(sender)) << "the backend's friend list replaces the local one";
    EXPECT_TRUE(ServicesHandler::Instance()->DeepLinks().DeepLinkDatas.empty());
}

TEST_F(BootDeepLinksTest, AnInviteThatOpensTheAppDuringALevelIsHandledWithTheLevelHeld) {
    LevelManager* level = RunUntilALevelPlays();
    ASSERT_NE(level, nullptr);
    const std::string sender = AnotherPlayer("friend-who-opened-a-link");
    ASSERT_FALSE(level->IsPaused());
    sdk::attribution::AttributionTesting::OpenApp(InviteFrom(sender));
    const DeepLinksManager& links = ServicesHandler::Instance()->DeepLinks();
    bool heldWhileConnecting = false;
    // Both conditions must be met, since the call can go out before the queue is emptied. With no
    // call sent yet, at least one frame runs.
    for (int frame = 0; frame < 600 && (ConnectionsSentWith(sender) == 0 || !links.DeepLinkDatas.empty()); ++frame) {
        Frames(1);
        // Remembers a pause seen in any frame, as the level is expected to be running again by the
        // end.
        heldWhileConnecting = heldWhileConnecting || level->IsPaused();
    }
    EXPECT_EQ(ConnectionsSentWith(sender), 1);
    EXPECT_TRUE(IsFriend(sender));
    EXPECT_TRUE(heldWhileConnecting) << "the level is paused while the link is handled";
    EXPECT_FALSE(level->IsPaused()) << "and let go once it is";
}

TEST_F(BootDeepLinksTest, AnInviteFromThePlayersOwnAccountConnectsNobody) {
    ASSERT_NE(RunUntilALevelPlays(), nullptr);
    sdk::attribution::AttributionTesting::OpenApp(InviteFrom(UserData::Instance().PlayFabId));
    // No call is expected, so there is nothing to wait for and a fixed number of frames runs
    // instead.
    Frames(120);
    EXPECT_EQ(ConnectionsSentWith(UserData::Instance().PlayFabId), 0);
    EXPECT_TRUE(ServicesHandler::Instance()->DeepLinks().DeepLinkDatas.empty()) << "handled: rewards only";
}

}  // namespace
