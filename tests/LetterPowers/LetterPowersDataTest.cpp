/*
 * Checks the letter records of a player: a level per power, the levels marked as seen, and the
 * upgrades that experience and coins allow. Tests read a tuning through the title data, fetch
 * records with GetLetter, which creates one on first use, and then change levels or experience to
 * watch the derived answers. The static value functions find the same records through the current
 * player, so raising a record's level is enough to change what they return. One dirty mark covers
 * the whole section, so it has to be cleared before a step whose own effect on it is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/Economy/SoftCurrencyManager.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Player/PlayerDataResult.h"
#include "Data/TitleData.h"
#include "LetterPowers/LetterPowersConfig.h"
#include "Data/ModelWorld.h"
#include "LetterPowers/LetterPowersData.h"
#include "LetterPowersFixture.h"
#include "Platform/Json/Serial.h"

namespace {

class LetterPowersDataTest : public LetterPowersTest {
protected:
    // Looks the section up on each call instead of keeping a reference, so it follows the player
    // if a sign-in puts another section in place.
    LetterPowersData& Section() { return *User().LetterPowers; }

    // Signs the player in with the saved "letterPowers" entry.
    void SignInWith(const std::string& saved) {
        PlayerDataResult data;
        data.readOnlyEntries = {{"letterPowers", saved}};
        User().OnLogin({}, nullptr, "ME", false);
        User().InitializeWith(&data, Manager().TitleData(), kStart);
    }

    // Fills in the type alone, because the extra value is chosen by that string.
    static std::shared_ptr<PlayerTask> TaskOfType(const std::string& type) {
        auto task = std::make_shared<PlayerTask>();
        task->Task = std::make_shared<TaskData>();
        task->Task->type = type;
        return task;
    }
};

TEST_F(LetterPowersDataTest, ANewLetterStartsAtEveryPowersStartLevelAndLeavesTheSectionClean) {
    const auto letter = Section().GetLetter(u'e');
    // The tuning lists kinds 0 to 3, so there are four entries: gems 1, travel 0, wallet 1, hints
    // 0. The empty seen list is left out of the JSON below.
    EXPECT_EQ(letter->powers, (std::vector<int32_t>{1, 0, 1, 0}));
    EXPECT_TRUE(letter->seen.empty());
    EXPECT_FALSE(Section().IsUserDataDirty());
    EXPECT_EQ(LetterPowersData::TitleDataFlag(), 0);
    EXPECT_EQ(letter->Data.lock(), User().LetterPowers);
    EXPECT_EQ(letter->LetterConfig, LetterPowersConfig::Letter(u'e'));
    EXPECT_EQ(Section().GetLetter(u'e'), letter);
    EXPECT_EQ(Section().GetJson(false), R"({"letters":{"e":{"powers":[1,0,1,0]}}})");
}

TEST_F(LetterPowersDataTest, WithoutTuningALetterHasNoLevelsAndIsLinkedOnceTheTuningComes) {
    Manager().TitleData().SetLetterPowers(nullptr);
    const auto letter = Section().GetLetter(u'a');
    EXPECT_TRUE(letter->powers.empty());
    EXPECT_EQ(letter->LetterConfig, nullptr);
    ReadTitleData(kLetterPowers);
    EXPECT_EQ(Section().GetLetter(u'a')->LetterConfig, LetterPowersConfig::Letter(u'a'));
    // Start levels are given when a record is created. Linking the configuration later does not
    // add them, so this record stays empty.
    EXPECT_TRUE(letter->powers.empty());
}

TEST_F(LetterPowersDataTest, LevelsAndSeenLevelsGrowWithZerosAndOnlyChangesMakeTheSectionDirty) {
    const auto letter = Section().GetLetter(u'a');
    // Asking for kind 7 stretches the four entries to eight. The padding is zeros and changes no
    // level, so it does not count as a change to save.
    EXPECT_EQ(letter->GetPowerLevel(LetterPower::Treasure), 0);
    EXPECT_EQ(letter->powers, (std::vector<int32_t>{1, 0, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(letter->SeenPowerLevel(LetterPower::Travel, -1), 0);
    letter->MarkSeen(LetterPower::Hints, 2);
    // The higher level wins: 1 after 2 leaves 2 in entry 3, and the entries before it are padded
    // with zeros.
    letter->MarkSeen(LetterPower::Hints, 1);
    EXPECT_EQ(letter->seen, (std::vector<int32_t>{0, 0, 0, 2}));
    EXPECT_FALSE(Section().IsUserDataDirty());

    // SeenPowerLevel raises the stored level to the one passed and returns the result: stored 0
    // with 2 gives 2, and stored 2 with 1 further down still gives 2. Unlike MarkSeen, a raise
    // here makes the section dirty.
    EXPECT_EQ(letter->SeenPowerLevel(LetterPower::Travel, 2), 2);
    EXPECT_TRUE(Section().IsUserDataDirty());
    EXPECT_EQ(LetterPowersData::TitleDataFlag(), 262144);
    // Clears the mark left by the raise, so that the next check sees the effect of the lower level
    // alone.
    Section().GetJson(true);
    EXPECT_EQ(letter->SeenPowerLevel(LetterPower::Travel, 1), 2);
    EXPECT_FALSE(Section().IsUserDataDirty());

    EXPECT_EQ(letter->IncPowerLevel(LetterPower::Travel, 2), 2);
    // Gems 1 + travel 2 + wallet 1 = 4.
    EXPECT_EQ(letter->GetTotalLetterLevel(), 4);
    EXPECT_TRUE(Section().IsUserDataDirty());
}

TEST_F(LetterPowersDataTest, GatheringTheSectionClearsTheDirtyFlagOnlyWhenAsked) {
    Section().SetUserDataDirty();
    const std::string kept = Section().GetJson(false);
    EXPECT_TRUE(Section().IsUserDataDirty());
    EXPECT_EQ(Section().GetJson(true), kept);
    EXPECT_FALSE(Section().IsUserDataDirty());
    EXPECT_EQ(kept, "{}");
}

TEST_F(LetterPowersDataTest, ASavedSectionLoadsCleanAndGoesBackAsSaved) {
    const std::string saved = R"({"letters":{"a":{"powers":[2,0,1],"seen":[1]},"é":{"powers":[1,3]}}})";
    SignInWith(saved);
    EXPECT_FALSE(Section().IsUserDataDirty());
    // Both reads stay inside the saved lists: wallet is entry 2 of three, travel entry 1 of two.
    // Asking for a later kind would pad the list with zeros, and the gathered section would no
    // longer equal the saved one.
    EXPECT_EQ(Section().GetLetter(u'a')->GetPowerLevel(LetterPower::Wallet), 1);
    EXPECT_EQ(Section().GetLetter(u'é')->GetPowerLevel(LetterPower::Travel), 3);
    EXPECT_EQ(serial::Json::parse(ModelWorld::GatheredText(TitleData::LetterPowers)), serial::Json::parse(saved));
}

TEST_F(LetterPowersDataTest, AnUnreadableSavedSectionIsReportedAndKeepsTheSection) {
    const auto before = User().LetterPowers;
    // Gems at 2 tell the kept record from a freshly created one, which would start at {1, 0, 1,
    // 0}.
    before->GetLetter(u'a')->IncPowerLevel(LetterPower::ProgressGems, 1);
    for (const char* text : {R"({"letters":{"a":{"powers":[1,)", R"({"letters":{"a":{"powers":{"Wallet":2}}}})",
                             R"({"letters":{"a":{"powers":["2"]}}})", R"({"letters":[]})", "[]", "7"}) {
        // Each text must cause its own error, so messages from the previous round are dropped
        // first.
        host_.ClearLogs();
        SignInWith(text);
        EXPECT_EQ(User().LetterPowers, before) << text;
        EXPECT_EQ(Section().GetLetter(u'a')->powers, (std::vector<int32_t>{2, 0, 1, 0})) << text;
        EXPECT_TRUE(host_.Logged(engine::LogType::Error, "letterPowers")) << text;
    }
    SignInWith("null");
    EXPECT_EQ(User().LetterPowers, before);
}

// Fractions are cut off, not rounded: the boosts 1, 2.5 and 3.9 of levels 1 to 3 give 1, 2 and 3.
TEST_F(LetterPowersDataTest, ThePowerValueIsTheWholeProgressGemBoostAndOneWithoutIt) {
    const auto letter = Section().GetLetter(u't');
    EXPECT_EQ(LetterPowersData::GetPowerValue(u't'), 1);
    letter->IncPowerLevel(LetterPower::ProgressGems, 1);
    EXPECT_EQ(LetterPowersData::GetPowerValue(u't'), 2);
    letter->IncPowerLevel(LetterPower::ProgressGems, 1);
    EXPECT_EQ(LetterPowersData::GetPowerValue(u't'), 3);
    // The letter keeps its gem level of 3, but this tuning has no gem boost to look up, so the
    // neutral value 1 comes back.
    ReadTitleData(R"({"powers": [{"id": "Travel", "boost": [4]}]})");
    EXPECT_EQ(LetterPowersData::GetPowerValue(u't'), 1);
}

TEST_F(LetterPowersDataTest, TheExtraValueFollowsTheTaskKind) {
    // The boost of 9 for gems must not show up in any result. Stickers take the Souvenir boost,
    // 3.7 cut to 3.
    ReadTitleData(R"({"powers": [{"id": "ProgressGems", "startPower": 1, "boost": [9]},
                                 {"id": "Travel", "startPower": 1, "boost": [2]},
                                 {"id": "Souvenir", "startPower": 1, "boost": [3.7]},
                                 {"id": "Treasure", "startPower": 1, "boost": [5]}]})");
    const struct {
        const char* type;
        int32_t extra;
    } cases[] = {{"sticker", 3}, {"treasure", 5}, {"travel", 2}, {"story", 0}, {"", 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(LetterPowersData::GetExtraPowerValue(u'o', *TaskOfType(c.type)), c.extra) << c.type;
    }
    // The letter still has a travel level, but without a tuned travel power the extra is 0, not
    // the 1 that GetPowerValue falls back to.
    ReadTitleData(R"({"powers": [{"id": "ProgressGems", "startPower": 1, "boost": [9]}]})");
    EXPECT_EQ(LetterPowersData::GetExtraPowerValue(u'o', *TaskOfType("travel")), 0);
}

TEST_F(LetterPowersDataTest, UpgradesFollowTheLettersExperienceRoomAndCoins) {
    const auto letter = Section().GetLetter(u'e');
    EXPECT_EQ(letter->GetLetterLevelUpgradesToDo(), 0);
    // "e" is in the first class, with steps at 100, 250 and 450, so 250 reaches two of them and
    // allows two upgrades.
    User().SoftCurrency->Get("e_xp")->Balance = 250;
    EXPECT_EQ(letter->GetLetterLevelUpgradesToDo(), 2);
    // Room depends on the total letter level, now 2: the second gem level unlocks at 3, the first
    // travel level at 2, and Treasure is not in this tuning.
    EXPECT_FALSE(letter->HasRoomToUpgrade(LetterPower::ProgressGems));
    EXPECT_TRUE(letter->HasRoomToUpgrade(LetterPower::Travel));
    EXPECT_FALSE(letter->HasRoomToUpgrade(LetterPower::Treasure));
    // This uses one of the two upgrades and lifts the total to 3, which opens the next gem level.
    letter->IncPowerLevel(LetterPower::Travel, 1);
    EXPECT_TRUE(letter->HasRoomToUpgrade(LetterPower::ProgressGems));
    EXPECT_EQ(letter->GetLetterLevelUpgradesToDo(), 1);

    EXPECT_FALSE(letter->CanPayForOneOfLetterPowers(49));
    // Only unlocked levels count. At total 3 these are gems for 200 and hints for 60, while wallet
    // waits for 4 and travel for 5, so 60 is the least that helps.
    EXPECT_TRUE(letter->CanPayForOneOfLetterPowers(60));
    // At total 4 the next hints level costs 90 and wallet opens at 80, so the cheapest choice
    // rises from 60 to 80.
    letter->IncPowerLevel(LetterPower::Hints, 1);
    EXPECT_FALSE(letter->CanPayForOneOfLetterPowers(60));
    EXPECT_TRUE(letter->CanPayForOneOfLetterPowers(80));
}

// Entry k of a letter's levels is the power of kind k: a tuning listing its powers in another order, or only
// some of them, still starts each power at its own start level.
TEST_F(LetterPowersDataTest, StartLevelsGoToTheirPowersWhateverTheOrderOfTheTuning) {
    // Treasure is listed twice and the first entry counts: 2, not 7. It is kind 7, so the list
    // gets eight entries, with Wallet's 1 at entry 2 and zeros elsewhere.
    ReadTitleData(R"({"powers": [{"id": "Treasure", "startPower": 2}, {"id": "Wallet", "startPower": 1},
                                 {"id": "Treasure", "startPower": 7}]})");
    const auto letter = Section().GetLetter(u'k');
    EXPECT_EQ(letter->powers, (std::vector<int32_t>{0, 0, 1, 0, 0, 0, 0, 2}));
    EXPECT_EQ(letter->GetPowerLevel(LetterPower::Treasure), 2);
}

}  // namespace
