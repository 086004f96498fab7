/*
 * Follows saved player data through later sign-ins that find something to mend: old letter levels,
 * missing items of the friends' road and the album, and rewards of ended events. A test signs in,
 * puts the faulty state in place, sends it to the backend, and then restarts with RunAgainWith.
 * Results are read from the grants heard on CurrencyEarned, the calls sent, and the sections and
 * balances the backend keeps. Where something was mended, a second restart shows that it is not
 * mended again.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/SoftCurrencyManager.h"
#include "Data/ModelEvents.h"
#include "Data/Player/StateFlagManager.h"
#include "Data/Player/UserData.h"
#include "LetterPowers/LetterPowersData.h"
#include "Meta/CollectionsPlayerData.h"
#include "Meta/EventsData.h"
#include "Meta/FriendsData.h"
#include "Platform/Json/Json.h"
#include "PlayFab/SignInFixture.h"

namespace {

// The owners' repairs on the real sign-in road: the player's data is saved on the embedded backend, the app
// runs again and signs in, and the repair at the end of sign-in mends what the owners find.
class SignInOwnerRepairsTest : public SignInTest {
protected:
    using Grant = std::tuple<std::string, int, std::string, std::string>;  // id, amount, location, source

    void SetUp() override {
        SignInTest::SetUp();
        // The subscription outlives the restarts within a test, so one made here hears the grants
        // of every run.
        earned_ = ModelEvents::CurrencyEarned().Subscribe(
            [this](const std::string& id, std::int32_t amount, const std::string& location, const std::string& source) {
                grants_.emplace_back(id, amount, location, source);
            });
    }
    void TearDown() override {
        // The event is reached statically and its handler holds this fixture, so it has to be
        // removed before the fixture is destroyed.
        ModelEvents::CurrencyEarned().Unsubscribe(earned_);
        SignInTest::TearDown();
    }

    // A later run of the app with the given title data beside the built-in content.
    void RunAgainWith(const TitleDataManager::TitleDataMap& titleData) {
        // The order matters: Restart creates a new manager, so the title data can only be given to
        // it afterwards, yet it must be there before the login whose repair reads it. Clearing the
        // grants in between leaves only those of this sign-in.
        Restart();
        Manager().TitleData().InitializeTitleData(nullptr, titleData, nullptr);
        grants_.clear();
        LoginAndDrain();
    }
    std::vector<Grant> GrantsOf(const std::string& id) const {
        std::vector<Grant> found;
        for (const auto& grant : grants_) {
            if (std::get<0>(grant) == id) {
                found.push_back(grant);
            }
        }
        return found;
    }
    serial::Json BackendSection(const std::string& key) {
        const auto sections = Backend().Sections(PlayerId());
        const auto found = sections.find(key);
        // A section the backend does not hold comes back as an empty Json, so callers need no
        // check of their own before asking for a key.
        return found != sections.end() ? serial::Json::parse(found->second) : serial::Json();
    }
    // Gives empty text when the call was not sent or carried no rewards, so a search in it simply
    // finds nothing.
    static std::string Rewards(const sdk::playfab::ExecuteFunctionRequest* call) {
        return call != nullptr && call->FunctionParameter.contains("rewards") ? call->FunctionParameter["rewards"].dump()
                                                                              : "";
    }

    std::vector<Grant> grants_;

private:
    engine::Event<const std::string&, std::int32_t, const std::string&, const std::string&>::Token earned_{};
};

// Level 2 of the road grants the conductor's avatar.
const TitleDataManager::TitleDataMap kFriendsRoad = {
    {"friends", R"({"rewardRoad": {"levels": [
        {"xp": 10, "rewards": [{"ResourceType": "CatalogItem", "ID": "avatar_conductor", "Amount": 1}, {"CO": 40}]},
        {"xp": 25, "rewards": [{"CO": 60}]}]}})"}};

// The first placed sticker of the album's first page grants the conductor's avatar.
const TitleDataManager::TitleDataMap kAlbum = {
    {"collectionsConfig", R"([{"id": "birds", "pages": [
        {"stickers": [{}, {}], "rewardsRoad": [
            {"stickerCount": 1, "rewards": [{"ResourceType": "CatalogItem", "ID": "avatar_conductor", "Amount": 1}]}]},
        {"stickers": [{}, {}]}]}])"}};

TEST_F(SignInOwnerRepairsTest, OldLetterLevelsAreConvertedAtTheNextSignInOnce) {
    LoginAndDrain();
    const std::string player = PlayerId();
    // Two upgrades on top of a letter's first level make the old level 3 that the converted power
    // is checked against below.
    ASSERT_NE(Resource(ResType::Soft, 2, "letter_upgrade_a").Grant("test", "test", false), nullptr);
    // Sends the old currency to the backend, since the restart drops whatever was only in memory.
    Manager().SoftCurrencyChangedCall({});
    Drain();

    RunAgainWith({});
    ASSERT_NE(LastSent("authenticated"), nullptr) << "the conversion is saved";
    EXPECT_FALSE(User().SoftCurrency->DoesCurrencyExist("letter_upgrade_a"));
    EXPECT_EQ(User().LetterPowers->GetLetter(u'a')->GetPowerLevel(LetterPower::ProgressGems), 3) << "old level 3";
    const serial::Json soft = BackendSection("softCurrency");
    EXPECT_EQ(soft.dump().find("letter_upgrade_a"), std::string::npos) << soft.dump();
    EXPECT_EQ(BackendSection("letterPowers")["letters"]["a"]["powers"][0], 3);
    EXPECT_TRUE(BackendSection("stateFlags").contains("tutorial+converted_letter_powers"));
    // Noted after the conversion, so that the second run can show that no letter XP is added
    // again.
    const auto xp = User().SoftCurrency->GetAmount("a_xp");

    RunAgainWith({});
    EXPECT_EQ(PlayerId(), player);
    // The list holds only the calls of the current run, so a lone authenticate means that the
    // repair had nothing to send.
    EXPECT_EQ(SentNames(), (std::vector<std::string>{"authenticate"})) << "converted once";
    EXPECT_EQ(User().SoftCurrency->GetAmount("a_xp"), xp);
    EXPECT_EQ(User().LetterPowers->GetLetter(u'a')->GetPowerLevel(LetterPower::ProgressGems), 3);
}

TEST_F(SignInOwnerRepairsTest, TheFriendsRoadsMissingItemAndFriendXPAreGrantedOnceAtLoginAsAFix) {
    LoginAndDrain();
    const std::string player = PlayerId();
    // Sets the level directly and pays none of its rewards, so the player stands at level 2 with
    // neither the avatar nor any friend_xp.
    User().Friends->SetFriendLevel(2);
    Manager().ProgressDataChangedCall();
    Drain();

    RunAgainWith(kFriendsRoad);
    const std::string rewards = Rewards(LastSent("authenticated"));
    EXPECT_NE(rewards.find("avatar_conductor"), std::string::npos) << rewards;
    EXPECT_NE(rewards.find("friend_xp"), std::string::npos) << rewards;
    EXPECT_EQ(rewards.find("\"CO\""), std::string::npos) << "coins of levels reached are not paid again: " << rewards;
    EXPECT_EQ(GrantsOf("avatar_conductor"), (std::vector<Grant>{{"avatar_conductor", 1, "login", "fix"}}));
    // Level 2 lies behind the first level's 10 xp, so 10 is what the player must at least have;
    // the 25 of the next level is not counted.
    EXPECT_EQ(User().SoftCurrency->GetAmount("friend_xp"), 10);
    EXPECT_EQ(Backend().Balance(player, "avatar_conductor"), 1);

    RunAgainWith(kFriendsRoad);
    EXPECT_EQ(SentNames(), (std::vector<std::string>{"authenticate"}));
    EXPECT_TRUE(GrantsOf("avatar_conductor").empty());
    EXPECT_EQ(User().SoftCurrency->GetAmount("friend_xp"), 10);
    EXPECT_EQ(Backend().Balance(player, "avatar_conductor"), 1);
}

TEST_F(SignInOwnerRepairsTest, APlacedStickersMissingItemIsGrantedAndAFlagOfAStickerNotEarnedDropped) {
    LoginAndDrain();
    const std::string player = PlayerId();
    const auto birds = User().Collections->ActivateCollection("birds");
    // With the second page active, both stickers of the first page count as earned. One of them is
    // flagged below as not yet placed, which leaves 2 - 1 = 1 placed and just reaches the road's
    // stickerCount of 1.
    birds->activePageIdx = 1;
    User().StateFlags->AddFlag(StateFlagManager::CompletedSticker, "birds+0+1");  // earned, not placed
    User().StateFlags->AddFlag(StateFlagManager::CompletedSticker, "birds+1+0");  // not earned
    // Gets the album and both flags onto the backend, where the next run will find them.
    Manager().AuthenticatedCall({});
    Drain();

    RunAgainWith(kAlbum);
    const auto* call = LastSent("authenticated");
    EXPECT_NE(Rewards(call).find("avatar_conductor"), std::string::npos) << Rewards(call);
    EXPECT_EQ(GrantsOf("avatar_conductor"), (std::vector<Grant>{{"avatar_conductor", 1, "login", "fix"}}));
    EXPECT_EQ(Backend().Balance(player, "avatar_conductor"), 1);
    // Saved flags are keyed by the category in lower case and the flag's name, joined by a plus.
    // The flag of the earned sticker must survive, so the repair may not simply clear the
    // category.
    const serial::Json flags = BackendSection("stateFlags");
    EXPECT_TRUE(flags.contains("completedsticker+birds+0+1")) << flags.dump();
    EXPECT_FALSE(flags.contains("completedsticker+birds+1+0")) << flags.dump();

    RunAgainWith(kAlbum);
    EXPECT_EQ(SentNames(), (std::vector<std::string>{"authenticate"}));
    EXPECT_TRUE(GrantsOf("avatar_conductor").empty());
}

// A season event of 2024, long over, whose bought run still owes its unclaimed challenge; a perpetual event
// that stays.
const TitleDataManager::TitleDataMap kEvents = {
    {"events", R"({"rewards": {"weekly": [[{"CO": 10}]]}, "events": [
        {"id": "spring", "duration": 7, "startDate": "2024-03-01T00:00:00Z",
         "tracks": [{"id": "weekly", "challenges": [[{"type": "A"}, {"type": "B"}]]}]},
        {"id": "forever", "type": "Perpetual", "duration": 7, "startDate": "2024-03-01T00:00:00Z",
         "tracks": [{"id": "daily", "challenges": [[{"type": "A"}]]}]}]})"}};

TEST_F(SignInOwnerRepairsTest, EndedEventsAreDroppedAtSignInAndWhatTheirRunsOwedIsGrantedOnce) {
    LoginAndDrain();
    const std::string player = PlayerId();
    // The player may already own coins, so later balances are compared with this one rather than
    // with a fixed number.
    const auto coins = Backend().Balance(player, "CO");
    Manager().TitleData().InitializeTitleData(nullptr, kEvents, nullptr);
    User().Events->FromJson(R"([{"id": "spring", "t": [{"r": [{"si": 0, "run": 0, "cl": true, "b": true,
                                  "c": [{"f": true, "c": true}, {"p": 1}]}]}]},
                                {"id": "forever", "tk": 4}])");
    User().Events->SetUserDataDirty();
    Manager().ProgressDataChangedCall();
    Drain();
    // Makes sure both events were saved, so that the single one left after the next sign-in proves
    // that spring was dropped.
    ASSERT_EQ(BackendSection("events").size(), 2u);

    RunAgainWith(kEvents);
    // Rewards of ended events go out with eventsDataChanged, not with the authenticated call that
    // carries the other repairs.
    const std::string rewards = Rewards(LastSent("eventsDataChanged"));
    EXPECT_NE(rewards.find(R"({"CO":10})"), std::string::npos) << rewards;
    // The source is "expired" here, which tells these grants from the "fix" of a missing item.
    EXPECT_EQ(GrantsOf("CO"), (std::vector<Grant>{{"CO", 10, "login", "expired"}}));
    EXPECT_EQ(Backend().Balance(player, "CO"), coins + 10);
    const serial::Json events = BackendSection("events");
    ASSERT_EQ(events.size(), 1u) << events.dump();
    EXPECT_EQ(events[0]["id"], "forever");

    RunAgainWith(kEvents);
    EXPECT_EQ(SentNames(), (std::vector<std::string>{"authenticate"}));
    EXPECT_EQ(Backend().Balance(player, "CO"), coins + 10);
}

TEST_F(SignInOwnerRepairsTest, OwnersWithNothingOwedSendNothing) {
    LoginAndDrain();
    // The album is active but still on its first page with no sticker flagged, so its road owes
    // nothing.
    User().Collections->ActivateCollection("birds");
    Manager().AuthenticatedCall({});
    Drain();
    // The three maps use different keys, so no insertion is lost to an existing entry. With every
    // owner's content present, silence means that nothing is owed and not that there was nothing
    // to look at.
    TitleDataManager::TitleDataMap both = kFriendsRoad;
    both.insert(kAlbum.begin(), kAlbum.end());
    both.insert(kEvents.begin(), kEvents.end());
    RunAgainWith(both);
    EXPECT_EQ(SentNames(), (std::vector<std::string>{"authenticate"}));
    EXPECT_TRUE(grants_.empty());
}

}  // namespace
