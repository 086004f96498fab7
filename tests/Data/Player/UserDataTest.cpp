/*
 * Exercises what UserData does at sign-in and afterwards: cleaning up the profile, loading saved
 * entries of which one may be unreadable, naming the player, counting purchases and summarizing
 * the player. The suites build on EconomyTest, and most tests first call OnLogin or set fields on
 * User() directly. Names pass through a padded form for the backend and an unpadded one for
 * display, which several tests check from either side. Submitting a name shows it at once but
 * answers only after some frames, so DisplayNameSubmitTest runs frames before it reads the
 * answers.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Data/Config/PlayFabSegments.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/CurrencyManager.h"
#include "Data/Economy/EconomyFixture.h"
#include "Data/Economy/SCModifierConfig.h"
#include "Data/Economy/SoftCurrencyManager.h"
#include "Data/Economy/SoftCurrencyModifier.h"
#include "Data/ModelEvents.h"
#include "Data/ModelWorld.h"
#include "Data/Player/PlayerDataResult.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/StateFlagManager.h"
#include "Data/Player/StatisticsData.h"
#include "Data/Player/UserData.h"
#include "Data/ServerClock.h"
#include "Data/TitleData.h"
#include "Meta/MiniPlayerStats.h"
#include "Platform/Backend/ProfileService.h"
#include "Platform/Backend/ProfileServiceTesting.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Json/Json.h"
#include "Platform/Localization/Localization.h"

namespace {

class UserDataTest : public EconomyTest {};

TEST_F(UserDataTest, SignInUnpadsTheNameTurnsTitleTagsIntoPlayerTagsAndDefaultsTheAvatar) {
    auto profile = std::make_shared<sdk::playfab::PlayerProfileModel>();
    profile->DisplayName = "Al~";
    // Both A1B2 tags lose their "title.A1B2." prefix and become PAYER, which is kept once.
    // "title.nodot" has no second dot, so it stays whole and is only upper-cased, and "vip-gold"
    // loses its hyphen.
    profile->Tags = {{"title.A1B2.PAYER"}, {"title.A1B2.payer"}, {"title.nodot"}, {"vip-gold"}};
    profile->Statistics = {{"level", 4, 1}};
    User().OnLogin({}, profile, "P1", true);
    EXPECT_EQ(User().PlayerProfile->DisplayName, "Al");
    EXPECT_EQ(User().Tags, (std::vector<std::string>{"PAYER", "TITLE.NODOT", "VIPGOLD"}));
    // The profile brought no avatar, so sign-in filled in the default one.
    EXPECT_EQ(User().PlayerProfile->AvatarUrl, "avatar_vizur");
    EXPECT_EQ(User().Statistics.size(), 1u);
    EXPECT_EQ(User().PlayFabId, "P1");
    EXPECT_TRUE(User().NewlyCreated);
    // The tag is already held once it is upper-cased, and adding it again answers with an empty
    // string.
    EXPECT_EQ(User().AddPlayerTag("payer"), "");
}

// Statistics are matched by name: the second sign-in replaces the 4 of "level" with 5 in its old
// place and appends "words", instead of listing "level" twice.
TEST_F(UserDataTest, ASignInAgainKeepsEachStatisticOnceAtItsNewValue) {
    auto profile = std::make_shared<sdk::playfab::PlayerProfileModel>();
    profile->Statistics = {{"level", 4, 1}};
    User().OnLogin({}, profile, "P1", false);
    auto again = std::make_shared<sdk::playfab::PlayerProfileModel>();
    again->Statistics = {{"level", 5, 1}, {"words", 30, 0}};
    User().OnLogin({}, again, "P1", false);
    ASSERT_EQ(User().Statistics.size(), 2u);
    EXPECT_EQ(User().Statistics[0].Value, 5);
    EXPECT_EQ(User().Statistics[1].Name, "words");
}

struct NameCase {
    // No value stands for a missing name, which is a separate case from an empty one; both are
    // invalid.
    std::optional<std::string> name;
    bool valid;
};

TEST_F(UserDataTest, DisplayNameRules) {
    // The longest valid name has 25 characters. "~~~" is refused because it is nothing but
    // padding, and "Guest123" is refused while "guest" is accepted.
    const std::vector<NameCase> cases = {
        {std::nullopt, false}, {"", false}, {"~~~", false}, {"Guest123", false}, {"guest", true},
        {std::string(25, 'a'), true}, {std::string(26, 'a'), false}, {"Al", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UserData::IsValidDisplayName(c.name), c.valid) << c.name.value_or("<nothing>");
    }
    // Names are padded with "~" to three characters: "Al" gets one and a missing name becomes
    // three. At the other end, 30 characters are cut to 25. The display form takes the padding off
    // again, so "Al" survives the round trip.
    EXPECT_EQ(UserData::ToDisplayNameForPlayFab("Al"), "Al~");
    EXPECT_EQ(UserData::ToDisplayNameForPlayFab(std::nullopt), "~~~");
    EXPECT_EQ(UserData::ToDisplayNameForPlayFab(std::string(30, 'b')), std::string(25, 'b'));
    EXPECT_EQ(UserData::ToDisplayNameForLT(UserData::ToDisplayNameForPlayFab("Al")), "Al");
}

TEST_F(UserDataTest, LanguageIgnoresShortCodes) {
    // A saved code without a region, such as "de", is not used and English is returned in its
    // place; "de-DE" is returned as it is.
    User().Progress->language = "de";
    EXPECT_EQ(UserData::Language(), "en-US");
    User().Progress->language = "de-DE";
    EXPECT_EQ(UserData::Language(), "de-DE");
}

// Every entry broken in turn: the others still load, nothing is marked dirty, the load completes.
TEST_F(UserDataTest, AnUnreadableEntryKeepsItsSectionAndTheRestLoads) {
    // The saved language is en-US so that the language step has nothing to change, which would
    // mark the progress dirty and spoil the check for zero dirty sections.
    const std::map<std::string, std::string> good = {
        {"segments", R"({"segments":["whale"]})"},
        {"stateFlags", R"({"generic+a":1})"},
        {"stats", R"({"numAdsWatched":2})"},
        {"progress", R"({"levelCounter":5,"language":"en-US"})"},
        {"seenFeatures", R"(["map"])"},
    };
    for (const auto& [broken, _] : good) {
        // Three kinds of damage: text that is not JSON, an array whose numbers fit none of the
        // entries, and an object whose known fields have the wrong type. With five entries this
        // makes 15 separate loads.
        for (const char* text : {"{oops", "[1,2]", R"({"levelCounter":"x","numAdsWatched":[],"generic+a":"x"})"}) {
            // Each round starts from fresh static state, so values loaded in an earlier round
            // cannot hide a section that failed to load. The title data is renewed after the reset
            // because the load takes it from TitleDataManager::Instance().
            engine::StaticState::ResetAll();
            Manager().RenewTitleData();
            PlayerDataResult data;
            data.readOnlyEntries = good;
            data.readOnlyEntries[broken] = text;
            UserData::Instance().InitializeWith(&data, *TitleDataManager::Instance(), kStart);
            auto& user = UserData::Instance();
            EXPECT_TRUE(user.IsInitialized) << broken << " " << text;
            // A dirty section is one waiting to be sent, so an entry that could not be read must
            // not become dirty and go back over the saved one.
            EXPECT_EQ(ModelWorld::DirtySections(), 0) << broken << " " << text;
            // Each guard leaves out just the section broken in this round. When "segments" or
            // "seenFeatures" is the broken one, all three checks run.
            if (broken != "progress") {
                EXPECT_EQ(user.Progress->levelCounter(), 5) << broken;
            }
            if (broken != "stats") {
                EXPECT_EQ(user.Stats->numAdsWatched, 2) << broken;
            }
            if (broken != "stateFlags") {
                EXPECT_TRUE(user.StateFlags->HasFlag("generic", "a", false)) << broken;
            }
        }
    }
}

// A null result is accepted: the load completes and the progress keeps its starting values, here
// level 1.
TEST_F(UserDataTest, MissingPlayerDataStillCompletesTheLoad) {
    User().InitializeWith(nullptr, Manager().TitleData(), kStart);
    EXPECT_TRUE(User().IsInitialized);
    EXPECT_EQ(User().Progress->vizurLevel, 1);
}

}  // namespace

namespace {

class UserAccountTest : public EconomyTest {};

TEST_F(UserAccountTest, ANamelessPlayerIsShownByTheGuestName) {
    loc::Localization::AddTerms("en-US", {{"UI/guest_name", "Guest {0}"}});
    // Signing in without a profile still leaves a PlayerProfile object, which is why the name can
    // be set on it below.
    User().OnLogin({}, nullptr, "A1B2", false);
    EXPECT_FALSE(User().HasDisplayName());
    EXPECT_EQ(User().GetDisplayName(), "Guest A1B2");
    User().PlayerProfile->DisplayName = "Ann";
    EXPECT_EQ(User().GetDisplayName(), "Ann");
    EXPECT_EQ(User().DisplayNameRaw(), "Ann");
    // With no profile at all the raw name has no value, and the shown name falls back to the guest
    // text with the player's id.
    User().PlayerProfile = nullptr;
    EXPECT_EQ(User().DisplayNameRaw(), std::nullopt);
    EXPECT_EQ(User().GetDisplayName(), "Guest A1B2");
}

// The guest-name text can come from the server's overrides; a broken one must not stop the name.
TEST_F(UserAccountTest, AGuestNameTextThatCannotBeFormattedShowsTheId) {
    // The placeholder lacks its closing brace. Formatting fails, the bare id is returned, and an
    // error is logged instead of an exception reaching the caller.
    loc::Localization::AddTerms("en-US", {{"UI/guest_name", "Guest {0"}});
    EXPECT_EQ(UserData::GetGuestNameFor("A1B2"), "A1B2");
    EXPECT_TRUE(host_.Logged(engine::LogType::Error, "cannot be formatted"));
}

TEST_F(UserAccountTest, TheTitlePlayerIdComesFromTheAccountsTitleInformation) {
    // Before a sign-in has delivered account information there is no id, which is reported as no
    // value and not as an empty string.
    EXPECT_EQ(User().TitlePlayerId(), std::nullopt);
    sdk::playfab::UserAccountInfo account;
    account.TitleInfo = sdk::playfab::UserTitleInfo{sdk::playfab::EntityKey{"T-9", "title_player_account"}, 0};
    User().OnLogin(account, nullptr, "P1", false);
    EXPECT_EQ(User().TitlePlayerId(), "T-9");
}

TEST_F(UserAccountTest, TheRecentPlayerIdIsTheDevicesLastSignInElseThisRuns) {
    User().PlayFabId = "NOW";
    EXPECT_EQ(UserData::RecentPlayFabID(), "NOW");
    // The stored id wins although this run's id is still set; the first check only saw "NOW"
    // because nothing was stored.
    engine::PlayerPrefs::SetString(UserData::RecentPlayFabIDPlayerPrefsKey, "BEFORE");
    EXPECT_EQ(UserData::RecentPlayFabID(), "BEFORE");
}

TEST_F(UserAccountTest, TimeSinceFirstLoginUsesTheInstallDateOrTheDeviceClock) {
    // The fixture's server time is kStart, so an install date 5000 milliseconds earlier gives
    // exactly 5000.
    Manager().SetInstallDate(kStart - 5000);
    EXPECT_EQ(UserData::GetMillisecondsSinceFirstLogin(), 5000);
    // An install date of 0 counts as unknown, and the device clock takes its place as the starting
    // point. With the server set 60,000 milliseconds ahead the result is about 60,000; the
    // tolerance covers the time the device clock moves on between the calls.
    Manager().SetInstallDate(0);
    SetServerTime(ServerClock::DeviceClockMilliseconds() + 60'000);
    EXPECT_NEAR(static_cast<double>(UserData::GetMillisecondsSinceFirstLogin()), 60'000.0, 5'000.0);
}

// The services send its campaign event and tell the backend (tests/GameSetup/CampaignEventTest.cpp).
TEST_F(UserAccountTest, ACountedPurchaseIsSavedAndAnnounced) {
    User().CountPurchaseMade();
    EXPECT_EQ(User().Stats->numPurchasesMade, 1);
    EXPECT_EQ(Announced().Of("PurchaseCounted").size(), 1u);
    EXPECT_NE(StatisticsData::TitleDataFlag(), 0) << "dirty until the backend has accepted a call";
    // Only the changed counter is written; statistics still at their starting value are left out
    // of the text.
    EXPECT_EQ(ModelWorld::GatheredText(TitleData::Stats), R"({"numPurchasesMade":1})");
}

TEST_F(UserAccountTest, OnlyAGoldenTicketFillsTheXPRation) {
    // The cap of 8 is attached to the ration by hand, and it is the amount the ration holds once
    // it has been filled.
    auto cap = std::make_shared<SCCapConfig>();
    cap->Id = "ration_cap";
    cap->Target = "xp_ration";
    cap->Amount = 8;
    auto ration = User().SoftCurrency->Get("xp_ration");
    ration->Mods.push_back(cap->CreateData());
    ration->PreviousUpdateTime = -1;
    // Neither another subscription nor an ordinary item fills the ration, so the check depends on
    // the golden ticket and not on the "lt.subscription." prefix.
    User().OnPurchaseItem("lt.subscription.other");
    User().OnPurchaseItem("coins_pack");
    EXPECT_EQ(User().SoftCurrency->GetAmount("xp_ration"), 0);
    User().OnPurchaseItem("lt.subscription.goldenticket.monthly");
    EXPECT_EQ(User().SoftCurrency->GetAmount("xp_ration"), 8);
}

}  // namespace

namespace {

class DisplayNameSubmitTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // A known starting name, so that submitting "Old~" counts as unchanged once its padding is
        // removed.
        User().PlayerProfile->DisplayName = "Old";
        listening_ = ModelEvents::DisplayNameChanged().Subscribe([this] { ++changes_; });
    }
    // The listener holds a pointer to this fixture, which is destroyed after each test, so it has
    // to be removed here.
    void TearDown() override { ModelEvents::DisplayNameChanged().Unsubscribe(listening_); }

    // Returns each answer the callback gave, so a callback that runs twice or not at all shows up
    // as a vector of the wrong length. The callback writes to a local vector, and the two frames
    // let it run before the function returns.
    std::vector<bool> Submit(const std::optional<std::string>& name) {
        std::vector<bool> answers;
        User().SetDisplayNameAndSubmit(name, [&answers](bool ok) { answers.push_back(ok); });
        host_.Frames(2);
        return answers;
    }

    // How often the change of the shown name was announced since SetUp.
    int changes_ = 0;
    std::uint64_t listening_ = 0;
};

TEST_F(DisplayNameSubmitTest, ANewNameShowsAtOnceAndIsSentPadded) {
    std::vector<bool> answers;
    // The extra padding comes off for display, giving "Al", and is put back to three characters
    // for sending, giving "Al~".
    User().SetDisplayNameAndSubmit("Al~~", [&answers](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(User().PlayerProfile->DisplayName, "Al");
    EXPECT_EQ(changes_, 1);
    // The name and its event are immediate, but the answer must wait for the backend and so
    // arrives only with the frames below.
    EXPECT_TRUE(answers.empty());
    host_.Frames(2);
    EXPECT_EQ(answers, (std::vector<bool>{true}));
    EXPECT_EQ(sdk::playfab::ProfileService::DisplayName(), "Al~");
    EXPECT_TRUE(host_.Logged(engine::LogType::Log, "Display Name set to Al."));
}

TEST_F(DisplayNameSubmitTest, InvalidOrUnchangedNamesAreNotSent) {
    EXPECT_EQ(Submit("Guest 7"), (std::vector<bool>{false}));
    EXPECT_EQ(Submit("~~~"), (std::vector<bool>{false}));
    EXPECT_EQ(Submit(std::nullopt), (std::vector<bool>{false}));
    EXPECT_EQ(Submit(std::string(26, 'x')), (std::vector<bool>{false}));
    // An unchanged name is answered with success without a request, unlike the invalid names
    // above, which answer false.
    EXPECT_EQ(Submit("Old~"), (std::vector<bool>{true}));
    // Covers all five submissions: none of them reached the service, changed the shown name or
    // raised the event.
    EXPECT_TRUE(sdk::playfab::ProfileService::SentDisplayNames().empty());
    EXPECT_EQ(User().PlayerProfile->DisplayName, "Old");
    EXPECT_EQ(changes_, 0);
}

TEST_F(DisplayNameSubmitTest, ARefusedNameAnswersFalseAndStaysShown) {
    // Makes the next request fail, so the submission below passes the local name rules and is
    // refused by the service.
    sdk::playfab::ProfileServiceTesting::Requests().FailNext(1, {"NameNotAvailable", "taken"});
    EXPECT_EQ(Submit("Taken"), (std::vector<bool>{false}));
    // The new name was shown before the answer came and is not rolled back on refusal, so the
    // shown name and the service's differ from here on.
    EXPECT_EQ(User().PlayerProfile->DisplayName, "Taken");
    EXPECT_EQ(sdk::playfab::ProfileService::DisplayName(), "");
}

}  // namespace

namespace {

class MiniStatsTest : public EconomyTest {};

TEST_F(MiniStatsTest, ThePlayersSummaryIsTakenFromTheProfileProgressAndBalances) {
    sdk::playfab::UserAccountInfo account;
    account.TitleInfo = sdk::playfab::UserTitleInfo{sdk::playfab::EntityKey{"T-1", "title_player_account"}, 0};
    auto profile = std::make_shared<sdk::playfab::PlayerProfileModel>();
    profile->DisplayName = "Ann~";
    User().OnLogin(account, profile, "P1", false);
    User().Progress->avatarOverlay = "gold";
    User().Progress->vizurLevel = 4;
    // The two amounts add up to the summary's distance: 300 plus 20 is 320.
    User().Progress->AddTaskProgress(300, 20);
    User().Progress->SetLevelCounter(12);
    const std::map<std::string, std::int32_t> balances = {{"CO", 500}, {"DI", 7}};
    User().Currency->InitializeCurrencies(&balances);
    Manager().SetInstallDate(kStart - 1000);
    // Read before the summary is made, so lastPlayed, which comes from the device clock, can only
    // be equal or later.
    const auto before = ServerClock::DeviceClockMilliseconds();
    const auto stats = User().CreateMiniStats();
    EXPECT_EQ(stats->avatar, "avatar_vizur");
    EXPECT_EQ(stats->overlay, "gold");
    EXPECT_EQ(stats->playFabId, "P1");
    EXPECT_EQ(stats->titlePlayerId, "T-1");
    EXPECT_EQ(stats->name, "Ann");
    EXPECT_EQ(stats->vizurLevel, 4);
    EXPECT_EQ(stats->coins, 500);
    EXPECT_EQ(stats->diamonds, 7);
    EXPECT_EQ(stats->distance, 320);
    EXPECT_EQ(stats->levels, 12);
    EXPECT_EQ(stats->createdDate, kStart - 1000);
    // Stops the test when the time is missing, because the next line dereferences it.
    ASSERT_TRUE(stats->lastPlayed.has_value());
    EXPECT_GE(*stats->lastPlayed, before);
}

}  // namespace
