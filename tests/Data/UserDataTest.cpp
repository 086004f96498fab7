/*
 * Checks UserData at sign-in: how the profile's name, tags and avatar are cleaned up, which
 * display names are valid and how they are padded, and which language is reported. The load tests
 * pass a PlayerDataResult to InitializeWith, with one entry damaged at a time or with no data at
 * all, and expect the load to complete in each case.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Data/EconomyFixture.h"
#include "Data/PlayFabSegments.h"
#include "Data/TitleDataManager.h"
#include "Data/UserData.h"
#include "PlayFab/PlayerDataResult.h"

namespace {

class UserDataTest : public EconomyTest {};

TEST_F(UserDataTest, SignInUnpadsTheNameTurnsTitleTagsIntoPlayerTagsAndDefaultsTheAvatar) {
    auto profile = std::make_shared<sdk::playfab::PlayerProfileModel>();
    profile->DisplayName = "Al~";
    // The first two tags shorten to the same PAYER, so three remain of four. A "title." tag
    // without a second dot keeps its prefix, and the hyphen in "vip-gold" is dropped.
    profile->Tags = {{"title.A1B2.PAYER"}, {"title.A1B2.payer"}, {"title.nodot"}, {"vip-gold"}};
    profile->Statistics = {{"level", 4, 1}};
    User().OnLogin({}, profile, "P1", true);
    EXPECT_EQ(User().PlayerProfile->DisplayName, "Al");
    EXPECT_EQ(User().Tags, (std::vector<std::string>{"PAYER", "TITLE.NODOT", "VIPGOLD"}));
    EXPECT_EQ(User().PlayerProfile->AvatarUrl, "avatar_vizur");
    EXPECT_EQ(User().Statistics.size(), 1u);
    EXPECT_EQ(User().PlayFabId, "P1");
    EXPECT_TRUE(User().NewlyCreated);
    // An empty answer means nothing was added, as the upper-cased tag is already there.
    EXPECT_EQ(User().AddPlayerTag("payer"), "");
}

struct NameCase {
    std::optional<std::string> name;
    bool valid;
};

TEST_F(UserDataTest, DisplayNameRules) {
    // The limit lies between 25 characters, which pass, and 26, which do not. There is no lower
    // limit of three here: "Al" is valid and only gets padded when it is sent.
    const std::vector<NameCase> cases = {
        {std::nullopt, false}, {"", false}, {"~~~", false}, {"Guest123", false}, {"guest", true},
        {std::string(25, 'a'), true}, {std::string(26, 'a'), false}, {"Al", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UserData::IsValidDisplayName(c.name), c.valid) << c.name.value_or("<nothing>");
    }
    // Short names are filled up to three characters and long ones cut to 25, so a missing name
    // turns into "~~~" and "Al" into "Al~".
    EXPECT_EQ(UserData::ToDisplayNameForPlayFab("Al"), "Al~");
    EXPECT_EQ(UserData::ToDisplayNameForPlayFab(std::nullopt), "~~~");
    EXPECT_EQ(UserData::ToDisplayNameForPlayFab(std::string(30, 'b')), std::string(25, 'b'));
    EXPECT_EQ(UserData::ToDisplayNameForLT(UserData::ToDisplayNameForPlayFab("Al")), "Al");
}

TEST_F(UserDataTest, LanguageIgnoresShortCodes) {
    // Only the full form with a region is reported; the short "de" gives the English default.
    User().Progress->language = "de";
    EXPECT_EQ(UserData::Language(), "en-US");
    User().Progress->language = "de-DE";
    EXPECT_EQ(UserData::Language(), "de-DE");
}

// Every entry broken in turn: the others still load, nothing is marked dirty, the load completes.
TEST_F(UserDataTest, AnUnreadableEntryKeepsItsSectionAndTheRestLoads) {
    const std::map<std::string, std::string> good = {
        {"segments", R"({"segments":["whale"]})"},
        {"stateFlags", R"({"generic+a":1})"},
        {"stats", R"({"numAdsWatched":2})"},
        {"progress", R"({"levelCounter":5,"language":"en-US"})"},
        {"seenFeatures", R"(["map"])"},
    };
    for (const auto& [broken, _] : good) {
        // The texts fail in different ways: at parsing, by the shape of the whole entry, and by
        // the type of single fields. Each one is tried on each entry.
        for (const char* text : {"{oops", "[1,2]", R"({"levelCounter":"x","numAdsWatched":[],"generic+a":"x"})"}) {
            // The static state is cleared and the manager created again before each load, so each
            // round begins with a new player and finds its title data ready.
            engine::StaticState::ResetAll();
            PlayFabManager::CreateInstance();
            PlayerDataResult data;
            data.readOnlyEntries = good;
            data.readOnlyEntries[broken] = text;
            UserData::Instance().InitializeWith(&data, *TitleDataManager::Instance(), kStart);
            auto& user = UserData::Instance();
            EXPECT_TRUE(user.IsInitialized) << broken << " " << text;
            // No section may be waiting to be sent after the load, whether its entry was read or
            // refused.
            EXPECT_EQ(PlayFabManager::DirtyTitleDataFlags(), 0) << broken << " " << text;
            // The broken section is exempt from its own check, while the intact ones must show
            // their saved values.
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

TEST_F(UserDataTest, MissingPlayerDataStillCompletesTheLoad) {
    // Null stands for no player data at all; the sections then keep their starting values.
    User().InitializeWith(nullptr, Manager().TitleData(), kStart);
    EXPECT_TRUE(User().IsInitialized);
    EXPECT_EQ(User().Progress->vizurLevel, 1);
}

}  // namespace
