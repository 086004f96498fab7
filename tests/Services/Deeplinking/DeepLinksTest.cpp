/*
 * Follows deep links from their arrival, as parameters, a URL or an attribution report, to the
 * screens and friend calls they lead to. Each screen hook is replaced by one that writes a line to
 * steps_ and answers at once, so a test can compare the exact order of steps. Links that arrive
 * before SetGameRunning wait in DeepLinkDatas; handled ones are removed from it. The remaining
 * tests cover the sender lookup's time limit, the size limit of the message log and the handing of
 * actions from other threads to the main thread.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Data/Config/ConfigValues.h"
#include "Data/Config/TitleDataManager.h"
#include "PlayFab/BackendEconomyFixture.h"
#include "Services/Deeplinking/AppsFlyerActionsDispatcher.h"
#include "Services/Deeplinking/DeepLinksManager.h"
#include "GameSetup/ServicesHandler.h"
#include "Meta/FriendsData.h"
#include "Meta/MiniPlayerStats.h"
#include "Platform/Attribution/Attribution.h"

namespace {

using Params = DeepLinksManager::Params;

// The last part of the path decides the kind of link: this one is recorded as "friend_invite", the
// one below as "ask_friend".
constexpr const char* kInviteUrl = "https://ringword.onelink.me/rw01/InviteFriend";
constexpr const char* kHintUrl = "https://ringword.onelink.me/rw01/friend";

class DeepLinksTest : public BackendEconomyTest {
protected:
    // The player gets a fixed id so that a link sent by "ME1" can be recognised as the player's
    // own. The hooks and the tag call are installed last, on static members, and both capture this
    // fixture.
    void SetUp() override {
        EconomyTest::SetUp();
        User().PlayFabId = "ME1";
        hub_ = ServicesHandler::CreateInstance();
        DeepLinksManager::Hooks() = Recording();
        ServicesHandler::CampaignTagCall() = [this] { ++tagCalls_; };
    }
    // The static hooks hold a pointer to this fixture, so they must be cleared before it is
    // destroyed; otherwise a later link would call into a dead object. Clearing twice does no
    // harm, which the test that calls this by hand relies on.
    void TearDown() override {
        DeepLinksManager::Hooks() = {};
        ServicesHandler::CampaignTagCall() = nullptr;
    }

    // Every screen answers at once and says what it was asked.
    DeepLinkHooks Recording() {
        DeepLinkHooks hooks;
        hooks.ShowDeepLinkNews = [this](std::function<void()> done) {
            steps_.push_back("news");
            done();
        };
        hooks.OpenFriendHintInvite = [this](const DeepLinkData& link, std::function<void(bool)> done) {
            steps_.push_back("hint screen " + link.SenderID);
            done(true);
        };
        hooks.OpenNamePanelForInvited = [this](const DeepLinkData& link, std::function<void()> done) {
            steps_.push_back("name panel " + link.SenderID);
            done();
            return true;
        };
        // The step records the kind of link, the sender and whether the player counts as new, so a
        // wrong argument shows up as a different string. The answer carries no friend list, and
        // the flow must still go on to the rewards.
        hooks.ConnectFriends = [this](const DeepLinkData& link, bool isNewPlayer,
                                      std::function<void(std::optional<DeepLinkData::FriendList>)> done) {
            steps_.push_back("connect " + link.DeepLinkID + " " + link.SenderID + (isNewPlayer ? " new" : " old"));
            done(std::nullopt);
        };
        hooks.CheckForFriendRewards = [this](std::function<void()> done) {
            steps_.push_back("rewards");
            done();
        };
        hooks.OpenShop = [this] { steps_.push_back("shop"); };
        // Taking the hold returns the function that ends it. With "hold" first and "release" last
        // in the expected steps, the tests prove that the level stays held through all screens in
        // between.
        hooks.HoldLevel = [this] {
            steps_.push_back("hold");
            return [this] { steps_.push_back("release"); };
        };
        return hooks;
    }

    DeepLinksManager& Links() { return hub_->DeepLinks(); }

    // The friend list is what tells a stranger from a friend, and only the id is filled in here.
    void MakeFriend(const std::string& id) {
        auto stats = std::make_shared<MiniPlayerStats>();
        stats->playFabId = id;
        User().Friends->List.push_back(stats);
    }

    static std::size_t CountEvents(const std::string& name) {
        std::size_t count = 0;
        for (const auto& event : sdk::analytics::LoggedEvents()) {
            count += event.name == name ? 1 : 0;
        }
        return count;
    }

    // Set by SetUp from the handler's own instance; the fixture does not delete it.
    ServicesHandler* hub_ = nullptr;
    std::vector<std::string> steps_;
    int tagCalls_ = 0;
};

// The second invite has the same kind and sender as the first, so it adds neither a record nor a
// second "deeplink" event. The clock runs for a second before the events are counted.
TEST_F(DeepLinksTest, TwoInvitesFromTheSameSenderMakeOneRecord) {
    const Params invite = {{"friend_PFID", "P77"}};
    Links().ConvertLinkData(&invite, "friend_invite", false);
    Links().ConvertLinkData(&invite, "friend_invite", false);
    ASSERT_EQ(Links().DeepLinkDatas.size(), 1u) << "the game is not running: the link waits";
    EXPECT_EQ(Links().DeepLinkDatas[0]->SenderID, "P77");
    host_.Advance(1.0f);
    EXPECT_EQ(CountEvents("deeplink"), 1u);
    EXPECT_TRUE(Links().ShouldBeProcessed("friend_invite"));
}

// One row of the table below: what link arrives, from whom, whether that sender is already a
// friend, and the full list of steps that must follow.
struct SenderCase {
    const char* name;
    const char* kind;
    const char* sender;
    bool friendAlready;
    std::vector<std::string> steps;
};

TEST_F(DeepLinksTest, OnlyAStrangersFriendLinkIsOfferedTheRestOnlyChecksTheRewards) {
    const SenderCase cases[] = {
        {"a stranger's invite", "friend_invite", "P5", false,
         {"hold", "name panel P5", "connect friend_invite P5 new", "rewards", "release"}},
        {"a stranger's hint request", "ask_friend", "P5", false,
         {"hold", "hint screen P5", "connect ask_friend P5 new", "rewards", "release"}},
        {"the player's own invite", "friend_invite", "ME1", false, {"hold", "rewards", "release"}},
        {"a friend's hint request", "ask_friend", "P5", true, {"hold", "rewards", "release"}},
        {"a shared story", "story_share", "P5", false, {"hold", "rewards", "release"}},
        {"an invite without sender", "friend_invite", "", false, {"hold", "rewards", "release"}},
    };
    // Each row needs a new world, so the fixture's SetUp and TearDown are called by hand around
    // it. The relaunch must come first, because SetUp builds the hub and installs the hooks in the
    // world it finds. Steps are cleared since the fixture object itself lives on.
    for (const SenderCase& c : cases) {
        host_.Relaunch();
        SetUp();
        steps_.clear();
        if (c.friendAlready) {
            MakeFriend(c.sender);
        }
        // With the game already running the link is handled inside ConvertLinkData, which is why
        // the steps can be compared right after it without running a frame.
        Links().SetGameRunning();
        const Params link = {{"friend_PFID", c.sender}};
        Links().ConvertLinkData(&link, c.kind, false);
        EXPECT_EQ(steps_, c.steps) << c.name;
        EXPECT_TRUE(Links().DeepLinkDatas.empty()) << c.name << ": a handled link is removed";
        TearDown();
    }
}

TEST_F(DeepLinksTest, ASenderIdThatIsNoPlayerIdNeverReachesTheFriendCalls) {
    // Each entry breaks the form of an id in its own way: path characters, a quote and brace, a
    // space, letters outside ASCII, a semicolon. The last uses only plain letters, so its length
    // of 33 is what rules it out.
    const std::vector<std::string> bad = {"../../admin", "P1\"}", "P 1", "\xC3\xA9t\xC3\xA9", "P1;drop",
                                          std::string(33, 'A')};
    Links().SetGameRunning();
    for (const std::string& sender : bad) {
        steps_.clear();
        const Params link = {{"friend_PFID", sender}};
        Links().ConvertLinkData(&link, "friend_invite", false);
        // The link is not dropped. It goes on like one without a usable sender: the rewards are
        // checked, but neither the name panel nor the friend connection is reached.
        EXPECT_EQ(steps_, (std::vector<std::string>{"hold", "rewards", "release"})) << sender;
    }
    EXPECT_TRUE(DeepLinkData::IsWellFormedPlayerId("6C3F1A2B9D0E4F57"));
    EXPECT_TRUE(DeepLinkData::IsWellFormedPlayerId("P1234567890"));
}

TEST_F(DeepLinksTest, AShopLinkRecordsNothingAndOpensTheShopAtTheNextNavigation) {
    Links().SetGameRunning();
    // The navigation page takes precedence: although the link also names a sender and comes as a
    // friend invite, no friend step follows.
    const Params link = {{"navigationPage", "shop"}, {"friend_PFID", "P5"}};
    Links().ConvertLinkData(&link, "friend_invite", false);
    EXPECT_TRUE(Links().DeepLinkDatas.empty());
    EXPECT_TRUE(steps_.empty());
    // Opening the shop is left as a stored action. Whoever navigates next must call it; until then
    // no step is taken, not even the hold.
    ASSERT_TRUE(Links().NavigationDeepLinkAction);
    Links().NavigationDeepLinkAction();
    EXPECT_EQ(steps_, std::vector<std::string>{"shop"});
}

TEST_F(DeepLinksTest, ANewsLinkShowsTheNewsThenIsHandledAsAPlainLink) {
    Links().SetGameRunning();
    // The link has no kind, only the news parameter, so the news comes first and the usual rewards
    // check follows under the same hold.
    const Params link = {{"deep_link_param", "spring"}};
    Links().ConvertLinkData(&link, "", false);
    EXPECT_EQ(steps_, (std::vector<std::string>{"hold", "news", "rewards", "release"}));
    EXPECT_TRUE(Links().DeepLinkDatas.empty());
}

TEST_F(DeepLinksTest, LinkUrlsAreRecordedByTheirKindOnceAndTheirValuesBecomeCampaignData) {
    hub_->onDeepLinkActivated(std::string(kInviteUrl) + "?friend_PFID=P5&media_source=invite");
    hub_->onDeepLinkActivated(std::string(kHintUrl) + "?friend_PFID=P6");
    EXPECT_EQ(tagCalls_, 0) << "nothing is handled before the game runs";
    Links().SetGameRunning();
    hub_->onDeepLinkActivated("https://example.com/open?deep_link_param=spring&c=spring_campaign");
    // All three links are handled in the order they were opened, each with its own hold and
    // release, so the steps of two links never mix. The first two had waited for the game to run.
    EXPECT_EQ(steps_, (std::vector<std::string>{"hold", "name panel P5", "connect friend_invite P5 new", "rewards", "release",
                                                "hold", "hint screen P6", "connect ask_friend P6 new", "rewards", "release",
                                                "hold", "news", "rewards", "release"}));
    EXPECT_EQ(hub_->CampaignData.at("media_source"), "invite");
    EXPECT_EQ(hub_->CampaignData.at("c"), "spring_campaign");
    EXPECT_EQ(tagCalls_, 3);
    steps_.clear();
    // This address carries no link parameter, so it adds its query value to the campaign data and
    // starts no step. The three handled links must not run again either.
    hub_->onDeepLinkActivated("https://example.com/plain?utm=1");
    EXPECT_TRUE(steps_.empty()) << "an old link is not handled again";
    EXPECT_EQ(hub_->CampaignData.at("utm"), "1");
}

TEST_F(DeepLinksTest, AttributionReportsBecomeLinksAndCampaignDataFailuresOnlyAMessage) {
    // The data must be in place before the hub subscribes, because subscribing starts the SDK,
    // which then delivers this report. The JSON boolean arrives in the campaign data as the text
    // "true".
    sdk::attribution::AttributionTesting::SetConversionData(
        R"({"deep_link_value":"ask_friend","friend_PFID":"P9","af_status":"Non-organic","is_first_launch":true})");
    hub_->SubscribeToAttribution();
    EXPECT_TRUE(sdk::attribution::IsStarted()) << "the framework starts the SDK once the hub listens";
    ASSERT_EQ(Links().DeepLinkDatas.size(), 1u);
    EXPECT_EQ(Links().DeepLinkDatas[0]->DeepLinkID, "ask_friend");
    EXPECT_EQ(hub_->CampaignData.at("af_status"), "Non-organic");
    EXPECT_EQ(hub_->CampaignData.at("is_first_launch"), "true");
    EXPECT_EQ(tagCalls_, 1);
    // Text that cannot be read as a report is ignored: the tag call count stays at 1.
    sdk::attribution::AttributionTesting::OpenApp("not a report");
    EXPECT_EQ(tagCalls_, 1);
    // The two failures come by separate paths: one when the app is opened, the other when a
    // restarted SDK asks for conversion data. Each is wrapped in its own markers in the message,
    // and no link is added.
    sdk::attribution::AttributionTesting::FailAppOpen("timeout");
    sdk::attribution::AttributionTesting::Conversions().FailNext(1, "no network");
    sdk::attribution::Start();
    EXPECT_NE(Links().Message().find(" -attrFailure:timeout:attrFailure "), std::string::npos);
    EXPECT_NE(Links().Message().find(" -converFailure:no network:converFailure "), std::string::npos);
    EXPECT_EQ(Links().DeepLinkDatas.size(), 1u);
}

TEST_F(DeepLinksTest, ASenderLookupWithoutAnswerEndsAtTheConfiguredLimitAndLoadingGoesOn) {
    auto values = std::make_shared<ConfigValues>();
    // The limit is set to 2 s, so the lookup is still pending at 1.5 s and given up by 2.5 s. The
    // link then keeps the error identifier as the player's name, and loading can finish.
    values->deepLinkSenderLookupSeconds = 2.0f;
    Manager().TitleData().SetConfigValues(values);
    const Params link = {{"friend_PFID", "P5"}};
    Links().ConvertLinkData(&link, "friend_invite", false);
    Links().UpatePlayerInfo(&User().Friends->List);
    EXPECT_FALSE(Links().DoneLoading()) << "signed out: the backend does not answer";
    host_.Advance(1.5f);
    EXPECT_FALSE(Links().DoneLoading());
    host_.Advance(1.0f);
    EXPECT_TRUE(Links().DoneLoading());
    EXPECT_EQ(Links().DeepLinkDatas[0]->PlayerName, DeepLinkData::ErrorIdentifier);
}

TEST_F(DeepLinksTest, WithoutPendingLinksLoadingIsDoneAtSignIn) {
    // With no link waiting there is no sender to look up, so a null friend list is accepted and
    // loading is done at once.
    Links().UpatePlayerInfo(nullptr);
    EXPECT_TRUE(Links().DoneLoading());
}

TEST_F(DeepLinksTest, TheMessageKeepsItsLatestBytes) {
    // 6,002 bytes: the cut at 4,096 from the end falls inside an "é" and moves past it.
    Links().AddToMessage("x");
    for (int i = 0; i < 3000; ++i) {
        Links().AddToMessage("\xC3\xA9");
    }
    Links().AddToMessage("z");
    // The leading "x" puts every "é" at an odd offset. Keeping 4,096 of the 6,002 bytes would
    // start at offset 1,906, the second byte of a character, so the start moves to 1,907 and 4,095
    // bytes remain.
    EXPECT_EQ(Links().Message().size(), DeepLinksManager::MaxMessageLength - 1);
    EXPECT_EQ(Links().Message().substr(0, 2), "\xC3\xA9") << "cut at a character";
}

TEST_F(DeepLinksTest, ActionsFromOtherThreadsRunOnTheMainThreadInOrderPastAFailingOne) {
    AppsFlyerActionsDispatcher::Initialize();
    // A repeated call must be harmless: the actions below still run once each.
    AppsFlyerActionsDispatcher::Initialize();
    std::vector<int> ran;
    const auto mainThread = std::this_thread::get_id();
    std::thread producer([&ran, mainThread] {
        for (int i = 0; i < 3; ++i) {
            AppsFlyerActionsDispatcher::RunOnMainThread([&ran, i, mainThread] {
                // The dispatcher swallows what an action throws, so an action on the wrong thread
                // would not fail the test by itself. It would leave its number out of the list,
                // and the final comparison would notice.
                if (std::this_thread::get_id() != mainThread) {
                    throw std::logic_error("off the main thread");
                }
                if (i == 1) {
                    throw std::runtime_error("one action fails");
                }
                ran.push_back(i);
            });
        }
    });
    // The join ensures that all three actions are queued before the frame runs, and that the list
    // is not read while the other thread works.
    producer.join();
    EXPECT_TRUE(ran.empty()) << "nothing runs before the frame";
    host_.Frames(1);
    // Action 1 throws before it records its number; action 2 must still run after it.
    EXPECT_EQ(ran, (std::vector<int>{0, 2}));
}

}  // namespace
