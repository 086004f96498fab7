/*
 * Covers the list of feature ids a player has seen and how it combines with the inventory and the
 * catalogue. Seen comes from the saved list, unlocked from a held item, and allowed from the
 * catalogue together with the seen list. SetSeen marks the section for saving, and GetJson(true)
 * clears that mark.
 */
#include <gtest/gtest.h>

#include "Data/Config/TitleDataVersionMap.h"
#include "Data/Economy/EconomyFixture.h"
#include "Data/Economy/FeatureID.h"
#include "Data/Economy/UnlockedFeatures.h"
#include "Platform/Json/Serial.h"

namespace {

class UnlockedFeaturesTest : public EconomyTest {};

TEST_F(UnlockedFeaturesTest, SetSeenAddsOnceAndMarksDirtyOnlyWhenAdded) {
    UnlockedFeatures& features = *User().Features;
    features.SetSeen(FeatureID::Combos);
    EXPECT_EQ(UnlockedFeatures::TitleDataFlag(), 256);
    EXPECT_EQ(features.GetJson(true), R"(["default_combos"])");
    EXPECT_EQ(UnlockedFeatures::TitleDataFlag(), 0);
    // Setting a feature seen twice neither repeats it in the list nor asks for another save.
    // GetJson(true) above cleared the flag, so a needless mark would show here.
    features.SetSeen(FeatureID::Combos);
    EXPECT_EQ(UnlockedFeatures::TitleDataFlag(), 0);
    features.SetSeen(FeatureID::Hint1);
    EXPECT_EQ(features.GetJson(false), R"(["default_combos","hints_hint1"])");
    EXPECT_TRUE(features.IsSeen("hints_hint1"));
    // Ids are compared with their case.
    EXPECT_FALSE(features.IsSeen("Hints_hint1"));
}

// Seen and unlocked are independent: marking the Vault seen does not unlock it. Once both items
// are held, only the PiggyBank, not yet seen, is still new to the player.
TEST_F(UnlockedFeaturesTest, UnlockedMeansTheInventoryHoldsTheItem) {
    User().Features->SetSeen(FeatureID::Vault);
    EXPECT_FALSE(UnlockedFeatures::IsUnlockedAndNotSeen(FeatureID::Vault));
    EXPECT_FALSE(UnlockedFeatures::IsUnlocked(FeatureID::Vault));
    Give(std::string(FeatureID::Vault));
    Give(std::string(FeatureID::PiggyBank));
    EXPECT_TRUE(UnlockedFeatures::IsUnlocked(FeatureID::Vault));
    EXPECT_FALSE(UnlockedFeatures::IsUnlockedAndNotSeen(FeatureID::Vault));
    EXPECT_TRUE(UnlockedFeatures::IsUnlockedAndNotSeen(FeatureID::PiggyBank));
}

// Only catalogue items of class "Feature" are held back until seen. An item of another class, or
// an id the catalogue lacks, is allowed at once.
TEST_F(UnlockedFeaturesTest, CatalogueFeaturesAreAllowedOnlyOnceSeen) {
    AddToCatalog(Item(std::string(FeatureID::Events), "Feature"));
    AddToCatalog(Item("avatar_events", "Avatar"));
    EXPECT_FALSE(UnlockedFeatures::IsAllowed(FeatureID::Events));
    EXPECT_TRUE(UnlockedFeatures::IsAllowed("avatar_events"));
    EXPECT_TRUE(UnlockedFeatures::IsAllowed("not_in_catalogue"));
    User().Features->SetSeen(FeatureID::Events);
    EXPECT_TRUE(UnlockedFeatures::IsAllowed(FeatureID::Events));
    const auto features = ToList(UnlockedFeatures::EnumFeatureItems());
    ASSERT_EQ(features.size(), 1u);
    EXPECT_EQ(features[0]->ItemId, "default_seasonEvents");
}

TEST_F(UnlockedFeaturesTest, ReadingKeepsTheListOnNullOrBadInput) {
    UnlockedFeatures& features = *User().Features;
    features.FromJson(R"(["a","b"])");
    EXPECT_EQ(features.m_SeenFlags, (std::vector<std::string>{"a", "b"}));
    features.FromJson("null");
    EXPECT_EQ(features.m_SeenFlags.size(), 2u);
    // A cut-off list, a number as an entry, an object and a bare string all throw, and the list
    // read before stays whole.
    for (const char* bad : {R"(["a",)", R"([1])", R"({"a":1})", R"("a")"}) {
        EXPECT_THROW(features.FromJson(bad), serial::Error) << bad;
        EXPECT_EQ(features.m_SeenFlags, (std::vector<std::string>{"a", "b"})) << bad;
    }
}

TEST(FeatureIDTest, IdSets) {
    EXPECT_EQ(FeatureID::LevelIntroductionFeatures.size(), 6u);
    EXPECT_TRUE(FeatureID::LevelIntroductionFeatures.contains(FeatureID::Hint6));
    EXPECT_EQ(FeatureID::NoRewardScreenFeatures,
              (std::set<std::string, std::less<>>{"default_friends", "default_trackDoubler"}));
}

}  // namespace
