/*
 * Checks the tuning of the letter powers as read from title data: finding powers and letters,
 * boosts, costs, dice rolls and the levels reached with experience. The static lookups go through
 * the current title data and the player's language, so replacing either one changes what they
 * return from then on. Dice tests first seed the engine's random numbers and learn the coming roll
 * from RollAfterSeed, then make exactly one call that uses it. Another draw between the two would
 * break the match.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Data/Economy/SoftCurrencyManager.h"
#include "LetterPowers/LetterPowersConfig.h"
#include "LetterPowers/LetterPowersData.h"
#include "LetterPowersFixture.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Json/Serial.h"

namespace {

// Joins the display letters in list order, so a single string comparison checks both which letters
// there are and how they are sorted.
std::string LettersOf(const LetterPowersConfig::LetterList& list) {
    std::string letters;
    for (const auto& letter : list) {
        letters += letter->DisplayLetter();
    }
    return letters;
}

TEST_F(LetterPowersTest, PowersAreFoundByTheirKindNamedLoosely) {
    ASSERT_NE(Config(), nullptr);
    EXPECT_EQ(Config()->walletPowerMultiplier, 3);
    // The ids differ in case and style, yet each finds its kind. ID() keeps the spelling of the
    // data, while TypeID() gives one fixed lower case form.
    const struct {
        LetterPower power;
        const char* id;
        const char* typeId;
    } cases[] = {
        {LetterPower::ProgressGems, "ProgressGems", "progress_gems"},
        {LetterPower::Travel, "travel", "travel"},
        {LetterPower::Wallet, "Wallet", "wallet"},
        {LetterPower::Hints, "hints", "hints"},
    };
    for (const auto& c : cases) {
        const auto power = LetterPowersConfig::Power(c.power);
        ASSERT_NE(power, nullptr) << c.id;
        EXPECT_EQ(power->ID(), c.id);
        EXPECT_EQ(power->Type(), c.power);
        EXPECT_EQ(power->TypeID(), c.typeId);
    }
    // A kind that the configuration does not list gives null, so callers have to check before
    // using the result.
    EXPECT_EQ(LetterPowersConfig::Power(LetterPower::Treasure), nullptr);
    EXPECT_EQ(Config()->TotalStartPowers(), 2);
    EXPECT_EQ(Config()->TotalLetterLevelsCount(), 10);
}

TEST_F(LetterPowersTest, AnEmptyOrUnknownPowerNameIsProgressGems) {
    for (const char* id : {"", "Telepathy"}) {
        const auto power = serial::FromText<LetterPowerConfig>(std::string(R"({"id":")") + id + R"("})");
        EXPECT_EQ(power.Type(), LetterPower::ProgressGems) << id;
        // Only the type falls back; the unknown name itself is kept as it was read.
        EXPECT_EQ(power.ID(), id);
    }
}

TEST_F(LetterPowersTest, NoPowerIsFoundWithoutConfiguration) {
    // Without a configuration the static lookups return null instead of failing.
    Manager().TitleData().SetLetterPowers(nullptr);
    EXPECT_EQ(LetterPowersConfig::Power(LetterPower::ProgressGems), nullptr);
    EXPECT_EQ(LetterPowersConfig::Letter(u'a'), nullptr);
}

TEST_F(LetterPowersTest, LettersOfTheLanguageComeInDisplayOrderWithTheirClassRequirements) {
    const auto* letters = Config()->Letters();
    ASSERT_NE(letters, nullptr);
    EXPECT_EQ(LettersOf(*letters), "ABCDET");
    for (std::size_t index = 0; index < letters->size(); ++index) {
        // Index is the letter's place in the sorted list and not in the data it was read from.
        EXPECT_EQ((*letters)[index]->Index, static_cast<int32_t>(index));
    }
    EXPECT_EQ(LetterPowersConfig::Letter(u'e')->LetterXPRequirements, (std::vector<int32_t>{100, 250, 450}));
    EXPECT_EQ(LetterPowersConfig::Letter(u'c')->LetterXPRequirements, (std::vector<int32_t>{200, 500}));
    // The letter holds its configuration weakly, so it does not keep it alive; lock() must lead
    // back to the current one.
    EXPECT_EQ(LetterPowersConfig::Letter(u'c')->LetterPowers.lock(), Config());
    EXPECT_EQ(LetterPowersConfig::Letter(u'z'), nullptr);
}

TEST_F(LetterPowersTest, ALanguageWithoutLettersUsesTheDefaultOnesElseNone) {
    User().Progress->language = "fr-FR";
    ASSERT_NE(Config()->Letters(), nullptr);
    EXPECT_EQ(LettersOf(*Config()->Letters()), "XYZ");
    // The new data has letters for en-US only. With the player still on fr-FR and no default list,
    // there is nothing to fall back on.
    ReadTitleData(R"({"letters": {"en-US": ["ab"]}})");
    EXPECT_EQ(Config()->Letters(), nullptr);
    EXPECT_EQ(LetterPowersConfig::Letter(u'a'), nullptr);
}

TEST_F(LetterPowersTest, LettersMissingFromTheOrderComeFirstAndAClassWithoutRequirementsHasNone) {
    // Each string of letters takes the class at its own position: "cab" gets [10], while "qé" has
    // no second class and so no requirements. q and é are not in the order and come first, and c,
    // a, b are sorted to a, b, c.
    ReadTitleData(R"({"classes": [[10]], "order": "abc", "letters": {"default": ["cab", "qé"]}})");
    User().Progress->language = "de-DE";
    ASSERT_NE(Config()->Letters(), nullptr);
    EXPECT_EQ(LettersOf(*Config()->Letters()), "QÉABC");
    EXPECT_TRUE(LetterPowersConfig::Letter(u'é')->LetterXPRequirements.empty());
    EXPECT_EQ(LetterPowersConfig::Letter(u'a')->LetterXPRequirements, (std::vector<int32_t>{10}));
}

TEST_F(LetterPowersTest, UnreadableTitleDataIsReportedAndKeepsTheTuningRead) {
    const auto before = Config();
    // Wrong types at several depths, a text that breaks off in the middle and a stray bracket:
    // each must be rejected as a whole.
    for (const char* text : {R"({"powers": "all"})", R"({"powers": [{"startPower": "one"}]})",
                             R"({"walletPowerMultiplier": "3"})", R"({"powers": [{"id": "Wallet", "boost": [1)", "[3]"}) {
        // Cleared for each text, so the error found below was caused by this one and not by an
        // earlier one.
        host_.ClearLogs();
        ReadTitleData(text);
        // Compares the objects and not their contents: the configuration in use must be the very
        // same one, not a fresh copy.
        EXPECT_EQ(Config(), before) << text;
        EXPECT_TRUE(host_.Logged(engine::LogType::Error, "letterPowers")) << text;
    }
}

TEST_F(LetterPowersTest, TheBoostAtAPowerLevelIsClampedToItsListsAndNothingAtLevelZero) {
    const auto gems = LetterPowersConfig::Power(LetterPower::ProgressGems);
    const auto hints = LetterPowersConfig::Power(LetterPower::Hints);
    // Positions of outcomes in the chances list, the first and the third.
    const std::vector<int32_t> firstAndLast = {0, 2};
    const struct {
        const char* name;
        // A reference into the shared objects above, which stay alive for the whole test.
        const LetterPowerConfig& power;
        int32_t level;
        // Null lets every outcome count.
        const std::vector<int32_t>* allowed;
        float boost;
    } cases[] = {
        {"below zero", *gems, -3, nullptr, 0.0f},
        {"level zero", *gems, 0, nullptr, 0.0f},
        {"first level", *gems, 1, nullptr, 1.0f},
        {"last level", *gems, 4, nullptr, 5.0f},
        {"beyond the list", *gems, 9, nullptr, 5.0f},
        {"chances summed", *hints, 1, nullptr, 16.0f},
        {"chances beyond their rows", *hints, 5, nullptr, 26.0f},
        {"allowed outcomes only", *hints, 1, &firstAndLast, 11.0f},
        {"chances at level zero", *hints, 0, nullptr, 0.0f},
    };
    // The hints rows are [10, 20], [5, 5] and [1, 1]. Level 1 sums the first column, 10 + 5 + 1 =
    // 16, and with only the first and last allowed it is 10 + 1 = 11. Level 5 is past the end of
    // the rows and uses their last entries, 20 + 5 + 1 = 26.
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(c.power.GetBoostAtPowerLevel(c.level, c.allowed), c.boost) << c.name;
    }
    LetterPowerConfig empty;
    // A row without entries adds nothing, and the row with a single entry gives that entry at
    // level 2 as well.
    empty.chances = {{}, {4}};
    EXPECT_FLOAT_EQ(empty.GetBoostAtPowerLevel(2), 4.0f);
    empty.chances.clear();
    EXPECT_FLOAT_EQ(empty.GetBoostAtPowerLevel(2), 0.0f);
}

TEST_F(LetterPowersTest, UnlocksAndCostsAtTheEdgesOfTheirLists) {
    LetterPowerConfig power;
    power.unlocksAt = {3, 6, 10};
    power.cost = {100, 200};
    const struct {
        int32_t letterLevel;
        // The number of unlock levels already reached: at letter level 9 the unlocks at 3 and 6
        // are behind and 10 is not, so the maximum is 2.
        int32_t maxPower;
    } maxima[] = {{0, 0}, {2, 0}, {3, 1}, {6, 2}, {9, 2}, {10, 3}, {12, 3}};
    for (const auto& m : maxima) {
        EXPECT_EQ(power.GetMaxPowerForLetterLevel(m.letterLevel), m.maxPower) << m.letterLevel;
    }
    EXPECT_EQ(power.MaxPower(), 3);
    // The argument is a position counted from 0 and held within the list: -1 gives the first entry
    // and 7 the last. Costs below are held at the end of their list in the same way.
    EXPECT_EQ(power.GetTotalPowerLevelRequiredForUnlock(-1), 3);
    EXPECT_EQ(power.GetTotalPowerLevelRequiredForUnlock(1), 6);
    EXPECT_EQ(power.GetTotalPowerLevelRequiredForUnlock(7), 10);
    EXPECT_EQ(power.GetUpgradeCost(0), 100);
    EXPECT_EQ(power.GetUpgradeCost(5), 200);
    EXPECT_EQ(LetterPowerConfig().GetUpgradeCost(1), 0);
    EXPECT_EQ(LetterPowerConfig().GetMaxPowerForLetterLevel(4), 0);
}

// Rows [10, 20], [5, 5], [1, 1] at level 1 with the first and last allowed: a roll up to 10 is the first
// outcome, up to 11 the last, above 11 none.
TEST_F(LetterPowersTest, AnOutcomeRollPicksTheRowItLandsIn) {
    const auto hints = LetterPowersConfig::Power(LetterPower::Hints);
    const std::vector<int32_t> allowed = {0, 2};
    std::map<int32_t, int> seen;
    // The last outcome owns only the narrow band from 10 to 11, so many seeds are tried to make
    // sure it turns up.
    for (std::int32_t seed = 1; seed <= 3000; ++seed) {
        const float roll = RollAfterSeed(seed);
        // The chances are stacked over the allowed rows only. The middle row's 5 leaves no gap, so
        // the last outcome ends at 10 + 1 = 11 and is still reported by its own position, 2.
        const int32_t expected = roll <= 10.0f ? 0 : (roll <= 11.0f ? 2 : -1);
        ASSERT_EQ(hints->RollDice(1, &allowed), expected) << "roll " << roll;
        ++seen[expected];
    }
    // Without these counts the loop could pass while never reaching one of the three branches.
    EXPECT_GT(seen[-1], 0);
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[2], 0);
}

TEST_F(LetterPowersTest, TakeChanceGivesTheRollItReaches) {
    for (std::int32_t seed = 1; seed <= 200; ++seed) {
        const float roll = RollAfterSeed(seed);
        // A hit returns the roll itself and not a plain yes; -1 stands for a miss. A roll of
        // exactly 50 still counts as a hit.
        ASSERT_FLOAT_EQ(LetterPowerConfig::TakeChance(50.0f), roll <= 50.0f ? roll : -1.0f);
    }
}

TEST_F(LetterPowersTest, ADiceRollSucceedsUpToTheLettersBoost) {
    const auto wallet = LetterPowersConfig::Power(LetterPower::Wallet);
    int successes = 0;
    for (std::int32_t seed = 1; seed <= 400; ++seed) {
        const float roll = RollAfterSeed(seed);
        const bool won = wallet->RollDice(u'e');
        // The letter's current level of this power gives a chance of 25, limit included.
        ASSERT_EQ(won, roll <= 25.0f) << "roll " << roll;
        successes += won ? 1 : 0;
    }
    EXPECT_GT(successes, 0);
    EXPECT_LT(successes, 400);
    // One more level raises the chance so far that no seed tried below may lose.
    LetterPowersData::Letter(u'e')->IncPowerLevel(LetterPower::Wallet, 1);
    for (std::int32_t seed = 1; seed <= 400; ++seed) {
        // Seeded directly here, since the value of the roll no longer matters.
        engine::Random::InitState(seed);
        ASSERT_TRUE(wallet->RollDice(u'e')) << seed;
    }
}

TEST_F(LetterPowersTest, LetterLevelsFollowTheExperienceRequirements) {
    const auto letter = LetterPowersConfig::Letter(u'e');
    const struct {
        int32_t xp;
        int32_t level;
    } levels[] = {{0, 2}, {99, 2}, {100, 3}, {449, 4}, {450, 5}, {1'000'000, 5}};
    // The requirements for e are 100, 250 and 450, and a letter without experience is already at
    // level 2. So 99 stays at 2, 449 has passed two limits and is at 4, and beyond 450 the level
    // stops at 5.
    for (const auto& l : levels) {
        EXPECT_EQ(letter->GetLetterLevelForXP(l.xp), l.level) << l.xp;
    }
    const auto two = LetterPowersConfig::Letter(u'c');
    const struct {
        int32_t level;
        int32_t xp;
    } required[] = {{1, 0}, {2, 0}, {3, 200}, {4, 500}, {5, 800}, {6, 1100}, {2'000'000'000, 2'147'483'647}};
    // The list for c is 200 and 500, for levels 3 and 4. Past its end the last step of 300
    // repeats: 800 for level 5, 1100 for level 6. For a huge level the result stops at the largest
    // 32-bit value instead of overflowing.
    for (const auto& r : required) {
        EXPECT_EQ(two->GetLetterXPRequiredForLevel(r.level), r.xp) << r.level;
    }
    LetterConfig single;
    single.LetterXPRequirements = {40};
    EXPECT_EQ(single.GetLetterXPRequiredForLevel(3), 120);
    EXPECT_EQ(LetterConfig().GetLetterXPRequiredForLevel(3), 0);
}

TEST_F(LetterPowersTest, TheLettersExperienceIsItsSoftCurrency) {
    // The balance is kept under the lower case letter followed by "_xp", so changing this currency
    // changes the letter's progress and level directly.
    User().SoftCurrency->Get("t_xp")->Balance = 260;
    const auto letter = LetterPowersConfig::Letter(u't');
    EXPECT_EQ(letter->GetLetterXPProgress(), 260);
    EXPECT_EQ(letter->GetLetterLevelForCurrentXP(), 4);
    EXPECT_EQ(letter->DisplayLetter(), "T");
}

}  // namespace
