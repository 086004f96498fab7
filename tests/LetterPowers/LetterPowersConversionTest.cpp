#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/Economy/SoftCurrencyManager.h"
#include "Data/Player/StateFlagManager.h"
#include "LetterPowers/LetterPowersConfig.h"
#include "LetterPowers/LetterPowersData.h"
#include "LetterPowersFixture.h"

namespace {

// The tuning of the fixture: progress gems reach level 4 and travel level 2; the letters start with 2 levels
// in all. "e" and "a" need 100, 250, 450 experience for their levels, "c" 200 and 500.
class LetterPowersConversionTest : public LetterPowersTest {
protected:
    SoftCurrencyManager& Soft() { return *User().SoftCurrency; }
    void GiveSoft(const std::string& id, int amount) {
        ASSERT_NE(Resource(ResType::Soft, amount, id).Grant("test", "test", false), nullptr);
    }
    bool Converted() { return User().StateFlags->HasFlag(StateFlagManager::Tutorial, "converted_letter_powers", false); }
    std::vector<int32_t> Levels(char16_t letter) {
        const auto record = User().LetterPowers->GetLetter(letter);
        std::vector<int32_t> levels;
        for (const LetterPower power : {LetterPower::ProgressGems, LetterPower::Travel, LetterPower::Wallet,
                                        LetterPower::Hints, LetterPower::GoldenLetters, LetterPower::Souvenir,
                                        LetterPower::PiggyBank, LetterPower::Treasure}) {
            levels.push_back(record->GetPowerLevel(power));
        }
        return levels;
    }
};

TEST_F(LetterPowersConversionTest, WithoutOldUpgradesNothingIsConvertedOrMarked) {
    GiveSoft("e_xp", 120);
    Soft().m_IsUserDataDirty.Clear();
    EXPECT_FALSE(Config()->ConvertOldLetterLevels());
    EXPECT_FALSE(Converted());
    EXPECT_EQ(Soft().GetAmount("e_xp"), 120);
    EXPECT_FALSE(User().LetterPowers->IsUserDataDirty());
    EXPECT_FALSE(Soft().IsUserDataDirty());
}

struct ConversionCase {
    char16_t letter;
    const char* letterText;
    int oldUpgrades;  // 0: none held
    int xpBefore;
    int xpAfter;
    std::vector<int32_t> levels;  // ProgressGems, Travel, Wallet, Hints, GoldenLetters, Souvenir, PiggyBank, Treasure
};

TEST_F(LetterPowersConversionTest, EveryLetterOfTheLanguageGetsTheExperienceAndLevelsOfItsOldLevel) {
    // Old 6: level 7, gems 4 (their maximum), the other 3 levels capped at travel's maximum 2: experience of
    // letter level 4 + 3 x 2 + 1 = 11, that is 450 + 6 x 200. Old 1 on "c": level 2, all gems. A letter
    // without old upgrades is level 1: no experience needed, what it had is taken back.
    const std::vector<ConversionCase> cases = {
        {u'e', "e", 6, 300, 1650, {4, 2, 1, 0, 0, 2, 0, 2}},
        {u'c', "c", 1, 0, 200, {2, 0, 1, 0, 0, 0, 0, 0}},
        {u'a', "a", 0, 30, 0, {1, 0, 1, 0, 0, 0, 0, 0}},
        {u't', "t", 0, 0, 0, {1, 0, 1, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        if (c.oldUpgrades > 0) {
            GiveSoft(std::string("letter_upgrade_") + c.letterText, c.oldUpgrades);
        }
        if (c.xpBefore > 0) {
            GiveSoft(std::string(c.letterText) + "_xp", c.xpBefore);
        }
    }
    ASSERT_TRUE(Config()->ConvertOldLetterLevels());
    EXPECT_TRUE(Converted());
    EXPECT_TRUE(User().LetterPowers->IsUserDataDirty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.letterText);
        EXPECT_FALSE(Soft().DoesCurrencyExist(std::string("letter_upgrade_") + c.letterText));
        EXPECT_EQ(Soft().GetAmount(std::string(c.letterText) + "_xp"), c.xpAfter);
        EXPECT_EQ(Levels(c.letter), c.levels);
    }
    EXPECT_EQ(Soft().GetAmount("z_xp"), 0) << "letters of other languages are left alone";

    EXPECT_FALSE(Config()->ConvertOldLetterLevels()) << "the old currency is gone: converted once";
    EXPECT_EQ(Soft().GetAmount("e_xp"), 1650);
}

TEST_F(LetterPowersConversionTest, LevelsAlreadyAboveTheConvertedOnesStay) {
    User().LetterPowers->GetLetter(u'e')->IncPowerLevel(LetterPower::Travel, 5);
    GiveSoft("letter_upgrade_e", 2);
    ASSERT_TRUE(Config()->ConvertOldLetterLevels());
    EXPECT_EQ(Levels(u'e'), (std::vector<int32_t>{3, 5, 1, 0, 0, 0, 0, 0}));
}

TEST_F(LetterPowersConversionTest, AHugeOldAmountIsCappedByThePowersMaximums) {
    GiveSoft("letter_upgrade_e", 2'147'483'647);
    ASSERT_TRUE(Config()->ConvertOldLetterLevels());
    EXPECT_EQ(Levels(u'e'), (std::vector<int32_t>{4, 2, 1, 0, 0, 2, 0, 2}));
    EXPECT_EQ(Soft().GetAmount("e_xp"), 1650);
}

}  // namespace
